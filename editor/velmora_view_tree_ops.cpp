// Editing the project tree: its context menu, adding and deleting nodes, adding
// Modbus commands and deleting commands, copying and pasting a node. The tables of the
// records change through editor/logic/node_ops; here the tree follows them, so that
// node item n and command item k always name entries n and k of their subnet.
#include "editor/logic/node_ops.h"
#include "editor/logic/tree_rules.h"
#include "editor/velmora_view.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/host.h"
#include "platform/ui/message_box.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

namespace editor {

using namespace platform::ui;

namespace {

constexpr unsigned kTreeMenu = 142;
constexpr unsigned kIdCommandOverflow = 381;  // "The  command number overflowed! "
constexpr unsigned kIdNodeOverflow = 445;     // "The number of nodes overflow!"

// The subnet that one text names when it is a subnet label, else -1.
int SubnetOfLabel(const ViewLabels& labels, const CString& text)
{
    return ClassifyTreeItem(labels, text, {}, {}).subnet;
}

}  // namespace

HTREEITEM CVelmoraView::TakeMenuItem()
{
    const HTREEITEM item = m_hMenuItem;
    m_hMenuItem = TVI_NULL;
    // Handles are never reused, so a deleted item is simply no longer in the tree.
    return m_tree->Exists(item) ? item : m_tree->GetSelectedItem();
}

// ---------------------------------------------------------------------------------
// The context menu.

void CVelmoraView::OnRclickTree()
{
    if (!AttachControls())
        return;
    // 1. The item under the pointer becomes the selection (its page shows at once).
    m_tree->SelectItem(m_tree->ItemAtCursor());

    // 3. The menu's item: the selection (the tree shows no drop highlight).
    const HTREEITEM item = m_tree->GetSelectedItem();
    m_hMenuItem = item;
    const HTREEITEM parent = m_tree->GetParentItem(item);
    const HTREEITEM grandparent = m_tree->GetParentItem(parent);
    const CString t0 = m_tree->GetItemText(item);
    const CString t1 = m_tree->GetItemText(parent);
    const CString t2 = m_tree->GetItemText(grandparent);

    // 5. Outside the subnets no menu opens and the flags stay as the selection set them.
    const TreeItemClass c = ClassifyTreeItem(*this, t0, t1, t2);
    if (c.subnet < 0)
        return;

    // 6. Only a Modbus master subnet, or one in general mode in family 2, is edited here.
    const CONFIG& config = m_config[c.subnet];
    const bool userConfig = g_nFieldbusType == 2 && config.protocol == m_strUserConfig;
    if (config.protocol != m_strModbusMaster && !userConfig) {
        m_bCanAddNode = m_bCanDeleteNode = m_bCanAddCmd = m_bCanDeleteCmd = false;
        return;
    }

    // 7. The flags of the item's kind; the first test that holds decides.
    const bool receivingOnly = userConfig && config.general.commMode == m_strReceivingOnlyMode;
    const bool subnetItem = SubnetOfLabel(*this, t0) >= 0;
    const bool nodeItem = !subnetItem && SubnetOfLabel(*this, t1) >= 0;
    const bool commandItem = !subnetItem && !nodeItem && SubnetOfLabel(*this, t2) >= 0;
    m_bCanAddNode = (subnetItem && !receivingOnly) || nodeItem;
    m_bCanAddCmd = nodeItem;
    m_bCanDeleteNode = nodeItem;
    m_bCanDeleteCmd = commandItem;

    // 4, 8. The popup opens at the pointer, or beside the selected item when the menu
    // key asked for it. It belongs to the main window: the update handlers enable its
    // items, and the chosen command is routed the view first, then the main window.
    const Point at = m_tree->KeyboardMenuPoint().value_or(GetHost().CursorPos());
    if (FrameWindow* frame = GetParentFrame())
        frame->TrackPopupMenu(kTreeMenu, 0, at);
}

// ---------------------------------------------------------------------------------
// Adding and deleting nodes.

void CVelmoraView::OnEditAddNode() { OnMenuAddNode(); }

void CVelmoraView::OnEditDeleteNode() { OnMenuDeleteNode(); }

void CVelmoraView::OnMenuAddNode() { AddNodeToSelectedSubnet(); }

bool CVelmoraView::AddNodeToSelectedSubnet()
{
    if (!AttachControls())
        return false;
    // The subnet item or one of its nodes: the grandparent is not looked at.
    const HTREEITEM selected = m_tree->GetSelectedItem();
    const int s = ClassifyTreeItem(*this, m_tree->GetItemText(selected),
                                   m_tree->GetItemText(m_tree->GetParentItem(selected)), {})
                      .subnet;
    if (s < 0 || !m_tree->Exists(m_hSubnetItem[s]))
        return false;
    const int n = AppendNode(m_config[s], m_strNewNode);
    if (n == 0) {
        AfxMessageBox(kIdNodeOverflow);
        return false;
    }
    const HTREEITEM nodeItem = m_tree->InsertItem(m_config[s].nodes[n - 1].name, m_hSubnetItem[s], TVI_LAST);
    m_tree->SetItemData(nodeItem, static_cast<std::uint32_t>(n));
    m_tree->Expand(selected, TreeExpand::Expand);
    g_bModified = true;
    return true;
}

void CVelmoraView::OnMenuDeleteNode()
{
    if (!AttachControls())
        return;
    const HTREEITEM nodeItem = m_tree->GetSelectedItem();
    const HTREEITEM subnetItem = m_tree->GetParentItem(nodeItem);
    const int s = SubnetOfLabel(*this, m_tree->GetItemText(subnetItem));
    if (s < 0)
        return;
    const int n = static_cast<int>(m_tree->GetItemData(nodeItem));
    m_nCurNode = n;
    const std::optional<std::vector<int>> removed = RemoveNode(m_config[s], n);
    if (!removed)
        return;
    const std::vector<int>& renumbered = *removed;

    // The items follow the tables before the node's item goes: deleting it may move
    // the selection, and the page then shown must read the renumbered records.
    std::vector<HTREEITEM> stale;
    for (HTREEITEM node : m_tree->Children(subnetItem)) {
        if (node == nodeItem)
            continue;
        for (HTREEITEM command : m_tree->Children(node)) {
            const std::uint32_t k = m_tree->GetItemData(command);
            const int now = k >= 1 && k <= renumbered.size() ? renumbered[k - 1] : 0;
            if (now > 0)
                m_tree->SetItemData(command, static_cast<std::uint32_t>(now));
            else
                stale.push_back(command);  // named no command of its node
        }
        const std::uint32_t number = m_tree->GetItemData(node);
        if (static_cast<int>(number) > n)
            m_tree->SetItemData(node, number - 1);
    }
    for (HTREEITEM command : stale)
        m_tree->DeleteItem(command);
    m_tree->DeleteItem(nodeItem);
    g_bModified = true;
}

// ---------------------------------------------------------------------------------
// Adding Modbus commands and deleting commands.

bool CVelmoraView::AddModbusCommand(int row)
{
    if (!AttachControls())
        return true;
    const HTREEITEM nodeItem = TakeMenuItem();
    const int s = SubnetOfLabel(*this, m_tree->GetItemText(m_tree->GetParentItem(nodeItem)));
    const std::optional<PickerFunction> function = PickerRowFunction(row);
    if (s < 0 || !function)
        return true;
    const int n = static_cast<int>(m_tree->GetItemData(nodeItem));
    m_nCurNode = n;
    const CString& swap = g_nFieldbusType == 3 || g_bDataFilterMode ? m_strFullWord : m_strNonExchange;
    const CommandAddition added = AppendModbusCommand(m_config[s], n, *function, swap, *this);
    if (added.result == TableEdit::Full) {
        AfxMessageBox(kIdCommandOverflow);
        return false;
    }
    if (added.result != TableEdit::Added)
        return true;
    const HTREEITEM commandItem =
        m_tree->InsertItem(res::LoadString(kPickerFirstString + static_cast<unsigned>(row)), nodeItem, TVI_LAST);
    m_tree->SetItemData(commandItem, static_cast<std::uint32_t>(added.command));
    m_tree->Expand(nodeItem, TreeExpand::Expand);
    return true;
}

void CVelmoraView::OnEditDeleteCommand()
{
    if (AttachControls())
        DeleteCommandItem(m_tree->GetSelectedItem());
}

void CVelmoraView::OnMenuDeleteCommand()
{
    if (AttachControls())
        DeleteCommandItem(TakeMenuItem());
}

void CVelmoraView::DeleteCommandItem(HTREEITEM item)
{
    const HTREEITEM nodeItem = m_tree->GetParentItem(item);
    const HTREEITEM subnetItem = m_tree->GetParentItem(nodeItem);
    const int s = SubnetOfLabel(*this, m_tree->GetItemText(subnetItem));
    if (s < 0 || nodeItem == TVI_NULL)
        return;
    const std::uint32_t k = m_tree->GetItemData(item);
    if (!RemoveCommand(m_config[s], static_cast<int>(k)))
        return;
    // Renumbered before the item goes, as the selection may move onto a later command.
    for (HTREEITEM node : m_tree->Children(subnetItem))
        for (HTREEITEM command : m_tree->Children(node)) {
            const std::uint32_t number = m_tree->GetItemData(command);
            if (command != item && number > k)
                m_tree->SetItemData(command, number - 1);
        }
    m_tree->DeleteItem(item);
    g_bModified = true;
}

// ---------------------------------------------------------------------------------
// Copying and pasting a node.

void CVelmoraView::OnCopyNode()
{
    if (!AttachControls())
        return;
    const HTREEITEM item = m_tree->GetSelectedItem();
    const HTREEITEM parent = m_tree->GetParentItem(item);
    const CString t0 = m_tree->GetItemText(item);
    const CString t1 = m_tree->GetItemText(parent);
    m_nCopySubnet = ClassifyTreeItem(*this, t0, t1, m_tree->GetItemText(m_tree->GetParentItem(parent))).subnet;
    m_nCopyNode = SubnetOfLabel(*this, t1) >= 0 ? NodeLabelNumber(t0) : -1;
    m_bCopyValid = m_nCopyNode > 0 && m_nCopySubnet >= 0;
}

void CVelmoraView::OnPasteNode()
{
    if (!AddNodeToSelectedSubnet())
        return;
    const HTREEITEM selected = m_tree->GetSelectedItem();
    const HTREEITEM parent = m_tree->GetParentItem(selected);
    const int s = ClassifyTreeItem(*this, m_tree->GetItemText(selected), m_tree->GetItemText(parent),
                                   m_tree->GetItemText(m_tree->GetParentItem(parent)))
                      .subnet;
    if (s < 0 || !m_bCopyValid)
        return;
    // The node just added is the last one of the selected node's subnet.
    const std::vector<HTREEITEM>& nodes = m_tree->Children(parent);
    if (nodes.empty())
        return;
    const HTREEITEM nodeItem = nodes.back();
    const int n = static_cast<int>(m_tree->GetItemData(nodeItem));
    if (m_nCopySubnet < 0 || m_nCopySubnet >= kSubnetCount || m_config[m_nCopySubnet].nCommands <= 0)
        return;
    m_nCurNode = n;

    const PasteResult pasted = PasteNodeCommands(m_config, m_nCopySubnet, m_nCopyNode, s, n, *this);
    const bool generalMode = m_config[s].protocol == m_strUserConfig;
    for (int k : pasted.added) {
        const auto text = CommandItemText(*this, m_config[s].commands[k - 1].functionCode, generalMode);
        if (!text)
            continue;
        const HTREEITEM commandItem = m_tree->InsertItem(*text, nodeItem, TVI_LAST);
        m_tree->SetItemData(commandItem, static_cast<std::uint32_t>(k));
        m_tree->Expand(nodeItem, TreeExpand::Expand);
    }
    if (pasted.full)
        AfxMessageBox(kIdCommandOverflow);
}

}  // namespace editor
