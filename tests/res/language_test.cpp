#include <gtest/gtest.h>

#include <cstdlib>

#include "res/string_table.h"

namespace {

struct EnvCase {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    res::Language expected;
};

class LanguageFromEnvironment : public ::testing::TestWithParam<EnvCase> {};

void SetOrUnset(const char* name, const char* value)
{
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

TEST_P(LanguageFromEnvironment, FirstSetVariableDecides)
{
    const EnvCase& c = GetParam();
    SetOrUnset("LANGUAGE", c.language);
    SetOrUnset("LC_ALL", c.lcAll);
    SetOrUnset("LC_MESSAGES", c.lcMessages);
    SetOrUnset("LANG", c.lang);
    EXPECT_EQ(res::LanguageFromEnvironment(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageFromEnvironment,
    ::testing::Values(EnvCase{nullptr, nullptr, nullptr, nullptr, res::Language::English},
                      EnvCase{nullptr, nullptr, nullptr, "zh_CN.UTF-8", res::Language::Chinese},
                      EnvCase{nullptr, nullptr, nullptr, "en_US.UTF-8", res::Language::English},
                      EnvCase{"", "", nullptr, "zh_TW", res::Language::Chinese},
                      EnvCase{nullptr, "C", nullptr, "zh_CN.UTF-8", res::Language::English},
                      EnvCase{"zh_CN:en", "en_US.UTF-8", nullptr, nullptr, res::Language::Chinese},
                      EnvCase{nullptr, nullptr, "zh_CN", "de_DE", res::Language::Chinese}));

TEST(StringTable, LoadsByNumberInTheRunningLanguage)
{
    res::SetLanguage(res::Language::English);
    EXPECT_EQ(res::LoadString(284), "Gateway Configuration Software VQ-550 (KT-712)");
    EXPECT_EQ(res::LoadString(999999), "");
    res::SetLanguage(res::Language::Chinese);
    EXPECT_NE(res::LoadString(284), res::LoadString(284, res::Language::English));
    res::SetLanguage(res::Language::English);
}

}  // namespace

namespace {

TEST(StringTable, FormatStringFillsNumberedPlaces)
{
    res::SetLanguage(res::Language::English);
    EXPECT_EQ(res::FormatString(901, {"root", "/dev/ttyS0"}), "Only the user \"root\" may use /dev/ttyS0.");
    EXPECT_EQ(res::FormatString(900, {"dialout", "/dev/ttyUSB0"}),
              "Only members of the group \"dialout\" may use /dev/ttyUSB0. Add your user to that group "
              "(for example: sudo usermod -aG dialout $USER), then log in again.");
    // A place with no argument stays as it is.
    EXPECT_EQ(res::FormatString(901, {"root"}), "Only the user \"root\" may use %2.");
}

}  // namespace
