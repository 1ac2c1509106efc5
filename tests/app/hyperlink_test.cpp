#include <gtest/gtest.h>

#include <string>

#include "app/hyperlink.h"

namespace {

struct AddressCase {
    const char* target;
    bool opened;
};

class WebAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddress, OnlyHttpAndHttpsWithAHostAreOpened)
{
    EXPECT_EQ(app::IsWebAddress(GetParam().target), GetParam().opened) << GetParam().target;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, WebAddress,
    ::testing::Values(AddressCase{"http://a", true}, AddressCase{"https://velmora.example.org/", true},
                      AddressCase{"HTTPS://Example.org/path?q=1#top", true},
                      AddressCase{"http://[::1]:8080/x", true}, AddressCase{"", false},
                      AddressCase{"http://", false}, AddressCase{"https:///etc/passwd", false},
                      AddressCase{"https://?x", false}, AddressCase{"https:/host", false},
                      AddressCase{"www.example.org", false}, AddressCase{"ftp://host/file", false},
                      AddressCase{"file:///etc/passwd", false}, AddressCase{"javascript:alert(1)", false},
                      AddressCase{"/usr/bin/xterm", false}, AddressCase{"--help", false},
                      AddressCase{" https://host", false}, AddressCase{"https://ho st/", false},
                      AddressCase{"https://host/\nrm -rf", false}, AddressCase{"https://host/\x7f", false}));

struct LaunchErrorCase {
    int code;
    const char* text;
};

class LaunchError : public ::testing::TestWithParam<LaunchErrorCase> {};

TEST_P(LaunchError, TextOfTheLaunchCode)
{
    EXPECT_EQ(app::LaunchErrorText(GetParam().code), GetParam().text) << GetParam().code;
}

// Every code of the shell's open operation, and codes outside the table.
INSTANTIATE_TEST_SUITE_P(
    Codes, LaunchError,
    ::testing::Values(
        LaunchErrorCase{0, "The operating system is out\nof memory or resources."},
        LaunchErrorCase{2, "The specified file was not found."},
        LaunchErrorCase{3, "The specified path was not found."},
        LaunchErrorCase{5, "The operating system denied\naccess to the specified file."},
        LaunchErrorCase{8, "There was not enough memory to complete the operation."},
        LaunchErrorCase{11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
        LaunchErrorCase{26, "A sharing violation occurred. "},
        LaunchErrorCase{27, "The filename association is\nincomplete or invalid."},
        LaunchErrorCase{28, "The DDE transaction could not\nbe completed because the request timed out."},
        LaunchErrorCase{29, "The DDE transaction failed."},
        LaunchErrorCase{30,
                        "The DDE transaction could not\nbe completed because other DDE transactions\n"
                        "were being processed."},
        LaunchErrorCase{31, "There is no application associated\nwith the given filename extension."},
        LaunchErrorCase{32, "The specified dynamic-link library was not found."},
        LaunchErrorCase{1, "Unknown Error (1) occurred."}, LaunchErrorCase{4, "Unknown Error (4) occurred."},
        LaunchErrorCase{33, "Unknown Error (33) occurred."},
        LaunchErrorCase{-7, "Unknown Error (-7) occurred."}));

TEST(LaunchCode, OpenerAnswersBecomeLaunchCodes)
{
    using platform::OpenResult;
    EXPECT_GT(app::LaunchCodeOf(OpenResult::Started), 32);
    EXPECT_EQ(app::LaunchCodeOf(OpenResult::NoViewer), app::kLaunchNoOpener);
    EXPECT_LE(app::kLaunchNoOpener, 32);  // a failure
    EXPECT_EQ(app::LaunchCodeOf(OpenResult::Refused), 31);
    EXPECT_EQ(app::LaunchCodeOf(OpenResult::Denied), 5);
    EXPECT_EQ(app::LaunchCodeOf(OpenResult::NoResources), 0);
    EXPECT_EQ(app::LaunchCodeOf(OpenResult::Failed), 27);
}

}  // namespace
