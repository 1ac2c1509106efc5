// The check before Qt starts: the program says that no display was found, naming the
// variable to set, where Qt would abort; every platform chosen on purpose that needs
// no display, or that may find one of its own, is left to Qt.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/qt/display_check.h"
#include "res/string_table.h"

namespace {

using velmora::qt::MissingDisplay;

struct Case {
    const char* what;
    std::vector<std::string> args;
    std::map<std::string, std::string> environment;
    const char* expected;  // the variable the line names, or nullptr: no line
};

class DisplayCheckTest : public ::testing::TestWithParam<Case> {};

TEST_P(DisplayCheckTest, NamesTheVariableToSetOnlyWhenNoDisplayCanBeFound)
{
    const Case& c = GetParam();
    res::SetLanguage(res::Language::English);
    const std::string line = MissingDisplay(c.args, [&c](const char* name) {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? std::string() : found->second;
    });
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
        Case{"Wayland may find its default socket", kProgram, {{"QT_QPA_PLATFORM", "wayland"}}, nullptr},
        Case{"a list with a fallback that needs none", kProgram, {{"QT_QPA_PLATFORM", "xcb;offscreen"}}, nullptr},
        Case{"-platform argument", {"velmora", "-platform", "offscreen"}, {}, nullptr},
        Case{"--platform argument", {"velmora", "--platform", "minimal", "a.chg"}, {}, nullptr},
        Case{"the argument wins over the variable", {"velmora", "-platform", "xcb"},
             {{"QT_QPA_PLATFORM", "offscreen"}}, "DISPLAY to"},
        Case{"a file named -platform is no choice", {"velmora", "-platform"}, {}, "DISPLAY"}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

TEST(DisplayCheck, SpeaksTheRunningLanguage)
{
    res::SetLanguage(res::Language::Chinese);
    const std::string line = MissingDisplay({"velmora"}, [](const char*) { return std::string(); });
    res::SetLanguage(res::Language::English);
    EXPECT_EQ(line.rfind("velmora：未找到显示", 0), 0u) << line;
    EXPECT_NE(line.find("DISPLAY"), std::string::npos);
}

}  // namespace
