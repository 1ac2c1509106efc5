#include <gtest/gtest.h>

#include "app/logic/runtime_state.h"
#include "gateway/d_config.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/ui_constants.h"
#include "res/dialog_template.h"
#include "res/string_table.h"
#include "tests/support/scripted_host.h"

namespace {

namespace ui = platform::ui;

constexpr unsigned kDialog = 151;
constexpr int kBaud = 1018, kParity = 1019, kDataBits = 1020, kStopBits = 1021, kPort = 1022;

std::vector<std::string> Entries(const ui::ComboBox& box)
{
    std::vector<std::string> texts;
    for (const auto& item : box.Items())
        texts.push_back(item.text);
    return texts;
}

class DConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRuntimeState();
        res::SetLanguage(res::Language::English);
    }
    void TearDown() override
    {
        host.VerifyAllUsed();
        ResetRuntimeState();
        res::SetLanguage(res::Language::English);
    }
    // Runs the dialog; `drive` looks at it and ends it.
    int Run(const std::function<void(ui::Dialog&)>& drive)
    {
        host.ExpectDialog(kDialog).Then(drive);
        CDConfig dialog;
        return dialog.DoModal();
    }

    testsupport::ScriptedHost host;
};

TEST_F(DConfigTest, ListsInFillOrderWithTheStoredEntriesSelected)
{
    g_arrPortNames = {"/dev/ttyUSB1", "/dev/ttyS0", "Bench gateway"};
    g_nPortIndex = 2;
    g_nFieldbusType = 2;
    g_nParityIndex = 4;
    g_nDataBitsIndex = 1;
    g_nStopBitsIndex = 1;
    const int result = Run([](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "Serial Connection");
        auto& port = d.GetCombo(kPort);
        EXPECT_EQ(Entries(port), (std::vector<std::string>{"/dev/ttyUSB1", "/dev/ttyS0", "Bench gateway"}));
        EXPECT_EQ(port.GetCurSel(), 2);
        EXPECT_EQ(Entries(d.GetCombo(kBaud)),
                  (std::vector<std::string>{"300", "600", "1200", "2400", "4800", "9600", "19200", "115200"}));
        EXPECT_EQ(d.GetCombo(kBaud).GetCurSel(), 7);  // the Modbus-only family's default
        EXPECT_EQ(Entries(d.GetCombo(kParity)),
                  (std::vector<std::string>{"None", "Odd", "Even", "Mark", "Space"}));
        EXPECT_EQ(d.GetCombo(kParity).GetCurSel(), 4);
        EXPECT_EQ(Entries(d.GetCombo(kDataBits)), (std::vector<std::string>{"8", "7", "6", "5"}));
        EXPECT_EQ(d.GetCombo(kDataBits).GetCurSel(), 1);
        EXPECT_EQ(Entries(d.GetCombo(kStopBits)), (std::vector<std::string>{"1", "2"}));
        EXPECT_EQ(d.GetCombo(kStopBits).GetCurSel(), 1);

        // Only the port is chosen by the user; the line settings are shown.
        EXPECT_TRUE(port.IsEnabled());
        for (int id : {kBaud, kParity, kDataBits, kStopBits})
            EXPECT_FALSE(d.GetCombo(id).IsEnabled()) << id;
        for (int id : {kPort, kBaud, kParity, kDataBits, kStopBits}) {
            EXPECT_FALSE(d.GetCombo(id).IsSorted()) << id;
            EXPECT_TRUE(d.GetCombo(id).IsEditable()) << id;
        }
        EXPECT_EQ(d.GetItemText(ui::IDOK), "OK");
        EXPECT_EQ(d.GetItemText(ui::IDCANCEL), "CANCEL");
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(result, ui::IDCANCEL);
}

TEST_F(DConfigTest, TheChineseDialogHasTheSameBoxes)
{
    res::SetLanguage(res::Language::Chinese);
    const auto* english = res::FindDialogTemplate(kDialog, res::Language::English);
    const auto* chinese = res::FindDialogTemplate(kDialog, res::Language::Chinese);
    ASSERT_NE(english, nullptr);
    ASSERT_TRUE(res::HasDialogTemplate(kDialog, res::Language::Chinese));
    ASSERT_EQ(chinese->controls.size(), english->controls.size());
    for (std::size_t i = 0; i < english->controls.size(); ++i) {
        EXPECT_EQ(chinese->controls[i].id, english->controls[i].id);
        EXPECT_EQ(chinese->controls[i].style, english->controls[i].style);
    }
    Run([](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "串口连接");
        EXPECT_EQ(Entries(d.GetCombo(kParity)).front(), res::LoadString(183, res::Language::Chinese));
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
}

TEST_F(DConfigTest, AnIndexOutsideAListSelectsNothingAndOkStoresMinusOne)
{
    g_arrPortNames = {"/dev/ttyS0"};
    g_nPortIndex = 3;  // the list became shorter
    g_nParityIndex = 9;
    const int result = Run([](ui::Dialog& d) {
        EXPECT_EQ(d.GetCombo(kPort).GetCurSel(), -1);
        EXPECT_EQ(d.GetCombo(kParity).GetCurSel(), -1);
        EXPECT_EQ(d.GetCombo(kBaud).GetCurSel(), 6);
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(g_nPortIndex, -1);
    EXPECT_EQ(g_nParityIndex, -1);
    EXPECT_EQ(g_nBaudIndex, 6);
    EXPECT_TRUE(g_bSerialConfigured);
}

TEST_F(DConfigTest, OkStoresThePositionsOfTheChosenEntries)
{
    g_arrPortNames = {"/dev/ttyS0", "/dev/ttyS1", "Bench gateway"};
    Run([](ui::Dialog& d) {
        EXPECT_TRUE(d.ChooseComboItem(kPort, 2));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(g_nPortIndex, 2);
    EXPECT_EQ(g_nBaudIndex, 6);
    EXPECT_EQ(g_nParityIndex, 0);
    EXPECT_EQ(g_nDataBitsIndex, 0);
    EXPECT_EQ(g_nStopBitsIndex, 0);
    EXPECT_TRUE(g_bSerialConfigured);

    // A name typed into the port box is no entry of the list.
    Run([](ui::Dialog& d) {
        EXPECT_EQ(d.GetCombo(kPort).GetCurSel(), 2);
        EXPECT_TRUE(d.TypeText(kPort, "/dev/ttyS9"));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(g_nPortIndex, -1);
}

TEST_F(DConfigTest, CancelStoresNothing)
{
    g_arrPortNames = {"/dev/ttyS0", "/dev/ttyS1"};
    g_nPortIndex = 1;
    EXPECT_EQ(Run([](ui::Dialog& d) {
                  EXPECT_TRUE(d.ChooseComboItem(kPort, 0));
                  EXPECT_TRUE(d.Click(ui::IDCANCEL));
              }),
              ui::IDCANCEL);
    EXPECT_EQ(g_nPortIndex, 1);
    EXPECT_FALSE(g_bSerialConfigured);
    // The close box cancels as well.
    EXPECT_EQ(Run([](ui::Dialog& d) {
                  EXPECT_TRUE(d.ChooseComboItem(kPort, 0));
                  d.CloseBox();
              }),
              ui::IDCANCEL);
    EXPECT_EQ(g_nPortIndex, 1);
}

struct BaudDefaultCase {
    int family;
    int want;  // the baud index after the first dialog, from 3
};

class BaudDefaultTest : public DConfigTest, public ::testing::WithParamInterface<BaudDefaultCase> {};

TEST_P(BaudDefaultTest, TheFirstDialogOfARunSetsTheFamilysRateOnce)
{
    g_nFieldbusType = GetParam().family;
    g_nBaudIndex = 3;
    { CDConfig first; }
    EXPECT_EQ(g_nBaudIndex, GetParam().want);
    EXPECT_FALSE(g_bBaudDefaultPending);

    g_nBaudIndex = 3;
    g_nFieldbusType = GetParam().family == 2 ? 0 : 2;
    { CDConfig later; }
    EXPECT_EQ(g_nBaudIndex, 3);

    ResetRuntimeState();
    EXPECT_TRUE(g_bBaudDefaultPending);
}

INSTANTIATE_TEST_SUITE_P(Families, BaudDefaultTest,
                         ::testing::Values(BaudDefaultCase{0, 6}, BaudDefaultCase{1, 6},
                                           BaudDefaultCase{2, 7}, BaudDefaultCase{3, 6},
                                           BaudDefaultCase{4, 3}));

TEST_F(DConfigTest, ACancelledFirstDialogIsNotOfferedAgainByTheTransfers)
{
    g_arrPortNames = {"/dev/ttyS0", "/dev/ttyS1"};
    g_nPortIndex = 1;
    g_nFieldbusType = 2;
    host.ExpectDialog(kDialog).Then([](ui::Dialog& d) {
        EXPECT_TRUE(d.ChooseComboItem(kPort, 0));
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    ShowSerialConfigOnce(nullptr);
    EXPECT_TRUE(g_bSerialConfigured);
    EXPECT_EQ(g_nPortIndex, 1);
    EXPECT_EQ(g_nBaudIndex, 7);  // the construction's default stays

    ShowSerialConfigOnce(nullptr);  // no dialog expected
    EXPECT_EQ(host.Events().size(), 1u);

    // Tool > Serial Connection still shows it.
    Run([](ui::Dialog& d) { EXPECT_TRUE(d.Click(ui::IDOK)); });
    EXPECT_EQ(g_nPortIndex, 1);
}

}  // namespace
