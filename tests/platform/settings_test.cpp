#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sys/settings.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("velmora-settings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
        platform::Settings::ResetInstance();
    }
    void TearDown() override
    {
        platform::Settings::ResetInstance();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(SettingsTest, LivesUnderTheXdgConfigFolder)
{
    EXPECT_EQ(platform::Settings::DefaultPath(), dir / "velmora" / "velmora.ini");
    EXPECT_EQ(platform::Settings::Instance().Path(), dir / "velmora" / "velmora.ini");
}

TEST_F(SettingsTest, SavedValuesReadBackInOrder)
{
    platform::Settings s(platform::Settings::DefaultPath());
    s.SetString("SerialPorts", "Pty B", "/dev/pts/9");
    s.SetString("SerialPorts", "Pty A", "/dev/pts/8");
    s.SetInt("Settings", "Count", -7);
    s.SetString("Settings", "Text", "two\nlines");
    ASSERT_TRUE(s.Save());

    platform::Settings r(platform::Settings::DefaultPath());
    const auto ports = r.Entries("SerialPorts");
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_EQ(ports[0].first, "Pty B");
    EXPECT_EQ(ports[1].second, "/dev/pts/8");
    EXPECT_EQ(r.GetInt("Settings", "Count", 0), -7);
    EXPECT_EQ(r.GetString("Settings", "Text"), "two lines");
    EXPECT_EQ(r.GetInt("Settings", "Missing", 42), 42);
    EXPECT_EQ(r.GetInt("Settings", "Text", 5), 5);  // not a number: the fallback
}

TEST_F(SettingsTest, HandWrittenFileIsRead)
{
    std::filesystem::create_directories(dir / "velmora");
    std::ofstream(dir / "velmora" / "velmora.ini") << "; comment\n[Settings]\n Language = zh \n\njunk line\n";
    platform::Settings s(platform::Settings::DefaultPath());
    EXPECT_EQ(s.GetString("Settings", "Language"), "zh");
    EXPECT_TRUE(s.Has("Settings", "Language"));
    s.Remove("Settings", "Language");
    EXPECT_FALSE(s.Has("Settings", "Language"));
}

TEST_F(SettingsTest, SaveIntoAnUnwritablePlaceFails)
{
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    platform::Settings s(dir / "file" / "sub" / "velmora.ini");  // a file stands where the folder must be
    s.SetString("a", "b", "c");
    EXPECT_FALSE(s.Save());
}

}  // namespace
