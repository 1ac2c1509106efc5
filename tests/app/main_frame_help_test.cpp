#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/help.h"
#include "platform/sys/opener.h"
#include "res/string_table.h"

namespace {

namespace fs = std::filesystem;

class HelpFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("velmora-help-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        res::SetLanguage(res::Language::English);
        fs::remove_all(folder);
    }
    fs::path folder;
    platform::RecordingOpener opener;
};

TEST_F(HelpFile, NamedByTheRunningLanguageInTheGivenFolder)
{
    res::SetLanguage(res::Language::English);
    EXPECT_EQ(app::HelpFilePath("/opt/velmora/bin"), "/opt/velmora/bin/VQ-550_V11_EN.chm");
    EXPECT_EQ(app::HelpFilePath("/"), "/VQ-550_V11_EN.chm");
    res::SetLanguage(res::Language::Chinese);
    EXPECT_EQ(app::HelpFilePath("/opt/velmora/bin"), "/opt/velmora/bin/VQ-550软件说明书.chm");
}

TEST_F(HelpFile, AnExistingFileGoesToTheViewerWhateverItAnswers)
{
    res::SetLanguage(res::Language::Chinese);
    const fs::path file = folder / "VQ-550软件说明书.chm";
    std::ofstream(file) << "help";
    opener.result = platform::OpenResult::NoViewer;  // no message of our own follows
    platform::ScopedOpener scoped(opener);
    app::ShowHelpFile(folder.string());
    EXPECT_EQ(opener.calls, std::vector<std::string>{file.string()});
}

TEST_F(HelpFile, AMissingFileOrFolderOpensNothing)
{
    std::ofstream(folder / "VQ-550软件说明书.chm") << "the other language's file";
    fs::create_directories(folder / "VQ-550_V11_EN.chm");  // a folder is no help file
    platform::ScopedOpener scoped(opener);
    app::ShowHelpFile(folder.string());
    app::ShowHelpFile("");
    EXPECT_TRUE(opener.calls.empty());
}

TEST(ExecutableFolder, IsTheFolderOfTheRunningProgram)
{
    const std::string folder = app::ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::exists(fs::path(folder) / "test_app"));
}

}  // namespace
