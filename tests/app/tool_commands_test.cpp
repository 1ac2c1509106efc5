// The main window's Tool commands and Add Command routed through the running program:
// which dialog each opens for the gateway family, the device search before the
// Ethernet transfers, the refusal of Download while the found gateway forbids remote
// configuration, the release of the command function list after the conflict check,
// Add Command choosing a user-defined command or the command picker, and the export's
// save dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/main_frame.h"
#include "app/select_device_dialog.h"
#include "app/velmora_app.h"
#include "editor/command_picker_dialog.h"
#include "editor/velmora_view.h"
#include "platform/ui/list_box.h"
#include "platform/ui/tree_ctrl.h"
#include "gateway/logic/search_datagram.h"
#include "platform/sys/settings.h"
#include "platform/ui/dialog.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/report_list.h"
#include "project/runtime_state.h"
#include "res/menu_182.h"
#include "res/string_table.h"
#include "tests/app/program_fixture.h"

namespace {

using namespace programtest;

TEST_F(ToolCommandsTest, SerialConnectionOpensItsDialog)
{
    Start(2);
    ExpectCancelled(kSerialConnection);
    Route(res::cmd::SerialConnection);
}

// Tool > Debug is the view's: the debug monitor, here on the serial line of family 3.
TEST_F(ToolCommandsTest, DebugOpensTheMonitor)
{
    Start(3);
    ExpectCancelled(kDebugMonitor);
    ASSERT_TRUE(frame->ChooseMenuCommand(res::cmd::Debug));
    EXPECT_EQ(DialogsShown(), (std::vector<unsigned>{kDebugMonitor}));
}

// Tool > Export EXCEL (menu and toolbar) is the view's: the export asks for the
// workbook's name; cancelled, nothing more happens.
TEST_F(ToolCommandsTest, ExportExcelAsksForTheWorkbooksName)
{
    Start(2);
    host.ExpectSaveFile().Filter("Excel File(*.xlsx)|*.xlsx||").DefaultExt("").Cancel();
    ASSERT_TRUE(frame->ChooseMenuCommand(res::cmd::ExportExcel));
    host.ExpectSaveFile().Cancel();
    Route(res::cmd::ExportExcel);
    EXPECT_TRUE(host.MessageTexts().empty());
    EXPECT_TRUE(DialogsShown().empty());
}

// The command, the family and the dialogs opened in order (each cancelled, a search
// ended with Login), with remote configuration allowed.
struct TransferCase {
    unsigned command;
    int family;
    std::vector<unsigned> dialogs;
};
class TransferCommand : public ToolCommandsTest, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(TransferCommand, OpensTheDialogsOfTheFamily)
{
    Start(GetParam().family);
    // A new project is complete enough for the serial download to open.
    for (unsigned id : GetParam().dialogs) {
        if (id == kSearch)
            ExpectSearchLogin();
        else
            ExpectCancelled(id);
    }
    Route(GetParam().command);
    EXPECT_EQ(DialogsShown(), GetParam().dialogs);
    EXPECT_TRUE(host.MessageTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    ByFamily, TransferCommand,
    ::testing::Values(TransferCase{res::cmd::Upload, 2, {kSerialUpload}},
                      TransferCase{res::cmd::Upload, 0, {kSerialUpload}},
                      TransferCase{res::cmd::Upload, 4, {kSearch, kEthernetUpload}},
                      TransferCase{res::cmd::Download, 2, {kSerialDownload}},
                      TransferCase{res::cmd::Download, 4, {kSearch, kEthernetDownload}}));

TEST_F(ToolCommandsTest, CancelledSearchOpensNothingFurtherAndShowsNoMessage)
{
    Start(4);
    for (unsigned command : {res::cmd::Upload, res::cmd::Download}) {
        ExpectCancelled(kSearch);
        Route(command);
    }
    g_bRemoteCfgAllowed = false;  // a forbidding gateway is not told of without a search
    ExpectCancelled(kSearch);
    Route(res::cmd::Download);
    EXPECT_EQ(DialogsShown(), (std::vector<unsigned>{kSearch, kSearch, kSearch}));
    EXPECT_TRUE(host.MessageTexts().empty());
}

TEST_F(ToolCommandsTest, EthernetDownloadToAForbiddingGatewayShowsString286)
{
    Start(4);
    g_bRemoteCfgAllowed = false;
    ExpectSearchLogin();
    host.ExpectMessageBox(kNoRemote).Buttons(ui::MB_OK);
    Route(res::cmd::Download);
    EXPECT_EQ(g_strNoRemoteMsg, kNoRemote);
    EXPECT_EQ(DialogsShown(), (std::vector<unsigned>{kSearch}));
}

// A search that finds a forbidding gateway refuses every later Download, serial ones
// too, until a search finds one that allows it; Upload goes on.
TEST_F(ToolCommandsTest, ForbiddingGatewayFoundBeforeASerialDownloadRefusesIt)
{
    Start(4);
    SearchReply reply;
    reply.ip = {127, 0, 0, 1};
    reply.remoteConfig = 0;
    const auto datagram = MakeSearchReply(reply);
    gateway.AnswerSearch({{testsupport::SimulatedEthernetGateway::Bytes(datagram.begin(), datagram.end())}});
    host.ExpectDialog(kSearch).Then([&](ui::Dialog& d) {
        // The reply may come after the receive time-out of a tick; a later tick takes it.
        for (int tick = 0; tick < 5 && d.GetReportList(2001).GetItemCount() == 0; ++tick)
            host.FireTimers();
        ASSERT_EQ(d.GetReportList(2001).GetItemCount(), 1);
        ASSERT_TRUE(d.GetReportList(2001).PersonClick(0, 2));
        d.Click(ui::IDOK);
    });
    ExpectCancelled(kEthernetUpload);
    Route(res::cmd::Upload);
    EXPECT_FALSE(g_bRemoteCfgAllowed);

    SetFamily(2);  // a project of family 2
    host.ExpectMessageBox(kNoRemote).Buttons(ui::MB_OK);
    Route(res::cmd::Download);
    ExpectCancelled(kSerialUpload);
    Route(res::cmd::Upload);
    EXPECT_EQ(DialogsShown(), (std::vector<unsigned>{kSearch, kEthernetUpload, kSerialUpload}));
}

TEST_F(ToolCommandsTest, ConflictDetectionReleasesTheFunctionListAfterwards)
{
    Start(2);
    CONFIG& c = view->m_config[0];
    c.nodes[0] = {"1", "Node -1"};
    c.nNodes = 1;
    c.commands[0].nodeIndex = 1;
    c.commands[0].functionCode = "3";
    c.nCommands = 1;
    host.ExpectDialog(kConflictDetection).Then([](ui::Dialog& d) {
        EXPECT_FALSE(g_pCmdFunc.empty());
        d.EndDialog(ui::IDCANCEL);  // the close box
    });
    Route(res::cmd::ConflictDetection);
    EXPECT_TRUE(g_pCmdFunc.empty());
    EXPECT_EQ(g_pCmdFunc.capacity(), 0u);
}

// Add Command (menu and context menu) on a node of subnet 1: the frame editor of a
// new user-defined command for family 2 in "User Config", else the command picker.
struct AddCase {
    unsigned command;
    int family;
    bool userConfig;
    unsigned dialog;
};
class AddCommand : public ToolCommandsTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddCommand, ChoosesAUserDefinedCommandOrThePicker)
{
    Start(2);
    CONFIG& c = view->m_config[0];
    if (GetParam().userConfig)
        c.protocol = view->m_strUserConfig;
    c.nodes[0] = {"5", "Node -5"};
    c.nNodes = 1;
    view->FillTree();
    const ui::HTREEITEM subnet = view->m_hSubnetItem[0];
    ASSERT_NE(subnet, ui::TVI_NULL);
    view->m_tree->SelectItem(view->m_tree->Children(subnet).at(0));
    ASSERT_EQ(g_nCurSubnet, 0);
    g_nFieldbusType = GetParam().family;  // the same tree under another family

    ExpectCancelled(GetParam().dialog);
    Route(GetParam().command);
    const bool added = GetParam().dialog == kFrameEditor;
    EXPECT_EQ(c.nCommands, added ? 1 : 0);
    if (added) {
        EXPECT_EQ(c.commands[0].functionCode, "101");
    }
}

INSTANTIATE_TEST_SUITE_P(
    ByFamilyAndProtocol, AddCommand,
    ::testing::Values(AddCase{res::cmd::AddCommand, 2, true, kFrameEditor},
                      AddCase{res::cmd::TreeAddCommand, 2, true, kFrameEditor},
                      AddCase{res::cmd::AddCommand, 2, false, kCommandPicker},
                      AddCase{res::cmd::TreeAddCommand, 2, false, kCommandPicker},
                      AddCase{res::cmd::AddCommand, 0, true, kCommandPicker},
                      AddCase{res::cmd::AddCommand, 4, false, kCommandPicker}));

// Add Command goes to the node the user picked last: a context menu dismissed on one
// node is forgotten once another node is selected, while the menu's own Add Command
// acts on its right-clicked node.
struct PickedNodeCase {
    const char* name;
    bool userConfig;
    bool fromMenu;  // the popup's Add Command on node 1; else the toolbar after selecting node 2
    int node;       // the node that gets the command
};
class AddCommandToPickedNode : public ToolCommandsTest, public ::testing::WithParamInterface<PickedNodeCase> {};

TEST_P(AddCommandToPickedNode, TheCommandGoesToThatNode)
{
    const PickedNodeCase& p = GetParam();
    Start(2);
    CONFIG& c = view->m_config[0];
    if (p.userConfig)
        c.protocol = view->m_strUserConfig;
    c.nodes[0] = {"5", "Node -5"};
    c.nodes[1] = {"6", "Node -6"};
    c.nNodes = 2;
    view->FillTree();
    ui::TreeCtrl& tree = *view->m_tree;
    const auto nodes = tree.Children(view->m_hSubnetItem[0]);

    // The frame editor of a new user-defined command, or the picker's function 3.
    auto expectAdding = [&] {
        if (p.userConfig)
            ExpectCancelled(kFrameEditor);
        else
            host.ExpectDialog(kCommandPicker).Then([](ui::Dialog& d) {
                d.GetListBox(editor::CDIns::IDC_LIST).PersonDoubleClick(2);
            });
    };
    if (p.fromMenu) {
        ASSERT_TRUE(tree.PersonClick(nodes[1]));
        host.ExpectPopupMenu().Choose(res::cmd::TreeAddCommand);
        expectAdding();
        ASSERT_TRUE(tree.PersonRightClick(nodes[0]));
    } else {
        host.ExpectPopupMenu().Choose(0);  // dismissed
        ASSERT_TRUE(tree.PersonRightClick(nodes[0]));
        ASSERT_TRUE(tree.PersonClick(nodes[1]));
        expectAdding();
        ASSERT_TRUE(frame->ClickToolbarButton(res::cmd::AddCommand));
    }
    ASSERT_EQ(c.nCommands, 1);
    EXPECT_EQ(c.commands[0].nodeIndex, p.node);
    EXPECT_EQ(c.commands[0].slaveAddress, c.nodes[p.node - 1].address);
    EXPECT_EQ(tree.Children(nodes[p.node - 1]).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, AddCommandToPickedNode,
                         ::testing::Values(PickedNodeCase{"ToolbarModbus", false, false, 2},
                                           PickedNodeCase{"ToolbarUserConfig", true, false, 2},
                                           PickedNodeCase{"MenuModbus", false, true, 1},
                                           PickedNodeCase{"MenuUserConfig", true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
