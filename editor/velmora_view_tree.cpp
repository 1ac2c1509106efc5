// The project tree of the main view: its roots, its filling from the project, and
// what an item is.
#include "editor/logic/tree_rules.h"
#include "editor/velmora_view.h"
#include "platform/ui/grid_ctrl.h"
#include "project/runtime_state.h"

namespace editor {

using namespace platform::ui;

void CVelmoraView::InitTreeRoots()
{
    const auto roots = TreeRootsFor(g_nFieldbusType, g_nDeviceModel, *this);
    if (!roots || !AttachControls())
        return;
    m_tree->DeleteAllItems();
    m_hFieldbusItem = TVI_NULL;
    m_hSubnetItem.fill(TVI_NULL);
    std::vector<HTREEITEM> handles;
    for (const CString& text : roots->texts)
        handles.push_back(m_tree->InsertItem(text, TVI_ROOT, TVI_LAST));
    if (roots->fieldbus >= 0)
        m_hFieldbusItem = handles[roots->fieldbus];
    for (int s = 0; s < kSubnetCount; ++s)
        if (roots->subnet[s] >= 0)
            m_hSubnetItem[s] = handles[roots->subnet[s]];
    SetGridShape();
}

void CVelmoraView::FillTree()
{
    if (!AttachControls())
        return;
    if (!TreeRootsFor(g_nFieldbusType, g_nDeviceModel, *this)) {
        SetGridShape();
        return;
    }
    InitTreeRoots();
    const SubnetChildren children = ProjectTreeChildren(g_nFieldbusType, g_nDeviceModel, m_config, *this);
    for (int s = 0; s < kSubnetCount; ++s) {
        if (m_hSubnetItem[s] == TVI_NULL)
            continue;
        for (const TreeNodeEntry& node : children[s]) {
            const HTREEITEM nodeItem = m_tree->InsertItem(node.text, m_hSubnetItem[s], TVI_LAST);
            m_tree->SetItemData(nodeItem, node.data);
            for (const TreeCommandEntry& command : node.commands) {
                const HTREEITEM commandItem = m_tree->InsertItem(command.text, nodeItem, TVI_LAST);
                m_tree->SetItemData(commandItem, command.data);
            }
            if (node.expanded)
                m_tree->Expand(nodeItem, TreeExpand::Expand);
        }
    }
}

void CVelmoraView::ShowReplacedProject()
{
    // The question before a change of protocol or communication mode compares with
    // what the subnet holds now, not with a value of the project that was replaced.
    for (int s = 0; s < kSubnetCount; ++s) {
        g_strPrevProtocol[s] = m_config[s].protocol;
        g_strPrevCommMode[s] = m_config[s].general.commMode;
    }
    FillTree();
    if (AttachControls())
        ForgetShownProject();
}

void CVelmoraView::ForgetShownProject()
{
    m_bCanAddNode = false;
    m_bCanAddCmd = false;
    m_bCanDeleteNode = false;
    m_bCanDeleteCmd = false;
    m_grid->Clear();
    SetGridShape();
    SetItemText(IDC_HELP_TEXT, "");
    m_hMenuItem = TVI_NULL;
    m_nCopyNode = -1;
    m_nCopySubnet = -1;
    m_bCopyValid = false;
}

CVelmoraView::ItemInfo CVelmoraView::ClassifyItem(HTREEITEM item) const
{
    ItemInfo info;
    info.item = item;
    if (m_tree == nullptr || !m_tree->Exists(item))
        return info;
    const HTREEITEM parent = m_tree->GetParentItem(item);
    const HTREEITEM grandparent = m_tree->GetParentItem(parent);
    const TreeItemClass c = ClassifyTreeItem(*this, m_tree->GetItemText(item), m_tree->GetItemText(parent),
                                             m_tree->GetItemText(grandparent));
    info.kind = c.kind;
    info.subnet = c.subnet;
    info.busSide = c.busSide;
    info.data = m_tree->GetItemData(item);
    return info;
}

}  // namespace editor
