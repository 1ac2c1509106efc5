// The main view driven headless: the initial update and the question before File >
// New, the tree of every family and model for a new and a loaded project, the page
// of every kind of item in the grid, the enabling of the commands, the Enter filter
// and printing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/shell_view_commands.h"
#include "editor/velmora_view.h"
#include "platform/serial/port_list.h"
#include "platform/sys/settings.h"
#include "platform/ui/command_target.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/grid_ctrl.h"
#include "project/runtime_state.h"
#include "res/accelerator_table.h"
#include "res/string_table.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_settings.h"

namespace {

using editor::CVelmoraView;
using namespace platform::ui;

class ViewTest : public ::testing::Test {
protected:
    ViewTest()
    {
        ResetRuntimeState();
        FocusManager::Reset();
        res::SetLanguage(res::Language::English);
        frame.LoadFrame(182);
        view = std::make_unique<CVelmoraView>();
        view->SetCommands(app::ShellViewCommands(*view));
        view->Create(frame);
    }
    ~ViewTest() override
    {
        host.VerifyAllUsed();
        view.reset();
        FocusManager::Reset();
        ResetRuntimeState();
    }

    // The program's start with model `model`: a new document, then the initial update.
    void Start(int model)
    {
        g_nDeviceModel = model;
        g_nFieldbusType = 2;
        g_bModified = false;
        g_bLoaded = g_bUploaded;
        view->OnInitialUpdate();
    }

    // A project read from a file: family, records, tree, then the initial update.
    void Open(int family)
    {
        g_nFieldbusType = family;
        g_bModified = false;
        g_bLoaded = true;
        view->FillTree();
        view->OnInitialUpdate();
    }

    // Adds `nodes` nodes with `commands` commands each (function codes 3 and 16 in
    // turn, or 101.. in general mode) to subnet s.
    void Populate(int s, int nodes, int commands)
    {
        CONFIG& c = view->m_config[s];
        const bool general = c.protocol == view->m_strUserConfig;
        for (int n = 0; n < nodes; ++n) {
            c.nodes[n] = {std::to_string(n + 1), "Node -" + std::to_string(n + 1)};
            for (int k = 0; k < commands; ++k) {
                INSTRUCTION& cmd = c.commands[c.nCommands++];
                cmd.nodeIndex = n + 1;
                cmd.functionCode = general ? std::to_string(101 + k) : (k % 2 ? "16" : "3");
                cmd.mapAddress = "4000";
            }
        }
        c.nNodes = nodes;
    }

    TreeCtrl& Tree() const { return *view->m_tree; }
    CMSFlexGrid& Grid() const { return *view->m_grid; }

    std::vector<std::string> Texts(HTREEITEM parent) const
    {
        std::vector<std::string> texts;
        for (HTREEITEM item : Tree().Children(parent))
            texts.push_back(Tree().GetItemText(item));
        return texts;
    }

    HTREEITEM Root(const std::string& text) const
    {
        for (HTREEITEM item : Tree().Children(TVI_ROOT))
            if (Tree().GetItemText(item) == text)
                return item;
        return TVI_NULL;
    }

    bool Enabled(unsigned id) { return frame.QueryCommand(id).enabled; }

    testsupport::TempSettings tempSettings{"velmora-view"};
    testsupport::ScriptedHost host;
    FrameWindow frame;
    std::unique_ptr<CVelmoraView> view;
};

TEST_F(ViewTest, FirstStartMakesTheDefaultProjectWithoutAsking)
{
    EXPECT_FALSE(frame.ShrinksToFitView());
    Start(1);
    EXPECT_TRUE(frame.ShrinksToFitView());  // the main window fits the view from now on
    EXPECT_EQ(g_bFirstInitDone, -1);
    EXPECT_EQ(g_nFieldbusType, 2);
    EXPECT_EQ(Texts(TVI_ROOT), (std::vector<std::string>{"Subnet 1", "Subnet 2", "Subnet 3", "Subnet 4"}));
    EXPECT_EQ(view->m_hFieldbusItem, TVI_NULL);
    EXPECT_EQ(Tree().GetItemText(view->m_hSubnetItem[3]), "Subnet 4");
    EXPECT_EQ(view->m_config[3].protocol, "Modbus Master");
    EXPECT_EQ(Grid().GetRows(), 24);
    EXPECT_EQ(Grid().GetCols(), 2);
    EXPECT_EQ(Grid().GetColWidth(0), 4500);
    EXPECT_EQ(Grid().GetColWidth(1), 4500);
    for (unsigned id : {32771u, 32772u, 32773u, 32774u, 32781u, 32782u, 32783u, 32784u})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(32775));
    EXPECT_FALSE(Enabled(32789));
    EXPECT_FALSE(Enabled(32787));
    EXPECT_EQ(view->m_nCopyNode, -1);
    EXPECT_FALSE(view->m_bCopyValid);
}

TEST_F(ViewTest, ModelKt713ShowsTwoSubnets)
{
    Start(2);
    EXPECT_EQ(Texts(TVI_ROOT), (std::vector<std::string>{"Subnet 1", "Subnet 2"}));
    EXPECT_EQ(view->m_hSubnetItem[2], TVI_NULL);
    EXPECT_EQ(view->m_config[3].protocol, "Modbus Master");  // all four subnets get the defaults
}

// The document's part of File > New: once the view agrees, a new document clears the
// changed flag, then the view's initial update runs.
class NewDocument : public CommandTarget {
public:
    explicit NewDocument(CVelmoraView& view) : m_view(view)
    {
        MapCommand(ID_FILE_NEW, [this](unsigned) {
            if (!m_view.ConfirmNewProject())
                return;
            g_bModified = false;
            g_bLoaded = g_bUploaded;
            m_view.OnInitialUpdate();
        });
    }

private:
    CVelmoraView& m_view;
};

TEST_F(ViewTest, NewProjectAskedAgainAndCancelledKeepsTheProjectAndItsChanges)
{
    Start(1);
    NewDocument document(*view);
    frame.SetDocumentTarget(&document);
    view->m_config[0].master.baud = "9600";
    Populate(0, 1, 1);
    view->FillTree();
    g_bModified = true;

    host.ExpectMessageBox("To re create a project?").Buttons(MB_OKCANCEL).Answer(IDCANCEL);
    EXPECT_TRUE(frame.RouteCommand(ID_FILE_NEW));
    EXPECT_EQ(view->m_config[0].master.baud, "9600");
    EXPECT_EQ(Tree().Children(view->m_hSubnetItem[0]).size(), 1u);
    EXPECT_TRUE(g_bModified);  // closing still asks about the kept edits

    // Without edits a cancelled File > New leaves the flag clear.
    g_bModified = false;
    host.ExpectMessageBox("To re create a project?").Answer(IDCANCEL);
    EXPECT_TRUE(frame.RouteCommand(ID_FILE_NEW));
    EXPECT_FALSE(g_bModified);

    host.ExpectMessageBox("To re create a project?").Answer(IDOK);
    EXPECT_TRUE(frame.RouteCommand(ID_FILE_NEW));
    EXPECT_EQ(view->m_config[0].master.baud, "19200");
    EXPECT_TRUE(Tree().Children(view->m_hSubnetItem[0]).empty());
    frame.SetDocumentTarget(nullptr);
}

// A project opened at start-up is shown like any other: File > New asks before it
// replaces it.
TEST_F(ViewTest, StartedWithAProjectFileTheFirstNewProjectAsks)
{
    platform::Settings::Instance().SetString(platform::kPortMapSection, "Bench gateway", "/dev/null");
    g_nDeviceModel = 1;
    view->ResetConfig();
    Populate(0, 1, 0);
    Open(2);  // the file named on the command line
    EXPECT_EQ(g_bFirstInitDone, -1);
    EXPECT_EQ(Tree().Children(view->m_hSubnetItem[0]).size(), 1u);
    // The ports are read for the opened project as for a new one, so it can be
    // downloaded over a serial port at once.
    ASSERT_FALSE(g_arrPortNames.empty());
    EXPECT_EQ(g_arrPortNames.back(), "Bench gateway");
    EXPECT_EQ(g_nBaudIndex, 7);

    // Opening another project later leaves the list as it is.
    g_arrPortNames = {"kept"};
    Open(3);
    EXPECT_EQ(g_arrPortNames, std::vector<CString>{"kept"});

    host.ExpectMessageBox("To re create a project?").Buttons(MB_OKCANCEL).Answer(IDCANCEL);
    EXPECT_FALSE(view->ConfirmNewProject());
    host.ExpectMessageBox("To re create a project?").Answer(IDOK);
    ASSERT_TRUE(view->ConfirmNewProject());
    Start(1);  // the new project; the list is read again
    EXPECT_TRUE(Tree().Children(view->m_hSubnetItem[0]).empty());
    EXPECT_EQ(g_arrPortNames.back(), "Bench gateway");
    EXPECT_EQ(std::count(g_arrPortNames.begin(), g_arrPortNames.end(), "kept"), 0);

    // The serial upload's new document asks nothing.
    g_bUploaded = true;
    EXPECT_TRUE(view->ConfirmNewProject());
}

TEST_F(ViewTest, OpenedEthernetProjectIsKeptAndSwitchesTheConnectionCommands)
{
    Start(1);
    view->m_config[0].protocol = view->m_strModbusMaster;
    Populate(0, 2, 2);
    Populate(1, 1, 1);
    Open(4);
    EXPECT_EQ(Texts(TVI_ROOT), (std::vector<std::string>{"Ethernet", "Subnet_1", "Subnet_2"}));
    EXPECT_EQ(Texts(Root("Subnet_1")), (std::vector<std::string>{"Node -1", "Node -2"}));
    EXPECT_EQ(Tree().Children(Root("Subnet_2")).size(), 1u);
    EXPECT_FALSE(Enabled(32775));
    EXPECT_TRUE(Enabled(32789));
    EXPECT_TRUE(Enabled(32787));
    EXPECT_EQ(host.PendingExpectations(), 0u);  // no question on an opened project

    // Tool > Ethernet Connection opens the target address dialog.
    host.ExpectDialog(187).Then([](Dialog& d) { d.Click(IDCANCEL); });
    EXPECT_TRUE(frame.RouteCommand(32789));
}

// For each family and model: the tree, and the page of each kind of item as it
// stands in the grid, for a new project (family 2) and a loaded one.
struct FamilyCase {
    int family;
    int model;
    std::vector<std::string> roots;
    const char* fieldbusRow1;  // label of the fieldbus page's row 1, nullptr: no fieldbus item
    const char* subnetRow12;   // label of the subnet page's row 12
    const char* subnetRoot;    // the subnet item the nodes hang under
    int subnetIndex;
};

class ViewFamilyTest : public ViewTest, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(ViewFamilyTest, TreeAndPagesOfEveryKindOfItem)
{
    const FamilyCase& k = GetParam();
    Start(k.model);
    g_nFieldbusType = k.family;
    view->ResetConfig();
    Populate(k.subnetIndex, 2, 2);
    view->m_config[k.subnetIndex].nodes[1].address = "-1";
    Open(k.family);

    EXPECT_EQ(Texts(TVI_ROOT), k.roots);
    const HTREEITEM subnet = Root(k.subnetRoot);
    ASSERT_NE(subnet, TVI_NULL);
    EXPECT_EQ(Texts(subnet), (std::vector<std::string>{"Node -1", "Node -2"}));
    const HTREEITEM node2 = Tree().Children(subnet)[1];
    EXPECT_EQ(Tree().GetItemData(node2), 2u);
    EXPECT_EQ(Texts(node2), (std::vector<std::string>{"03 Read Holding Register", "16 Preset Multiple Registers"}));

    auto cell = [&](long row, long col) { return Grid().GetTextMatrix(row, col); };
    // The context menu's commands are enabled as those of the Edit menu.
    auto contextFollowsEdit = [&] {
        for (unsigned id : {32771u, 32772u, 32773u, 32774u})
            EXPECT_EQ(Enabled(id), Enabled(id + 10)) << id;
    };
    // Every selection empties the help pane.
    auto helpEmptied = [&](HTREEITEM item) {
        view->SetItemText(editor::IDC_HELP_TEXT, "help of the last row");
        Tree().PersonClick(item);
        EXPECT_EQ(view->GetItemText(editor::IDC_HELP_TEXT), "");
        contextFollowsEdit();
    };
    if (k.fieldbusRow1) {
        g_nCurSubnet = 3;
        helpEmptied(Root(k.roots[0]));
        EXPECT_EQ(cell(0, 0), "Type of Protocol");
        EXPECT_EQ(Grid().CellBackColor(0, 1), kCellGrey);
        EXPECT_EQ(cell(1, 0), k.fieldbusRow1);
        EXPECT_EQ(g_nCurSubnet, 3);  // the fieldbus side belongs to no subnet
        EXPECT_TRUE(view->m_bBusItemSelected);
        EXPECT_FALSE(Enabled(32771));
    }

    helpEmptied(subnet);
    EXPECT_EQ(g_nCurSubnet, k.subnetIndex);
    EXPECT_FALSE(view->m_bBusItemSelected);
    EXPECT_EQ(cell(0, 0), "Protocols Select");
    EXPECT_EQ(cell(0, 1), "Modbus Master");
    EXPECT_EQ(cell(1, 1), "19200");
    EXPECT_EQ(cell(12, 0), k.subnetRow12);
    EXPECT_EQ(Grid().CellBackColor(5, 1), kCellGrey);
    EXPECT_EQ(Grid().CellBackColor(1, 1), kCellWhite);
    EXPECT_EQ(Grid().GetColAlignment(1), kGridAlignLeftCenter);
    EXPECT_TRUE(Enabled(32771));
    EXPECT_FALSE(Enabled(32772));

    helpEmptied(node2);
    EXPECT_EQ(view->m_nCurNode, 2);
    EXPECT_EQ(cell(0, 0), "Slaves Address (0 ~ 247)");
    EXPECT_EQ(cell(0, 1), "");
    EXPECT_EQ(cell(1, 0), "");
    EXPECT_TRUE(Enabled(32771) && Enabled(32772) && Enabled(32773));
    EXPECT_FALSE(Enabled(32774));

    const HTREEITEM command = Tree().Children(node2)[1];
    helpEmptied(command);
    EXPECT_EQ(view->m_nCurCmd, 4);
    EXPECT_EQ(cell(1, 0), "Function Code");
    EXPECT_EQ(cell(1, 1), "16");
    EXPECT_EQ(cell(4, 1), "4000H");
    EXPECT_EQ(cell(7, 0), k.family == 3 ? "Data Filter" : "Byte Swap");
    EXPECT_EQ(cell(8, 1), "CRC");
    EXPECT_EQ(cell(10, 0), "");
    EXPECT_EQ(Grid().CellBackColor(3, 1), kCellWhite);
    EXPECT_EQ(Grid().CellBackColor(5, 1), kCellGrey);
    EXPECT_TRUE(Enabled(32774));
    EXPECT_FALSE(Enabled(32771));
    EXPECT_EQ(view->m_config[k.subnetIndex].commands[3].checkType, "CRC");  // stored
    EXPECT_FALSE(g_bModified);                                          // without marking a change
}

INSTANTIATE_TEST_SUITE_P(
    Families, ViewFamilyTest,
    ::testing::Values(
        FamilyCase{0, 1, {"Field bus", "Subnet"}, "DeviceNet address (0 ~ 63)", "Communication Interface", "Subnet", 0},
        FamilyCase{1, 1, {"Field bus", "Subnet"}, "Profibus input bytes", "Communication Interface", "Subnet", 0},
        FamilyCase{2, 1, {"Subnet 1", "Subnet 2", "Subnet 3", "Subnet 4"}, nullptr, "Communication Interface",
                   "Subnet 3", 2},
        FamilyCase{2, 2, {"Subnet 1", "Subnet 2"}, nullptr, "Communication Interface", "Subnet 2", 1},
        FamilyCase{3, 1, {"Field bus", "Subnet"}, "Profibus input bytes", "Control mode", "Subnet", 0},
        FamilyCase{4, 1, {"Ethernet", "Subnet_1", "Subnet_2"}, "Assign IP mode", "Communication Interface",
                   "Subnet_2", 1}));

TEST_F(ViewTest, GeneralModeCommandsAndTheNewProjectsSubnetPage)
{
    Start(1);
    view->m_config[1].protocol = view->m_strUserConfig;
    Populate(1, 2, 2);
    view->FillTree();
    const HTREEITEM node1 = Tree().Children(view->m_hSubnetItem[1])[0];
    EXPECT_TRUE(Tree().IsExpanded(node1));
    EXPECT_EQ(Texts(node1), (std::vector<std::string>{"Command-1", "Command-2"}));
    g_nCmdNumberState = 1;  // a user-defined command has been added in this run
    Tree().PersonClick(Tree().Children(node1)[1]);
    EXPECT_EQ(Grid().GetTextMatrix(0, 0), "Command No.");
    EXPECT_EQ(Grid().GetTextMatrix(0, 1), "2");
    EXPECT_EQ(g_nCmdNumberState, 2);
    EXPECT_EQ(view->m_nCurCmd, 2);
    EXPECT_EQ(g_nCurSubnet, 1);

    // The pulse state follows the last shown Modbus master or general-mode subnet; a
    // subnet of another protocol leaves it.
    view->m_config[2].master.outputMode = view->m_strPulseOutput;
    view->m_config[3].protocol = view->m_strModbusSlave;
    Tree().PersonClick(view->m_hSubnetItem[2]);
    EXPECT_TRUE(view->m_bPulseOutput);
    EXPECT_EQ(Grid().CellBackColor(10, 1), kCellWhite);
    Tree().PersonClick(view->m_hSubnetItem[3]);
    EXPECT_TRUE(view->m_bPulseOutput);
    Tree().PersonClick(view->m_hSubnetItem[1]);
    EXPECT_FALSE(view->m_bPulseOutput);

    Tree().PersonClick(view->m_hSubnetItem[0]);
    EXPECT_EQ(Grid().GetTextMatrix(12, 1), "Poll mode");
    EXPECT_EQ(Grid().GetTextMatrix(13, 1), "3");
    EXPECT_EQ(Grid().GetTextMatrix(14, 1), "None");
    EXPECT_EQ(Grid().CellBackColor(12, 1), kCellGrey);
    EXPECT_EQ(Grid().GetTextMatrix(10, 1), "");
    EXPECT_EQ(Grid().CellBackColor(10, 1), kCellGrey);
}

TEST_F(ViewTest, CommandNamingNoNodeIsLeftOutOfTheTree)
{
    Start(1);
    Populate(0, 1, 2);
    view->m_config[0].commands[0].nodeIndex = 9;  // no such node
    view->m_config[0].nCommands = 60;             // more than the table holds
    view->FillTree();
    const HTREEITEM node = Tree().Children(view->m_hSubnetItem[0])[0];
    ASSERT_EQ(Tree().Children(node).size(), 1u);
    EXPECT_EQ(Tree().GetItemData(Tree().Children(node)[0]), 2u);
}

TEST_F(ViewTest, UnderChineseTheTreeAndThePagesAreChinese)
{
    res::SetLanguage(res::Language::Chinese);
    view = std::make_unique<CVelmoraView>();  // the vocabulary is loaded when the view is made
    view->Create(frame);
    Start(2);
    EXPECT_EQ(Texts(TVI_ROOT), (std::vector<std::string>{res::LoadString(230), res::LoadString(231)}));
    EXPECT_NE(res::LoadString(230), "Subnet 1");
    Tree().PersonClick(view->m_hSubnetItem[0]);
    EXPECT_EQ(Grid().GetTextMatrix(0, 0), res::LoadString(265));
    EXPECT_EQ(Grid().GetTextMatrix(0, 1), res::LoadString(262));

    // A protocol that is none of the Chinese labels (opening a file words its labels
    // in the running language; this one never was) stands alone on its page.
    view->m_config[0].protocol = "Modbus Master";
    Populate(0, 1, 1);
    view->FillTree();
    EXPECT_TRUE(Tree().Children(view->m_hSubnetItem[0]).empty());
    Tree().PersonClick(view->m_hSubnetItem[1]);
    Tree().PersonClick(view->m_hSubnetItem[0]);
    EXPECT_EQ(Grid().GetTextMatrix(0, 1), "Modbus Master");
    EXPECT_EQ(Grid().GetTextMatrix(1, 1), "");
    EXPECT_FALSE(Enabled(32771));
}

TEST_F(ViewTest, CopyAndPasteNodeEnabling)
{
    Start(1);
    Populate(0, 1, 1);
    view->FillTree();
    const HTREEITEM node = Tree().Children(view->m_hSubnetItem[0])[0];
    Tree().SelectItem(node);
    EXPECT_TRUE(Enabled(32790));  // "Node -1" has a digit
    EXPECT_FALSE(Enabled(32791));
    view->m_bCopyValid = true;
    EXPECT_TRUE(Enabled(32791));
    Tree().SelectItem(view->m_hSubnetItem[0]);
    EXPECT_FALSE(Enabled(32791));
    view->m_config[0].nodes[0].name = "New Node";
    view->FillTree();
    Tree().SelectItem(Tree().Children(view->m_hSubnetItem[0])[0]);
    EXPECT_FALSE(Enabled(32790));
}

TEST_F(ViewTest, EnterInTheInPlaceEditHidesIt)
{
    Start(1);
    std::vector<int> killed;
    view->MapNotify(editor::IDC_EDIT, EN_KILLFOCUS, [&](const Notification&) { killed.push_back(1); });
    view->m_edit->Show(true);
    view->m_edit->SetFocus();
    view->PressKey(res::key::Return);
    EXPECT_FALSE(view->m_edit->IsVisible());
    EXPECT_EQ(killed.size(), 1u);  // the loss of focus stores the value

    // Enter elsewhere is left alone.
    view->m_edit->Show(true);
    view->m_tree->SetFocus();
    view->PressKey(res::key::Return);
    EXPECT_TRUE(view->m_edit->IsVisible());
}

TEST_F(ViewTest, CtrlPOpensThePrintDialogAndPrintsNothing)
{
    Start(1);
    host.ExpectPrintDialog().Answer(true);
    EXPECT_TRUE(view->PressKey('P', res::mod::Ctrl));
    host.VerifyAllUsed();
    host.ExpectPrintDialog().Answer(false);
    EXPECT_TRUE(frame.RouteCommand(editor::cmd::FilePrintPreview));
}

TEST_F(ViewTest, DebugFollowsFamilyAndInterfaceVariant)
{
    Start(1);
    g_bInterfaceVariant = true;
    EXPECT_TRUE(Enabled(32787));
    g_bInterfaceVariant = false;
    g_nFieldbusType = 3;
    EXPECT_TRUE(Enabled(32787));
    EXPECT_TRUE(Enabled(32775));
}

}  // namespace
