// A value still open in the grid's edit box or list when a command reads or replaces
// the project (saving, closing, New, Open, the downloads, the export, Conflict
// Detection): the command finds it stored, exactly as leaving the editor stores it,
// and the editor closed. A value the check refuses leaves the project as stored, and
// the command goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/save_changes_dialog.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/grid_ctrl.h"
#include "platform/ui/message_box.h"
#include "platform/ui/tree_ctrl.h"
#include "res/menu_182.h"
#include "tests/app/program_fixture.h"

namespace {

using namespace programtest;
namespace fs = std::filesystem;

enum class Editor { Edit, List };

class OpenEditorTest : public ToolCommandsTest {
public:
    // The edit of subnet 1's Response Timeout with "777" typed, or the list of scan
    // types of a command just opened (its first entry selected, which leaving it
    // stores), left open.
    void LeaveOpen(Editor editor)
    {
        m_editor = editor;
        CONFIG& c = view->m_config[0];
        c.nodes[0] = {"1", "Node -1"};
        c.nNodes = 1;
        c.commands[0].nodeIndex = 1;
        c.commands[0].slaveAddress = "1";
        c.commands[0].functionCode = "3";
        c.commands[0].startAddress = "0";
        c.commands[0].count = "1";
        c.commands[0].mapAddress = "0";
        c.commands[0].mapBit = "0";
        c.commands[0].byteCount = "2";
        c.commands[0].scanType = view->m_strSlowScan;
        c.nCommands = 1;
        view->FillTree();
        ui::TreeCtrl& tree = *view->m_tree;
        if (editor == Editor::Edit) {
            ASSERT_TRUE(tree.PersonClick(view->m_hSubnetItem[0]));
            ASSERT_TRUE(view->m_grid->PersonClick(7, 1));
            ASSERT_TRUE(view->m_edit->PersonType("777"));
            ASSERT_TRUE(view->m_edit->HasFocus());
            m_value = "777";
        } else {
            const ui::HTREEITEM node = tree.GetChildItem(view->m_hSubnetItem[0]);
            tree.Expand(node, ui::TreeExpand::Expand);
            ASSERT_TRUE(tree.PersonClick(tree.GetChildItem(node)));
            ASSERT_TRUE(view->m_grid->PersonClick(9, 1));
            ASSERT_TRUE(view->m_combo->HasFocus());
            m_value = view->m_combo->GetLBText(view->m_combo->GetCurSel());
            ASSERT_NE(m_value, Stored());
        }
        g_bModified = false;
    }
    // What the editor left open shows, and what its field holds.
    std::string Value() const { return m_value; }
    std::string Stored() const
    {
        const CONFIG& c = view->m_config[0];
        return m_editor == Editor::Edit ? c.master.respTimeout : c.commands[0].scanType;
    }
    void ExpectStored() const { EXPECT_EQ(Stored(), Value()); }
    // The saved file holds the text (length byte, then the text).
    bool FileHolds(const fs::path& path, const std::string& text) const
    {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return bytes.find(static_cast<char>(text.size()) + text) != std::string::npos;
    }
    fs::path File() const { return tempSettings.Dir() / "plant.chg"; }

private:
    Editor m_editor = Editor::Edit;
    std::string m_value;
};

// What a command opens first, scripted so that it looks at the project when it reads
// it; and whether the command ends with the project saved.
struct CommandCase {
    const char* name;
    unsigned command;  // 0: the main window's close box
    int family;
    std::function<void(OpenEditorTest&)> script;
    bool saves;
};

class CommandWithAnOpenEditor : public OpenEditorTest,
                                public ::testing::WithParamInterface<std::tuple<CommandCase, Editor>> {};

TEST_P(CommandWithAnOpenEditor, FindsTheValueStoredAndTheEditorClosed)
{
    const auto& [c, editor] = GetParam();
    Start(c.family);
    g_bRemoteCfgAllowed = true;
    LeaveOpen(editor);
    c.script(*this);
    if (c.command == 0)
        frame->CloseBox();
    else
        Route(c.command);

    EXPECT_EQ(Stored(), Value());
    EXPECT_FALSE(view->m_edit->IsVisible());
    EXPECT_FALSE(view->m_combo->IsVisible());
    if (c.saves) {
        EXPECT_TRUE(FileHolds(File(), Value()));
        EXPECT_FALSE(g_bModified);
    } else {
        EXPECT_TRUE(g_bModified);
    }
}

const auto kSaveTo = [](OpenEditorTest& t) { t.host.ExpectSaveFile().Answer(t.File().string()); };
const auto kCloseWithYes = [](OpenEditorTest& t) {
    t.host.ExpectDialog(CDSave::IDD).Then([](ui::Dialog& d) { d.Click(CDSave::kYesButton); });
    kSaveTo(t);
};
// The dialog opens when the project is read: the value is there already.
const auto kReadInDialog = [](unsigned dialog) {
    return [dialog](OpenEditorTest& t) {
        t.host.ExpectDialog(dialog).Then([&t](ui::Dialog& d) {
            t.ExpectStored();
            d.EndDialog(ui::IDCANCEL);
        });
    };
};

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandWithAnOpenEditor,
    ::testing::Combine(
        ::testing::Values(
            CommandCase{"Save", res::cmd::FileSave, 2, kSaveTo, true},
            CommandCase{"SaveAs", res::cmd::FileSaveAs, 2, kSaveTo, true},
            CommandCase{"CloseBox", 0, 2, kCloseWithYes, true},
            CommandCase{"Exit", res::cmd::AppExit, 2, kCloseWithYes, true},
            CommandCase{"New", res::cmd::FileNew, 2,
                        [](OpenEditorTest& t) {
                            t.host.ExpectMessageBox("To re create a project?").Answer(ui::IDCANCEL);
                        },
                        false},
            CommandCase{"Open", res::cmd::FileOpen, 2,
                        [](OpenEditorTest& t) { t.host.ExpectOpenFile().Cancel(); }, false},
            CommandCase{"SerialDownload", res::cmd::Download, 2, kReadInDialog(kSerialDownload), false},
            CommandCase{"TcpDownload", res::cmd::Download, 4,
                        [](OpenEditorTest& t) {
                            t.ExpectSearchLogin();
                            kReadInDialog(kEthernetDownload)(t);
                        },
                        false},
            CommandCase{"ExportExcel", res::cmd::ExportExcel, 2,
                        [](OpenEditorTest& t) {
                            t.host.ExpectSaveFile().Inspect([&t](const auto&) { t.ExpectStored(); }).Cancel();
                        },
                        false},
            CommandCase{"ConflictDetection", res::cmd::ConflictDetection, 2, kReadInDialog(kConflictDetection),
                        false}),
        ::testing::Values(Editor::Edit, Editor::List)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == Editor::Edit ? "Edit" : "List");
    });

// A node address that another node has: leaving the box shows the message and keeps
// the stored address; Save then writes the project as stored.
TEST_F(OpenEditorTest, ARefusedValueGivesItsMessageAndTheCommandGoesOn)
{
    Start(2);
    CONFIG& c = view->m_config[0];
    c.nodes[0] = {"1", "Node -1"};
    c.nodes[1] = {"2", "Node -2"};
    c.nNodes = 2;
    view->FillTree();
    ASSERT_TRUE(view->m_tree->PersonClick(view->m_tree->Children(view->m_hSubnetItem[0]).at(1)));
    ASSERT_TRUE(view->m_grid->PersonClick(0, 1));
    ASSERT_TRUE(view->m_edit->PersonType("1"));

    host.ExpectMessageBox("Node name can not be repeated!").Answer(ui::IDOK);
    host.ExpectSaveFile().Answer(File().string());
    Route(res::cmd::FileSave);
    EXPECT_EQ(c.nodes[1].address, "2");
    EXPECT_FALSE(view->m_edit->IsVisible());
    EXPECT_TRUE(FileHolds(File(), "Node -2"));
    EXPECT_FALSE(g_bModified);
}

}  // namespace
