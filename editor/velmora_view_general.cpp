// User-defined frame commands of a subnet in general mode: Add Command on a node adds
// one and opens the frame editor on its new frame; a double click on a command's item
// opens the editor on its stored frame. The editor works on g_InsFrame and stores it
// back only when it was closed with OK.
#include <algorithm>

#include "editor/logic/general_commands.h"
#include "editor/user_frame_editor_dialog.h"
#include "editor/velmora_view.h"
#include "platform/ui/grid_ctrl.h"
#include "platform/ui/message_box.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

namespace editor {

using namespace platform::ui;

namespace {
constexpr unsigned kIdCommandOverflow = 381;  // "The  command number overflowed! "
constexpr unsigned kIdNewCommand = 382;       // "The new command"
}  // namespace

void CVelmoraView::AddGeneralCommand()
{
    if (!AttachControls())
        return;
    const HTREEITEM nodeItem = TakeMenuItem();
    const ItemInfo info = ClassifyItem(nodeItem);
    if (info.kind != TreeItemKind::Node || info.subnet < 0 || info.busSide)
        return;
    const int s = info.subnet;
    const int n = static_cast<int>(info.data);
    m_nCurNode = n;

    CONFIG& config = m_config[static_cast<std::size_t>(s)];
    const GeneralCommandAddition added = AppendGeneralCommand(config, n, *this);
    if (added.result == TableEdit::Full) {
        AfxMessageBox(kIdCommandOverflow);
        return;
    }
    if (added.result != TableEdit::Added)
        return;
    // A new command is a change of the project, as a new Modbus command is.
    g_bModified = true;

    const HTREEITEM commandItem = m_tree->InsertItem(res::LoadString(kIdNewCommand), nodeItem, TVI_LAST);
    m_tree->SetItemData(commandItem, static_cast<std::uint32_t>(added.command));
    g_nCmdNumberState = 1;
    m_tree->Expand(nodeItem, TreeExpand::Expand);

    const CString& address = config.nodes[static_cast<std::size_t>(n - 1)].address;
    EditCommandFrame(s, added.command, FrameEditorCaption(address, added.frameNumber));
}

void CVelmoraView::OnDblclkTree()
{
    if (!AttachControls())
        return;
    if (g_nFieldbusType != 2 || g_nCurSubnet < 0 || g_nCurSubnet >= kSubnetCount ||
        m_config[static_cast<std::size_t>(g_nCurSubnet)].protocol != m_strUserConfig)
        return;

    // The item under the pointer becomes the selection (none: no selection).
    m_tree->SelectItem(m_tree->ItemAtCursor());
    const ItemInfo info = ClassifyItem(m_tree->GetSelectedItem());
    if (info.subnet >= 0)
        g_nCurSubnet = info.subnet;
    if (info.kind != TreeItemKind::Command || info.busSide)
        return;

    m_nCurCmd = static_cast<int>(info.data);
    m_bCanAddNode = false;
    m_bCanAddCmd = false;
    m_bCanDeleteNode = false;
    m_bCanDeleteCmd = true;

    const CONFIG& config = m_config[static_cast<std::size_t>(g_nCurSubnet)];
    // The item's number names an entry of the table only while it is in use.
    if (m_nCurCmd < 1 || m_nCurCmd > std::min(config.nCommands, kMaxCommands))
        return;
    const INSTRUCTION& command = config.commands[static_cast<std::size_t>(m_nCurCmd - 1)];
    const long number = FrameNumberOf(command);

    UpdateData(true);
    m_grid->Clear();
    m_grid->SetTextMatrix(0, 0, m_strCommandNo);
    m_grid->SetTextMatrix(0, 1, std::to_string(number));
    UpdateData(false);

    EditCommandFrame(g_nCurSubnet, m_nCurCmd, FrameEditorCaption(command.slaveAddress, number));
}

void CVelmoraView::EditCommandFrame(int s, int k, const CString& caption)
{
    INSTRUCTION& command = m_config[static_cast<std::size_t>(s)].commands[static_cast<std::size_t>(k - 1)];
    g_strFrameCaption = caption;
    g_InsFrame = command.frame;
    CInsConfig editor;
    editor.DoModal();
    if (!g_bInsConfigOK)
        return;
    if (command.frame != g_InsFrame)
        g_bModified = true;
    command.frame = g_InsFrame;
}

}  // namespace editor
