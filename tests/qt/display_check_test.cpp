// The checks before Qt starts: the program says that no display was found, naming the
// variable to set, or that no platform that could serve has its plugin installed,
// where Qt would abort; every platform chosen on purpose that needs no display, or that
// may find one of its own, is left to Qt, as is a display that does not answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/display_check.h"
#include "res/string_table.h"

namespace {

using velmora::qt::MissingDisplay;
using velmora::qt::MissingPlatformPlugin;
using velmora::qt::PlatformPlugins;
using Environment = std::map<std::string, std::string>;

std::function<std::string(const char*)> From(const Environment& environment)
{
    return [&environment](const char* name) {
        const auto found = environment.find(name);
        return found == environment.end() ? std::string() : found->second;
    };
}

struct Case {
    const char* what;
    std::vector<std::string> args;
    Environment environment;
    // What the line names (the variable to set, or the platforms whose plugin is
    // missing), or nullptr: no line.
    const char* expected;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); }

class DisplayCheckTest : public ::testing::TestWithParam<Case> {};

TEST_P(DisplayCheckTest, NamesTheVariableToSetOnlyWhenNoDisplayCanBeFound)
{
    const Case& c = GetParam();
    res::SetLanguage(res::Language::English);
    const std::string line = MissingDisplay(c.args, From(c.environment));
    if (!c.expected) {
        EXPECT_EQ(line, "") << c.what;
        return;
    }
    EXPECT_EQ(line.rfind("velmora: no ", 0), 0u) << c.what << ": " << line;
    EXPECT_NE(line.find(std::string("Set ") + c.expected), std::string::npos) << c.what << ": " << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << c.what << ": one line";
}

const std::vector<std::string> kProgram{"/usr/local/bin/velmora"};

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayCheckTest,
    ::testing::Values(
        Case{"nothing set", kProgram, {}, "DISPLAY"},
        Case{"empty variables", kProgram, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, "DISPLAY"},
        Case{"X11", kProgram, {{"DISPLAY", ":0"}}, nullptr},
        Case{"Wayland", kProgram, {{"WAYLAND_DISPLAY", "wayland-0"}}, nullptr},
        Case{"offscreen on purpose", kProgram, {{"QT_QPA_PLATFORM", "offscreen"}}, nullptr},
        Case{"offscreen with plugin options", kProgram, {{"QT_QPA_PLATFORM", "offscreen:fontengine=freetype"}}, nullptr},
        Case{"xcb without DISPLAY", kProgram, {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}}, "DISPLAY to"},
        Case{"xcb with DISPLAY", kProgram, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, nullptr},
        Case{"XCB in upper case, as Qt takes it", kProgram, {{"QT_QPA_PLATFORM", "XCB"}}, "DISPLAY to"},
        Case{"Xcb as the argument", {"velmora", "-platform", "Xcb"}, {{"WAYLAND_DISPLAY", "w"}}, "DISPLAY to"},
        Case{"Wayland may find its default socket", kProgram, {{"QT_QPA_PLATFORM", "wayland"}}, nullptr},
        Case{"a list with a fallback that needs none", kProgram, {{"QT_QPA_PLATFORM", "xcb;offscreen"}}, nullptr},
        Case{"-platform argument", {"velmora", "-platform", "offscreen"}, {}, nullptr},
        Case{"--platform argument", {"velmora", "--platform", "minimal", "a.chg"}, {}, nullptr},
        Case{"the argument wins over the variable", {"velmora", "-platform", "xcb"},
             {{"QT_QPA_PLATFORM", "offscreen"}}, "DISPLAY to"},
        Case{"a file named -platform is no choice", {"velmora", "-platform"}, {}, "DISPLAY"}),
    CaseName);

TEST(DisplayCheck, SpeaksTheRunningLanguage)
{
    res::SetLanguage(res::Language::Chinese);
    const std::string line = MissingDisplay({"velmora"}, [](const char*) { return std::string(); });
    res::SetLanguage(res::Language::English);
    EXPECT_EQ(line.rfind("velmora：未找到显示", 0), 0u) << line;
    EXPECT_NE(line.find("DISPLAY"), std::string::npos);
}

// Debian 12's Qt without the package qt6-wayland.
const PlatformPlugins kWithoutWayland{{"/usr/lib/qt6/plugins/platforms"},
                                      {"eglfs", "linuxfb", "minimal", "minimalegl", "offscreen", "vnc", "xcb"}};

class PluginCheckTest : public ::testing::TestWithParam<Case> {};

TEST_P(PluginCheckTest, SaysWhichPluginIsMissingOnlyWhenNoPlatformThatCouldServeHasOne)
{
    const Case& c = GetParam();
    res::SetLanguage(res::Language::English);
    const std::string line = MissingPlatformPlugin(c.args, From(c.environment), kWithoutWayland);
    if (!c.expected) {
        EXPECT_EQ(line, "") << c.what;
        return;
    }
    EXPECT_EQ(line, std::string("velmora: Qt's platform plugin \"") + c.expected +
                        "\" is not installed in /usr/lib/qt6/plugins/platforms, so no window can be opened. "
                        "Install it (Debian's package qt6-wayland brings Wayland's), set DISPLAY to an X11 "
                        "display, or choose an installed platform with QT_QPA_PLATFORM.")
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PluginCheckTest,
    ::testing::Values(
        Case{"Wayland alone, its plugin missing", kProgram, {{"WAYLAND_DISPLAY", "wayland-0"}}, "wayland"},
        Case{"Wayland and X11: Qt falls back to xcb", kProgram,
             {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, nullptr},
        Case{"X11", kProgram, {{"DISPLAY", ":0"}}, nullptr},
        Case{"Wayland chosen", kProgram, {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}, "wayland"},
        Case{"an unknown platform", kProgram, {{"QT_QPA_PLATFORM", "nosuch:option=1"}}, "nosuch"},
        Case{"a list that ends in one installed", kProgram, {{"QT_QPA_PLATFORM", "nosuch;offscreen"}}, nullptr},
        Case{"a list without one: xcb has no display", kProgram,
             {{"QT_QPA_PLATFORM", "wayland;xcb;wayland-egl"}}, "wayland, wayland-egl"},
        Case{"names in any case", {"velmora", "-platform", "OffScreen"}, {}, nullptr},
        Case{"xcb alone without a display is MissingDisplay's", kProgram, {{"QT_QPA_PLATFORM", "xcb"}},
             nullptr},
        Case{"XCB without a display, in any case", kProgram, {{"QT_QPA_PLATFORM", "Wayland;XCB"}}, "Wayland"}),
    CaseName);

TEST(PluginCheck, SpeaksTheRunningLanguage)
{
    res::SetLanguage(res::Language::Chinese);
    const Environment environment{{"WAYLAND_DISPLAY", "wayland-0"}};
    const std::string line = MissingPlatformPlugin({"velmora"}, From(environment), kWithoutWayland);
    res::SetLanguage(res::Language::English);
    EXPECT_EQ(line.rfind("velmora：/usr/lib/qt6/plugins/platforms 中未安装 Qt 平台插件“wayland”", 0), 0u) << line;
}

// This machine's Qt as the program finds it before starting: the offscreen platform
// the tests run on is there, in a folder that exists; the search stops at the plugin
// wanted, and goes through every plugin when none is.
TEST(PluginCheck, FindsTheInstalledPluginsWithoutStartingQt)
{
    const PlatformPlugins all = velmora::qt::InstalledPlatformPlugins({"velmora"}, {"velmora-no-such-platform"});
    ASSERT_FALSE(all.folders.empty());
    for (const std::string& folder : all.folders)
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    const auto offscreen = std::find(all.names.begin(), all.names.end(), "offscreen");
    ASSERT_NE(offscreen, all.names.end());
    EXPECT_GT(all.names.size(), 1u);

    const std::string folder = all.folders.front();
    const PlatformPlugins chosen =
        velmora::qt::InstalledPlatformPlugins({"velmora", "-platformpluginpath", folder}, {"offscreen"});
    EXPECT_EQ(chosen.folders, std::vector<std::string>{folder});
    EXPECT_EQ(chosen.names, std::vector<std::string>{"offscreen"});
}

}  // namespace
