// The control models' own state: lists, selection, text rules, ranges.
#include <gtest/gtest.h>

#include "platform/ui/check_list_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/ip_address.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/report_list.h"
#include "platform/ui/window.h"
#include "tests/support/scripted_host.h"

namespace {

using namespace platform::ui;
using testsupport::ScriptedHost;
namespace cs = res::cs;

class Controls : public ::testing::Test {
protected:
    template <class T>
    T& Make(ControlKind kind, std::uint32_t style = 0)
    {
        res::ControlTemplate t;
        t.kind = kind;
        t.id = ++lastId;
        t.style = style;
        auto& c = window.AddControl(std::make_unique<T>(window, t));
        return static_cast<T&>(c);
    }
    std::vector<std::string> Codes(int id)
    {
        std::vector<std::string> out;
        for (const auto& n : notes)
            if (n.id == id)
                out.push_back(std::to_string(n.code));
        return out;
    }
    void RecordCodes(int id, std::initializer_list<int> codes)
    {
        for (int code : codes)
            window.MapNotify(id, code, [this](const Notification& n) { notes.push_back(n); });
    }

    ScriptedHost host;
    Window window;
    std::vector<Notification> notes;
    int lastId = 1000;
};

TEST_F(Controls, SortedComboInsertsWithoutCaseAndKeepsSelectedEntry)
{
    auto& combo = Make<ComboBox>(ControlKind::ComboBox, cs::DropDown | cs::Sorted);
    combo.AddString("KT-713");
    combo.AddString("KT-712");
    combo.SetCurSel(1);
    EXPECT_EQ(combo.AddString("abc"), 0);
    EXPECT_EQ(combo.AddString("kt-7125"), 2);
    EXPECT_EQ(combo.GetCurSel(), 3);  // still "KT-713"
    EXPECT_EQ(combo.Text(), "KT-713");
    EXPECT_EQ(combo.InsertString(-1, "Zulu0"), 4);  // InsertString never sorts
    EXPECT_EQ(combo.InsertString(9, "x"), CB_ERR);
    EXPECT_EQ(combo.FindStringExact(-1, "kt-713"), 3);
    EXPECT_EQ(combo.FindString(0, "kt"), 1);
    EXPECT_EQ(combo.DeleteString(3), 4);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(combo.Text(), "KT-713");  // the edit field keeps its text
}

TEST_F(Controls, ListOnlyComboTakesNoTypedText)
{
    auto& combo = Make<ComboBox>(ControlKind::ComboBox, cs::DropDownList);
    combo.AddString("one");
    combo.SetItemData(0, 0xDEADBEEF);
    EXPECT_FALSE(combo.PersonType("two"));
    EXPECT_EQ(combo.Text(), "");
    combo.SetText("ONE");
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(combo.GetItemData(0), 0xDEADBEEFu);
    EXPECT_EQ(combo.SetCurSel(5), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(combo.Text(), "");
}

TEST_F(Controls, TypingIntoEditableComboLeavesNoEntrySelected)
{
    auto& combo = Make<ComboBox>(ControlKind::ComboBox, cs::DropDown);
    RecordCodes(combo.Id(), {CBN_EDITCHANGE, CBN_SELCHANGE, CBN_DROPDOWN, CBN_CLOSEUP});
    combo.AddString("KT-712");
    combo.SetCurSel(0);
    EXPECT_TRUE(combo.PersonType("KT-712"));
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_TRUE(combo.PersonDropDown());
    EXPECT_TRUE(combo.PersonChoose(0));
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(Codes(combo.Id()), (std::vector<std::string>{"5", "7", "1", "8"}));
}

TEST_F(Controls, EditAcceptsWhatTheFieldAllows)
{
    auto& number = Make<Edit>(ControlKind::Edit, cs::Number);
    number.LimitText(3);
    EXPECT_TRUE(number.PersonType("1a2b3c4"));
    EXPECT_EQ(number.Text(), "123");
    EXPECT_TRUE(number.GetModify());

    auto& text = Make<Edit>(ControlKind::Edit);
    text.LimitText(2);
    text.PersonType("网关配置");
    EXPECT_EQ(text.Text(), "网关");  // characters, not bytes

    auto& readOnly = Make<Edit>(ControlKind::Edit, cs::ReadOnly);
    readOnly.SetText("fixed");
    EXPECT_FALSE(readOnly.PersonType("changed"));
    EXPECT_EQ(readOnly.Text(), "fixed");
    EXPECT_FALSE(readOnly.GetModify());
}

TEST_F(Controls, EditReportsChangesOfTextByCodeAndByPerson)
{
    auto& edit = Make<Edit>(ControlKind::Edit);
    RecordCodes(edit.Id(), {EN_CHANGE});
    edit.SetText("a");
    edit.SetText("a");  // unchanged: nothing
    edit.PersonType("b");
    EXPECT_EQ(notes.size(), 2u);
    edit.SetSel(0, -1);
    EXPECT_EQ(edit.SelEnd(), 1);
}

TEST_F(Controls, CheckListBoxSpaceTogglesCaretEntryWithoutSelecting)
{
    auto& list = Make<CheckListBox>(ControlKind::CheckListBox);
    RecordCodes(list.Id(), {LBN_SELCHANGE, CLBN_CHKCHANGE});
    list.AddString("a");
    list.AddString("b");
    EXPECT_FALSE(list.PersonPressSpace());  // no caret yet
    list.SetCaretIndex(1);
    EXPECT_TRUE(list.PersonPressSpace());
    EXPECT_EQ(list.GetCheck(1), 1);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_TRUE(list.PersonClickCheck(0));
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_EQ(Codes(list.Id()), (std::vector<std::string>{"40", "1", "40"}));
}

TEST_F(Controls, MultipleSelectionListToggles)
{
    auto& list = Make<ListBox>(ControlKind::ListBox, cs::MultipleSel | cs::Sorted);
    list.AddString("b");
    list.AddString("a");
    EXPECT_EQ(list.GetText(0), "a");
    list.PersonSelect(0);
    list.PersonSelect(1);
    list.PersonSelect(0);
    EXPECT_EQ(list.GetSelCount(), 1);
    EXPECT_TRUE(list.GetSel(1));
    EXPECT_EQ(list.DeleteString(5), LB_ERR);
}

TEST_F(Controls, ReportListRowsColumnsAndClicks)
{
    auto& list = Make<ReportList>(ControlKind::ReportList, cs::SingleSel);
    RecordCodes(list.Id(), {NM_CLICK, LVN_ITEMCHANGED});
    list.InsertColumn(0, "Name");
    list.InsertColumn(1, "IP");
    EXPECT_EQ(list.InsertItem(0, "KT-712"), 0);
    EXPECT_EQ(list.InsertItem(0, "KT-713"), 0);
    EXPECT_TRUE(list.SetItemText(1, 1, "127.0.0.1"));
    EXPECT_FALSE(list.SetItemText(1, 2, "x"));
    EXPECT_FALSE(list.SetItemText(2, 0, "x"));
    EXPECT_EQ(list.GetItemText(1, 0), "KT-712");
    EXPECT_EQ(list.GetItemText(1, 1), "127.0.0.1");
    EXPECT_EQ(list.GetItemText(7, 1), "");
    list.PersonClick(1, 1);
    list.PersonClick(1, 0);  // already selected: a click, no change
    EXPECT_EQ(list.GetNextSelected(), 1);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].code, LVN_ITEMCHANGED);
    EXPECT_EQ(notes[1].param2, 1);
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetSelectionMark(), 0);
}

// A view that measures what it shows hears of each new text and of the columns, not
// of texts set again unchanged, refused, or rows deleted.
TEST_F(Controls, ReportListReportsEachNewCellText)
{
    auto& list = Make<ReportList>(ControlKind::ReportList);
    std::vector<std::pair<int, int>> cells;
    list.SubscribeCells([&cells](int row, int column) { cells.emplace_back(row, column); });
    list.InsertColumn(0, "Name");
    list.InsertColumn(1, "IP");
    list.InsertItem(0, "KT-712");
    list.InsertItem(0, "KT-713");
    list.SetItemText(1, 1, "127.0.0.1");
    list.SetItemText(1, 1, "127.0.0.1");
    list.SetItemText(1, 2, "x");
    list.DeleteItem(0);
    list.DeleteAllItems();
    list.SetColumnWidth(1, 120);
    list.DeleteColumn(0);
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{-1, -1}, {-1, -1}, {0, 0}, {0, 0}, {1, 1}, {-1, -1}, {-1, -1}}));
}

TEST_F(Controls, ProgressStaysInRangeAndStepWrapsAround)
{
    auto& bar = Make<ProgressBar>(ControlKind::Progress);
    bar.SetRange(0, 100);
    bar.SetStep(30);
    EXPECT_EQ(bar.SetPos(150), 0);
    EXPECT_EQ(bar.GetPos(), 100);
    bar.SetPos(90);
    bar.StepIt();
    EXPECT_EQ(bar.GetPos(), 20);
    bar.SetRange(50, 60);
    EXPECT_EQ(bar.GetPos(), 50);
}

struct IpCase {
    const char* typed;
    const char* text;
    int filled;
};

class IpAddressTyping : public ::testing::TestWithParam<IpCase> {};

TEST_P(IpAddressTyping, KeepsWhatTheFieldsAccept)
{
    ScriptedHost host;
    Window window;
    res::ControlTemplate t{ControlKind::IpAddress, 7, "", 0, 0, 0, 0, 0, ""};
    auto& ip = static_cast<IpAddress&>(window.AddControl(std::make_unique<IpAddress>(window, t)));
    ip.PersonType(GetParam().typed);
    EXPECT_EQ(ip.Text(), GetParam().text);
    std::uint32_t address = 0;
    EXPECT_EQ(ip.GetAddress(address), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(Cases, IpAddressTyping,
                         ::testing::Values(IpCase{"192.168.1.10", "192.168.1.10", 4},
                                           IpCase{"300.1.2.3", "255.1.2.3", 4},
                                           IpCase{"10..5", "10..5.", 2},
                                           IpCase{"1.2.3.4.5.6", "1.2.3.4", 4},
                                           IpCase{"", "...", 0}));

TEST_F(Controls, IpAddressByCodeBlanksFieldsThatAreNoNumbers)
{
    auto& ip = Make<IpAddress>(ControlKind::IpAddress);
    RecordCodes(ip.Id(), {IPN_FIELDCHANGED, EN_CHANGE});
    ip.SetAddress(0x7F000001u);
    EXPECT_EQ(ip.Text(), "127.0.0.1");
    ip.SetText("1.x.300.4");
    EXPECT_EQ(ip.Field(1), -1);
    EXPECT_EQ(ip.Field(2), -1);
    EXPECT_EQ(ip.Field(3), 4);
    EXPECT_TRUE(notes.empty());
    ip.PersonType("1.2.300.4");
    EXPECT_EQ(notes.size(), 3u);  // fields 1 and 2, then EN_CHANGE
}

TEST_F(Controls, ObserversSeeEveryChangeAndMayLeaveWhileCalled)
{
    auto& edit = Make<Edit>(ControlKind::Edit);
    std::vector<Change> seen;
    int token = 0;
    token = edit.Subscribe([&](Control&, Change c) {
        seen.push_back(c);
        if (c == Change::Visible)
            edit.Unsubscribe(token);
    });
    std::vector<WindowChange> windowSeen;
    const int windowToken = window.Subscribe([&](Window&, const WindowEvent& e) { windowSeen.push_back(e.what); });
    edit.SetText("x");
    edit.Enable(false);
    edit.Show(false);
    edit.Show(true);
    EXPECT_EQ(seen, (std::vector<Change>{Change::Text, Change::Enabled, Change::Visible}));
    EXPECT_EQ(windowSeen.size(), 4u);
    window.Unsubscribe(windowToken);
}

}  // namespace
