// Where the template workbooks are found: a user's own copy beside the settings file
// first, then the build tree beside the program, then the installed ones.
#include <gtest/gtest.h>

#include "platform/sheet/template_path.h"
#include "platform/sys/settings.h"
#include "tests/sheet/sheet_fixture.h"
#include "tests/support/scoped_env.h"

namespace {
using namespace sheettest;
namespace fs = std::filesystem;
using platform::sheet::FindTemplate;
using res::Language;
using testsupport::ScopedEnv;

void Touch(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    WriteFile(path, {1});
}

TEST(TemplatePath, TheFirstPlaceThatHoldsTheTemplateWins)
{
    TempFolder folder;
    const fs::path home = folder / "home";
    const fs::path config = folder / "config";
    const fs::path exe = folder / "prefix" / "bin";
    fs::create_directories(exe);
    ScopedEnv homeEnv("HOME", home.c_str());
    ScopedEnv configEnv("XDG_CONFIG_HOME", config.c_str());
    const std::string name = "RB-275_通用模式格式";

    EXPECT_EQ(FindTemplate(name, Language::Chinese, exe), fs::path());
    const fs::path installed = exe / ".." / "share" / "velmora" / "workbooks" / "zh" / (name + ".xlsx");
    Touch(installed);
    EXPECT_EQ(FindTemplate(name, Language::Chinese, exe), installed);
    EXPECT_EQ(FindTemplate(name, Language::English, exe), fs::path());  // each language its own folder
    const fs::path built = exe / "workbooks" / "zh" / (name + ".xlsx");
    Touch(built);
    EXPECT_EQ(FindTemplate(name, Language::Chinese, exe), built);
    const fs::path users = config / "velmora" / "workbooks" / "zh" / (name + ".xlsx");
    Touch(users);
    EXPECT_EQ(FindTemplate(name, Language::Chinese, exe), users);
    // Whatever stands under the template's name in a place is what that place holds
    // (the export says that it cannot be read): a folder, a device, a link to nothing.
    Touch(exe / "workbooks" / "en" / "PZ.xlsx");
    const fs::path usersPz = config / "velmora" / "workbooks" / "en" / "PZ.xlsx";
    fs::create_directories(usersPz);
    EXPECT_EQ(FindTemplate("PZ", Language::English, exe), usersPz);
    fs::remove(usersPz);
    fs::create_symlink("/dev/null", usersPz);
    EXPECT_EQ(FindTemplate("PZ", Language::English, exe), usersPz);
    fs::remove(usersPz);
    fs::create_symlink(folder / "nothing.xlsx", usersPz);
    EXPECT_EQ(FindTemplate("PZ", Language::English, exe), usersPz);
}

// The user's own templates lie beside the settings file, where no install writes: not
// in the data folder, which is the installed templates' own folder when the program is
// installed into ~/.local.
TEST(TemplatePath, TheUsersOwnFolderIsBesideTheSettingsFileNotInTheDataFolder)
{
    TempFolder folder;
    ScopedEnv homeEnv("HOME", (folder / "home").c_str());
    ScopedEnv configEnv("XDG_CONFIG_HOME", (folder / "config").c_str());
    ScopedEnv dataEnv("XDG_DATA_HOME", nullptr);
    const fs::path exe = folder / "home" / ".local" / "bin";
    fs::create_directories(exe);
    const fs::path installed = folder / "home" / ".local" / "share" / "velmora" / "workbooks" / "en" / "KT712.xlsx";
    Touch(installed);
    EXPECT_EQ(FindTemplate("KT712", Language::English, exe).lexically_normal(), installed);
    const std::vector<fs::path> places = platform::sheet::TemplateCandidates("KT712", Language::English, exe);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0], platform::Settings::DefaultPath().parent_path() / "workbooks" / "en" / "KT712.xlsx");
    ScopedEnv oldDataEnv("XDG_DATA_HOME", (folder / "data").c_str());
    Touch(folder / "data" / "velmora" / "workbooks" / "en" / "KT712.xlsx");
    EXPECT_EQ(FindTemplate("KT712", Language::English, exe).lexically_normal(), installed);
}

TEST(TemplatePath, AnUnsetEmptyOrRelativeConfigHomeMeansTheHomeFolders)
{
    TempFolder folder;
    ScopedEnv homeEnv("HOME", (folder / "home").c_str());
    const fs::path users = folder / "home" / ".config" / "velmora" / "workbooks" / "en" / "KT712.xlsx";
    Touch(users);
    for (const char* configHome : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        ScopedEnv configEnv("XDG_CONFIG_HOME", configHome);
        EXPECT_EQ(FindTemplate("KT712", Language::English, folder / "bin"), users)
            << (configHome ? configHome : "unset");
    }
    ScopedEnv noHome("HOME", nullptr);
    ScopedEnv noConfig("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(platform::sheet::TemplateCandidates("KT712", Language::English, "/opt/v/bin"),
              (std::vector<fs::path>{"/opt/v/bin/workbooks/en/KT712.xlsx",
                                     "/opt/v/bin/../share/velmora/workbooks/en/KT712.xlsx"}));
}

TEST(TemplatePath, TheProgramInTheBuildTreeFindsTheBuiltTemplates)
{
    // The program lies at the top of the build tree, beside the workbooks folder.
    TempFolder folder;
    ScopedEnv configEnv("XDG_CONFIG_HOME", folder.Path().c_str());
    const fs::path program = fs::path(VELMORA_WORKBOOKS_DIR).parent_path();
    for (const char* name : {"KT713", "RB-275_Modbus_Slave格式"}) {
        const fs::path found = FindTemplate(name, Language::Chinese, program);
        ASSERT_FALSE(found.empty()) << name;
        EXPECT_TRUE(fs::equivalent(found, BuiltTemplate("zh", name)));
    }
}

}  // namespace
