#include <gtest/gtest.h>

#include <tuple>

#include "gateway/serial_connection_dialog.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/ui_constants.h"
#include "project/runtime_state.h"
#include "res/dialog_template.h"
#include "res/string_table.h"
#include "tests/support/dialog_fixture.h"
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

class DConfigTest : public testsupport::DialogFixture<CDConfig, kDialog> {};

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

struct TemplateCase {
    res::Language language;
    const char* caption;
    // The labels beside the boxes 1022, 1018, 1019, 1020 and 1021, then the two buttons.
    std::vector<std::string> labels;
    const char* ok;
    const char* cancel;
};

class DConfigTemplateTest : public DConfigTest, public ::testing::WithParamInterface<TemplateCase> {};

// The same boxes (enabled, sorted and editable as the English dialog shows them),
// labels and buttons in both languages, every control inside the dialog and none
// over another; the parity entries come from the language's strings.
TEST_P(DConfigTemplateTest, LabelsBesideTheBoxesAndTheLineSettingsOnlyShown)
{
    const TemplateCase& c = GetParam();
    res::SetLanguage(c.language);
    ASSERT_TRUE(res::HasDialogTemplate(kDialog, c.language));
    const res::DialogTemplate& t = *res::FindDialogTemplate(kDialog, c.language);
    const res::DialogTemplate& english = *res::FindDialogTemplate(kDialog, res::Language::English);
    EXPECT_EQ(t.caption, c.caption);

    const int boxes[] = {kPort, kBaud, kParity, kDataBits, kStopBits};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        const res::ControlTemplate* box = t.FindControl(boxes[i]);
        ASSERT_NE(box, nullptr) << boxes[i];
        EXPECT_EQ(box->kind, res::ControlKind::ComboBox) << boxes[i];
        // The label is the static text on the box's line, left of it.
        const res::ControlTemplate* label = nullptr;
        for (const auto& control : t.controls) {
            if (control.kind == res::ControlKind::Static && control.x + control.cx <= box->x &&
                control.y < box->y + 14 && box->y < control.y + control.cy)
                label = &control;
        }
        ASSERT_NE(label, nullptr) << boxes[i];
        EXPECT_EQ(label->text, c.labels[i]) << boxes[i];
    }
    const res::ControlTemplate* ok = t.FindControl(ui::IDOK);
    const res::ControlTemplate* cancel = t.FindControl(ui::IDCANCEL);
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->text, c.ok);
    EXPECT_EQ(cancel->text, c.cancel);
    EXPECT_EQ(ok->kind, res::ControlKind::PushButton);
    EXPECT_EQ(cancel->kind, res::ControlKind::PushButton);
    EXPECT_TRUE(ok->style & res::cs::DefaultButton);

    // One layout for both languages; nothing sticks out or covers another control.
    ASSERT_EQ(t.controls.size(), english.controls.size());
    EXPECT_EQ(std::tie(t.cx, t.cy), std::tie(english.cx, english.cy));
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const auto& a = t.controls[i];
        const auto& e = english.controls[i];
        EXPECT_EQ(std::tie(a.id, a.kind, a.style, a.x, a.y, a.cx, a.cy),
                  std::tie(e.id, e.kind, e.style, e.x, e.y, e.cx, e.cy)) << i;
        // A combo box's height includes its dropped list: its closed face is 14 high.
        const int cy = a.kind == res::ControlKind::ComboBox ? 14 : a.cy;
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.cx <= t.cx && a.y + cy <= t.cy) << i;
        for (std::size_t j = i + 1; j < t.controls.size(); ++j) {
            const auto& b = t.controls[j];
            const int bcy = b.kind == res::ControlKind::ComboBox ? 14 : b.cy;
            EXPECT_FALSE(a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + bcy && b.y < a.y + cy)
                << i << " overlaps " << j;
        }
    }

    Run([&](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), c.caption);
        // The framework puts the focus on the first tab stop: the port box.
        ASSERT_NE(d.GetFocusedControl(), nullptr);
        EXPECT_EQ(d.GetFocusedControl()->Id(), kPort);
        std::vector<std::string> parity;
        for (unsigned id = 183; id <= 187; ++id)
            parity.push_back(res::LoadString(id, c.language));
        EXPECT_EQ(Entries(d.GetCombo(kParity)), parity);
        EXPECT_EQ(d.GetItemText(ui::IDOK), c.ok);
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DConfigTemplateTest,
    ::testing::Values(
        TemplateCase{res::Language::English, "Serial Connection",
                     {"Serial Port", "Baud Rate", "Check Bit", "Data Bits", "Stop Bits"}, "OK", "CANCEL"},
        TemplateCase{res::Language::Chinese, "串口连接", {"串口", "波特率", "校验位", "数据位", "停止位"},
                     "确定", "取消"}),
    [](const auto& info) { return info.param.language == res::Language::English ? "English" : "Chinese"; });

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
