// The command picker: its list in both languages, the rows a double-click accepts,
// and the command it adds to the node of the main window's view.
#include "editor/command_picker_dialog.h"
#include "platform/ui/list_box.h"
#include "tests/editor/tree_ops_fixture.h"

namespace treeops {
namespace {

using editor::CDIns;
using platform::ui::Dialog;
using platform::ui::ListBox;

class DInsTest : public TreeOpsTest {
protected:
    DInsTest()
    {
        AddNode(0, "7");
        Refill();
        node = Child(Subnet(0), 0);
        Tree().PersonClick(node);
        g_bModified = false;
    }
    HTREEITEM node;
};

TEST_F(DInsTest, ListsTheFourteenFunctionsInCodeOrder)
{
    for (res::Language language : {res::Language::English, res::Language::Chinese}) {
        res::SetLanguage(language);
        std::vector<std::string> rows;
        std::string caption;
        host.ExpectDialog(CDIns::IDD).Then([&](Dialog& d) {
            caption = d.Caption();
            const ListBox& list = d.GetListBox(CDIns::IDC_LIST);
            for (int i = 0; i < list.GetCount(); ++i)
                rows.push_back(list.GetText(i));
            d.PressEscape();
        });
        CDIns picker(&frame);
        EXPECT_EQ(picker.DoModal(), platform::ui::IDCANCEL);
        ASSERT_EQ(rows.size(), 14u);
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(rows[i], res::LoadString(188 + i)) << i;
        EXPECT_EQ(caption, language == res::Language::English ? "Select Command" : "选择命令");
    }
    EXPECT_EQ(view->m_config[0].nCommands, 0);
    EXPECT_FALSE(g_bModified);
}

TEST_F(DInsTest, FunctionsThatCannotBeAddedKeepThePickerOpen)
{
    host.ExpectDialog(CDIns::IDD).Then([&](Dialog& d) {
        ListBox& list = d.GetListBox(CDIns::IDC_LIST);
        for (int row = 6; row <= 11; ++row) {
            list.PersonDoubleClick(row);
            EXPECT_FALSE(d.IsEnded()) << row;
        }
        list.PersonDoubleClick(13);
        EXPECT_TRUE(d.IsEnded());
    });
    CDIns picker(&frame);
    EXPECT_EQ(picker.DoModal(), platform::ui::IDOK);
    EXPECT_EQ(Items(node), (std::vector<std::string>{"16 Preset Multiple Registers=1"}));
    EXPECT_EQ(view->m_config[0].commands[0].functionCode, "16");
    EXPECT_EQ(view->m_config[0].commands[0].slaveAddress, "7");
    EXPECT_TRUE(g_bModified);
}

TEST_F(DInsTest, FamilyThreeCommandsStartWithFullWord)
{
    g_nFieldbusType = 3;
    host.ExpectDialog(CDIns::IDD).Then([](Dialog& d) { d.GetListBox(CDIns::IDC_LIST).PersonDoubleClick(4); });
    CDIns picker(&frame);
    picker.DoModal();
    const INSTRUCTION& cmd = view->m_config[0].commands[0];
    EXPECT_EQ(cmd.functionCode, "5");
    EXPECT_EQ(cmd.count, "1");
    EXPECT_EQ(cmd.swap, "Full word");
}

TEST_F(DInsTest, AFullCommandTableIsRefusedAndLeavesTheProjectUnchanged)
{
    for (int k = 0; k < kMaxCommands; ++k)
        AddCommand(0, 1, "3", "x");
    const CONFIG before = view->m_config[0];
    host.ExpectDialog(CDIns::IDD).Then([](Dialog& d) { d.GetListBox(CDIns::IDC_LIST).PersonDoubleClick(0); });
    host.ExpectMessageBox("The  command number overflowed! ").Answer(platform::ui::IDOK);
    CDIns picker(&frame);
    picker.DoModal();
    EXPECT_EQ(view->m_config[0], before);
    EXPECT_FALSE(g_bModified);
}

}  // namespace
}  // namespace treeops
