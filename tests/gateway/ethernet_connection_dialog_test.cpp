// The Ethernet Connection dialog: it opens with the search on whatever the target
// holds; the check box switches the address field; OK keeps the search or the typed
// address, Cancel goes back to the search.
#include <gtest/gtest.h>

#include "gateway/ethernet_connection_dialog.h"
#include "gateway/ethernet_target.h"
#include "platform/ui/button.h"
#include "platform/ui/ip_address.h"
#include "project/runtime_state.h"
#include "res/dialog_template.h"
#include "res/string_table.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/scripted_host.h"

namespace {

namespace ui = platform::ui;

constexpr unsigned kDialog = 187;
constexpr int kEnableSearch = 1043, kTarget = 2044;

class EthernetConfigTest : public testsupport::DialogFixture<CEthernetConfig, kDialog> {};

TEST_F(EthernetConfigTest, OpensWithTheSearchOnWhateverTheTargetHolds)
{
    g_strTargetIP = "192.168.1.20";
    g_bUseFixedIP = true;
    Run([](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "Ethernet Connection");
        EXPECT_EQ(d.GetItemText(kEnableSearch), "Enable search function");
        EXPECT_EQ(d.GetButton(kEnableSearch).GetCheck(), 1);
        EXPECT_FALSE(d.GetIpAddress(kTarget).IsEnabled());
        EXPECT_TRUE(d.GetIpAddress(kTarget).IsBlank());

        EXPECT_TRUE(d.Click(kEnableSearch));
        EXPECT_EQ(d.GetButton(kEnableSearch).GetCheck(), 0);
        EXPECT_TRUE(d.GetIpAddress(kTarget).IsEnabled());
        EXPECT_TRUE(d.Click(kEnableSearch));
        EXPECT_FALSE(d.GetIpAddress(kTarget).IsEnabled());
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    // OK with the box still checked: the search of every gateway.
    EXPECT_EQ(g_strTargetIP, "");
    EXPECT_FALSE(g_bUseFixedIP);
}

struct TypedCase {
    const char* name;
    const char* typed;
    const char* target;
    bool fixed;
};

class EthernetConfigTypedTest : public EthernetConfigTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(EthernetConfigTypedTest, OkWithTheBoxClearTakesTheTypedAddress)
{
    const TypedCase& c = GetParam();
    const int result = Run([&](ui::Dialog& d) {
        EXPECT_TRUE(d.Click(kEnableSearch));
        if (*c.typed) {
            EXPECT_TRUE(d.GetIpAddress(kTarget).PersonType(c.typed));
        }
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(g_strTargetIP, c.target);
    EXPECT_EQ(g_bUseFixedIP, c.fixed);
}

INSTANTIATE_TEST_SUITE_P(Addresses, EthernetConfigTypedTest,
                         ::testing::Values(TypedCase{"Whole", "192.168.1.20", "192.168.1.20", true},
                                           TypedCase{"BlankFieldsAreZero", "10..0.", "10.0.0.0", true},
                                           TypedCase{"Blank", "", "0.0.0.0", false},
                                           TypedCase{"AllZero", "0.0.0.0", "0.0.0.0", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EthernetConfigTest, CancelGoesBackToTheSearch)
{
    g_strTargetIP = "192.168.1.20";
    g_bUseFixedIP = true;
    const int result = Run([](ui::Dialog& d) {
        EXPECT_TRUE(d.Click(kEnableSearch));
        EXPECT_TRUE(d.GetIpAddress(kTarget).PersonType("10.1.1.1"));
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_EQ(g_strTargetIP, "");
    EXPECT_FALSE(g_bUseFixedIP);
}

TEST_F(EthernetConfigTest, TheTargetIsPartOfTheRunTimeState)
{
    g_strTargetIP = "10.0.0.1";
    g_bUseFixedIP = true;
    ResetRuntimeState();
    EXPECT_EQ(g_strTargetIP, "");
    EXPECT_FALSE(g_bUseFixedIP);
}

TEST_F(EthernetConfigTest, TheChineseDialogHasTheSameControls)
{
    const auto* english = res::FindDialogTemplate(kDialog, res::Language::English);
    const auto* chinese = res::FindDialogTemplate(kDialog, res::Language::Chinese);
    ASSERT_NE(english, nullptr);
    ASSERT_TRUE(res::HasDialogTemplate(kDialog, res::Language::Chinese));
    ASSERT_EQ(chinese->controls.size(), english->controls.size());
    for (std::size_t i = 0; i < english->controls.size(); ++i) {
        EXPECT_EQ(chinese->controls[i].id, english->controls[i].id);
        EXPECT_EQ(chinese->controls[i].kind, english->controls[i].kind);
    }
    res::SetLanguage(res::Language::Chinese);
    Run([](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "以太网连接");
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
}

}  // namespace
