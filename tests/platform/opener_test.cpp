#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sys/opener.h"
#include "res/string_table.h"

namespace {

namespace fs = std::filesystem;
using platform::DesktopOpener;
using platform::OpenResult;

// A stand-in viewer: a script that writes how many arguments it got and the first
// one into a FIFO, which the test reads (the read blocks until the viewer has run).
class DesktopOpenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("velmora-opener-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fifo = dir / "calls";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        viewer = dir / "viewer";
        std::ofstream(viewer) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > '" << fifo.string()
                              << "'\n";
        fs::permissions(viewer, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string ReadCall() const
    {
        std::ifstream in(fifo);
        std::string line;
        std::getline(in, line);
        return line;
    }

    fs::path dir, fifo, viewer;
};

TEST_F(DesktopOpenerTest, HandsTheTargetOverAsOneUnchangedArgument)
{
    // Blanks, quotes and shell characters reach the viewer as they are: no shell runs.
    const std::string target = "https://example.test/a b;touch \"x\" $(id) `id` &&|'";
    DesktopOpener opener(viewer.string());
    ASSERT_EQ(opener.Open(target), OpenResult::Started);
    EXPECT_EQ(ReadCall(), "1|" + target);
    EXPECT_FALSE(fs::exists(fs::current_path() / "x"));
}

TEST_F(DesktopOpenerTest, MissingOrForbiddenViewerIsReported)
{
    EXPECT_EQ(DesktopOpener((dir / "no-such-viewer").string()).Open("https://example.test/"),
              OpenResult::NoViewer);
    EXPECT_EQ(DesktopOpener("velmora-no-such-viewer-in-path").Open("https://example.test/"),
              OpenResult::NoViewer);
    fs::permissions(viewer, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(DesktopOpener(viewer.string()).Open("https://example.test/"), OpenResult::Denied);
}

TEST_F(DesktopOpenerTest, TargetsThatWouldReadAsOptionsAreRefused)
{
    DesktopOpener opener(viewer.string());
    EXPECT_EQ(opener.Open(""), OpenResult::Refused);
    EXPECT_EQ(opener.Open("--help"), OpenResult::Refused);
    EXPECT_EQ(opener.Open(std::string("https://a\0b", 11)), OpenResult::Refused);
}

// The message for a missing opener names the package that brings one and the
// target, in both languages.
TEST(NoOpenerMessage, NamesThePackageAndTheTarget)
{
    for (auto language : {res::Language::English, res::Language::Chinese}) {
        res::SetLanguage(language);
        const std::string text = platform::NoOpenerMessage("/tmp/Project 1.xlsx");
        EXPECT_NE(text.find("xdg-utils"), std::string::npos) << text;
        EXPECT_NE(text.find("/tmp/Project 1.xlsx"), std::string::npos) << text;
        EXPECT_EQ(text.find("%1"), std::string::npos) << text;
    }
    res::SetLanguage(res::Language::English);
}

TEST(CurrentOpener, ATestOpenerTakesThePlaceOfTheDesktopsForItsScope)
{
    platform::Opener& desktop = platform::CurrentOpener();
    platform::RecordingOpener recorder;
    recorder.result = OpenResult::NoViewer;
    {
        platform::ScopedOpener scoped(recorder);
        EXPECT_EQ(platform::CurrentOpener().Open("/opt/velmora/help.chm"), OpenResult::NoViewer);
    }
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"/opt/velmora/help.chm"});
    EXPECT_EQ(&platform::CurrentOpener(), &desktop);
}

}  // namespace
