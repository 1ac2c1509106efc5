// The main view's choice lists worked through the real widgets, as a person works
// them: click the item in the tree, click the value cell, pick an entry in the list
// that drops down. For every choice row of every page (the fieldbus side of each
// family, a subnet in each protocol and communication mode, a command), every entry is
// picked in turn; after each pick the cell shows what the project stores, and the
// tree shows the project's nodes and commands. The window is the active one, so Qt
// moves its focus as on a desktop when the list is hidden.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTableView>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "editor/logic/property_pages.h"
#include "editor/logic/tree_rules.h"
#include "editor/velmora_view.h"
#include "platform/qt/control_surface.h"
#include "platform/qt/grid_view.h"
#include "platform/qt/tree_view.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/message_box.h"
#include "project/runtime_state.h"
#include "tests/qt/qt_test_support.h"
#include "tests/qt/view_surface.h"
#include "tests/qt/view_test_input.h"
#include "tests/support/scripted_host.h"

namespace {

using namespace platform::ui;
using editor::CVelmoraView;

enum class Page { Fieldbus, Subnet, Command };

struct ChoiceCase {
    const char* name;
    int family;
    bool interfaceVariant;
    // The project before its page is shown (the view holds a new project of the family).
    std::function<void(CVelmoraView&)> arrange;
    Page page;
    int subnet;
    // The rows whose lists are worked, in this order.
    std::vector<int> rows;
    // Protocol questions to expect (each answered OK).
    int questions = 0;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

constexpr char kProtocolQuestion[] =
    "Are you sure to change the protocol type? Click OK to remove nodes and command from  the subnet configuration";

void SetProtocol(CVelmoraView& v, int s, const CString& protocol) { v.m_config[s].protocol = protocol; }

// One node with one reading command (code 3) in subnet s.
void AddNodeWithCommand(CVelmoraView& v, int s)
{
    CONFIG& c = v.m_config[s];
    c.nodes[0] = {"1", "Node -1"};
    c.nNodes = 1;
    INSTRUCTION& cmd = c.commands[0];
    cmd.nodeIndex = 1;
    cmd.slaveAddress = "1";
    cmd.functionCode = "3";
    cmd.startAddress = "0";
    cmd.count = "1";
    cmd.mapAddress = "0";
    c.nCommands = 1;
}

class ViewChoicesTest : public ::testing::TestWithParam<ChoiceCase>, protected velmora::qt::testing::ViewSurface {
protected:
    ViewChoicesTest() : ViewSurface(true) {}
    ~ViewChoicesTest() override
    {
        host.VerifyAllUsed();
        if (QComboBox* list = List())
            list->hidePopup();  // left open by a failed step
    }

    QTableView* Table() const
    {
        return dynamic_cast<velmora::qt::GridWidget*>(surface->Find(editor::IDC_GRID))->View();
    }
    QComboBox* List() const { return qobject_cast<QComboBox*>(surface->WidgetOf(editor::IDC_COMBO)); }

    void ClickValue(int row)
    {
        QTableView* table = Table();
        const QModelIndex cell = table->model()->index(row, 1);
        table->scrollTo(cell);
        velmora::qt::testing::ClickAt(table->viewport(), table->visualRect(cell).center());
    }
    // The value cell as the grid draws it.
    std::string Shown(int row) const
    {
        return Table()->model()->index(row, 1).data(Qt::DisplayRole).toString().toStdString();
    }
    // A person picks entry `index` of the open list with the keyboard.
    void Pick(int index)
    {
        QComboBox* list = List();
        ASSERT_TRUE(list->view()->isVisible());
        list->view()->setCurrentIndex(list->model()->index(index, list->modelColumn()));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(list->view(), &enter);
        QApplication::processEvents();
    }

    HTREEITEM PageItem(const ChoiceCase& c) const
    {
        switch (c.page) {
        case Page::Fieldbus: return view->m_hFieldbusItem;
        case Page::Subnet: return view->m_hSubnetItem[c.subnet];
        case Page::Command: {
            TreeCtrl& tree = *view->m_tree;
            const HTREEITEM node = tree.GetChildItem(view->m_hSubnetItem[c.subnet]);
            tree.Expand(view->m_hSubnetItem[c.subnet], TreeExpand::Expand);
            tree.Expand(node, TreeExpand::Expand);
            return tree.GetChildItem(node);
        }
        }
        return TVI_NULL;
    }

    // The value of `row` as the page built from the stored project shows it.
    std::string Stored(const ChoiceCase& c, int row) const
    {
        const PageContext ctx{g_nFieldbusType, g_bInterfaceVariant, g_bDataFilterMode};
        PropertyPage page;
        switch (c.page) {
        case Page::Fieldbus: page = FieldbusPage(*view, ctx, view->m_fieldbus, view->m_config[0]); break;
        case Page::Subnet: page = SubnetPage(*view, ctx, view->m_config[c.subnet]); break;
        case Page::Command: {
            CONFIG copy = view->m_config[c.subnet];
            int state = 0;
            page = CommandPage(*view, ctx, copy, 1, state);
            break;
        }
        }
        return row < static_cast<int>(page.rows.size()) ? page.rows[row].value : std::string();
    }

    // Every subnet's items in the tree widget are those the stored project gives it.
    void ExpectTreeShowsTheProject(const std::string& after) const
    {
        const SubnetChildren want = ProjectTreeChildren(g_nFieldbusType, g_nDeviceModel, view->m_config, *view);
        for (int s = 0; s < kSubnetCount; ++s) {
            if (view->m_hSubnetItem[s] == TVI_NULL)
                continue;
            std::vector<std::string> expected, shown;
            for (const TreeNodeEntry& node : want[s]) {
                expected.push_back(node.text);
                for (const TreeCommandEntry& command : node.commands)
                    expected.push_back("  " + command.text);
            }
            const QTreeWidgetItem* subnet = TreeView().ItemOf(view->m_hSubnetItem[s]);
            for (int n = 0; n < subnet->childCount(); ++n) {
                shown.push_back(subnet->child(n)->text(0).toStdString());
                for (int k = 0; k < subnet->child(n)->childCount(); ++k)
                    shown.push_back("  " + subnet->child(n)->child(k)->text(0).toStdString());
            }
            EXPECT_EQ(shown, expected) << "subnet " << s << " after " << after;
        }
    }
};

TEST_P(ViewChoicesTest, EveryPickedEntryIsShownAsStoredAndTheTreeFollows)
{
    const ChoiceCase& c = GetParam();
    g_nFieldbusType = c.family;
    g_bInterfaceVariant = c.interfaceVariant;
    view->ResetConfig();
    if (c.arrange)
        c.arrange(*view);
    view->FillTree();
    for (int q = 0; q < c.questions; ++q)
        host.ExpectMessageBox(kProtocolQuestion).Answer(IDOK);

    const HTREEITEM item = PageItem(c);
    ASSERT_NE(item, TVI_NULL);
    ClickItem(item);
    ASSERT_EQ(view->m_tree->GetSelectedItem(), item);

    for (const int row : c.rows) {
        ClickValue(row);
        ASSERT_TRUE(List()->isVisible()) << "row " << row << " opens no list";
        const std::string original = Shown(row);
        std::vector<std::string> entries;
        for (int i = 0; i < List()->count(); ++i)
            entries.push_back(List()->itemText(i).toStdString());
        // Every entry, then the value the row had, so the rows after it keep their page.
        std::vector<std::string> picks = entries;
        picks.push_back(original);
        for (const std::string& pick : picks) {
            const std::string what = "row " + std::to_string(row) + " \"" + pick + "\"";
            if (!List()->isVisible())
                ClickValue(row);
            ASSERT_TRUE(List()->isVisible()) << what;
            const int index = List()->findText(QString::fromStdString(pick));
            ASSERT_GE(index, 0) << what;
            Pick(index);
            EXPECT_FALSE(List()->isVisible()) << what;
            EXPECT_FALSE(view->m_combo->HasFocus()) << what;
            EXPECT_EQ(Shown(row), pick) << what;
            EXPECT_EQ(Stored(c, row), pick) << what;
            ExpectTreeShowsTheProject(what);
        }
    }
}

// Rows by the subnet page's layout: 0 protocol, 1 baud rate, 2 data bits, 3 parity,
// 4 stop bits, 6 transmission mode, 9 output mode, 12 communication mode (control mode
// in family 3, communicate interface with the interface variant), 14 check mode, 15
// and 17 the two switches of family 3, 18 the communicate interface.
INSTANTIATE_TEST_SUITE_P(
    Pages, ViewChoicesTest,
    ::testing::Values(
        ChoiceCase{"fieldbus_family0", 0, false, nullptr, Page::Fieldbus, 0, {2, 3, 4}},
        ChoiceCase{"fieldbus_family0_interface_variant", 0, true, nullptr, Page::Fieldbus, 0, {3, 4}},
        ChoiceCase{"fieldbus_family1", 1, false, nullptr, Page::Fieldbus, 0, {1, 2}},
        ChoiceCase{"fieldbus_family3_user_config", 3, false,
                   [](CVelmoraView& v) { SetProtocol(v, 0, v.m_strUserConfig); }, Page::Fieldbus, 0, {1, 2, 3}},
        ChoiceCase{"fieldbus_family4", 4, false, nullptr, Page::Fieldbus, 0, {1}},
        ChoiceCase{"subnet_family0_master", 0, false, nullptr, Page::Subnet, 0, {1, 2, 3, 4, 6, 9, 0}},
        ChoiceCase{"subnet_family1_master", 1, false, nullptr, Page::Subnet, 0, {1, 2, 3, 4, 6, 9}},
        ChoiceCase{"subnet_family2_master", 2, false, nullptr, Page::Subnet, 1, {1, 2, 3, 4, 6, 9, 0}},
        ChoiceCase{"subnet_family2_slave", 2, false,
                   [](CVelmoraView& v) { SetProtocol(v, 2, v.m_strModbusSlave); }, Page::Subnet, 2,
                   {1, 2, 3, 4, 6, 0}},
        ChoiceCase{"subnet_family2_halvorne_define", 2, false,
                   [](CVelmoraView& v) { SetProtocol(v, 3, v.m_strDefineProtocol); }, Page::Subnet, 3,
                   {1, 2, 3, 4, 0}},
        ChoiceCase{"subnet_family2_user_config_poll_mode", 2, false,
                   [](CVelmoraView& v) { SetProtocol(v, 0, v.m_strUserConfig); }, Page::Subnet, 0,
                   {1, 2, 3, 4, 6, 9, 12, 0}},
        ChoiceCase{"subnet_family2_user_config_receiving_only", 2, false,
                   [](CVelmoraView& v) {
                       SetProtocol(v, 1, v.m_strUserConfig);
                       v.m_config[1].general.commMode = v.m_strReceivingOnlyMode;
                   },
                   Page::Subnet, 1, {14, 1, 12}},
        ChoiceCase{"subnet_family3_master", 3, false, nullptr, Page::Subnet, 0, {1, 2, 3, 4, 6, 9, 18, 0}},
        ChoiceCase{"subnet_family3_user_config", 3, false,
                   [](CVelmoraView& v) { SetProtocol(v, 0, v.m_strUserConfig); }, Page::Subnet, 0,
                   {1, 2, 3, 4, 12, 15, 17, 18, 0}},
        ChoiceCase{"subnet_family4_master", 4, false, nullptr, Page::Subnet, 0, {1, 3, 4, 9}},
        // A subnet with a node and a command: the first change of protocol asks, and
        // OK takes the nodes and commands away.
        ChoiceCase{"subnet_family2_master_with_nodes", 2, false,
                   [](CVelmoraView& v) { AddNodeWithCommand(v, 0); }, Page::Subnet, 0, {1, 0}, 1},
        // As after opening a project named on the command line: no new project was
        // made, so no previous protocol is held. Leaving the protocol asks nothing
        // until a choice has made "Modbus Master" the previous one.
        ChoiceCase{"subnet_family2_master_with_nodes_no_previous_protocol", 2, false,
                   [](CVelmoraView& v) {
                       AddNodeWithCommand(v, 0);
                       g_strPrevProtocol = {};
                       g_strPrevCommMode = {};
                   },
                   Page::Subnet, 0, {1, 0}, 1},
        ChoiceCase{"command_family2", 2, false, [](CVelmoraView& v) { AddNodeWithCommand(v, 1); }, Page::Command, 1,
                   {9}},
        ChoiceCase{"command_family3", 3, false, [](CVelmoraView& v) { AddNodeWithCommand(v, 0); }, Page::Command, 0,
                   {9}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

}  // namespace
