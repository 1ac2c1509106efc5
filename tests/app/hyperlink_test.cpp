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

TEST(LaunchError, TextsOfTheLaunchCodes)
{
    EXPECT_EQ(app::LaunchErrorText(0), "The operating system is out\nof memory or resources.");
    EXPECT_EQ(app::LaunchErrorText(5), "The operating system denied\naccess to the specified file.");
    EXPECT_EQ(app::LaunchErrorText(26), "A sharing violation occurred. ");
    EXPECT_EQ(app::LaunchErrorText(30),
              "The DDE transaction could not\nbe completed because other DDE transactions\n"
              "were being processed.");
    EXPECT_EQ(app::LaunchErrorText(31),
              "There is no application associated\nwith the given filename extension.");
    EXPECT_EQ(app::LaunchErrorText(32), "The specified dynamic-link library was not found.");
    EXPECT_EQ(app::LaunchErrorText(1), "Unknown Error (1) occurred.");
    EXPECT_EQ(app::LaunchErrorText(-7), "Unknown Error (-7) occurred.");
}

TEST(LaunchError, OpenerAnswersBecomeLaunchCodes)
{
    using platform::OpenResult;
    EXPECT_GT(app::LaunchCodeOf(OpenResult::Started), 32);
    EXPECT_EQ(app::LaunchCodeOf(OpenResult::NoViewer), 31);
    EXPECT_EQ(app::LaunchCodeOf(OpenResult::Refused), 31);
    EXPECT_EQ(app::LaunchCodeOf(OpenResult::Denied), 5);
    EXPECT_EQ(app::LaunchCodeOf(OpenResult::NoResources), 0);
    EXPECT_EQ(app::LaunchCodeOf(OpenResult::Failed), 27);
}

}  // namespace
