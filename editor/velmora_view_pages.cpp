// The page of the selected tree item in the property grid.
#include "editor/logic/property_pages.h"
#include "editor/velmora_view.h"
#include "platform/ui/grid_ctrl.h"
#include "project/runtime_state.h"

namespace editor {

using namespace platform::ui;

PageContext CVelmoraView::PageContextNow() const
{
    PageContext ctx;
    ctx.family = g_nFieldbusType;
    ctx.interfaceVariant = g_bInterfaceVariant;
    ctx.dataFilterMode = g_bDataFilterMode;
    return ctx;
}

void CVelmoraView::ShowPage(const PropertyPage& page)
{
    m_bCanAddNode = page.flags.addNode;
    m_bCanAddCmd = page.flags.addCmd;
    m_bCanDeleteNode = page.flags.deleteNode;
    m_bCanDeleteCmd = page.flags.deleteCmd;
    if (page.pulseOutput)
        m_bPulseOutput = *page.pulseOutput;

    UpdateData(true);
    m_grid->Clear();
    for (std::size_t r = 0; r < page.rows.size(); ++r) {
        const PageRow& row = page.rows[r];
        const long at = static_cast<long>(r);
        m_grid->SetTextMatrix(at, 0, row.label);
        m_grid->SetTextMatrix(at, 1, row.value);
        if (row.colour != m_grid->CellBackColor(at, 1)) {
            m_grid->SetRow(at);
            m_grid->SetCol(1);
            m_grid->SetCellBackColor(row.colour);
        }
    }
    UpdateData(false);
}

void CVelmoraView::OnSelchangedTree()
{
    if (!AttachControls())
        return;
    // A context menu dismissed on another item no longer names the item the editing
    // commands act on; a right click selects first and remembers its item after this.
    m_hMenuItem = TVI_NULL;
    const ItemInfo info = ClassifyItem(m_tree->GetSelectedItem());
    int s = 0;
    if (info.subnet >= 0) {
        g_nCurSubnet = info.subnet;
        s = info.subnet;
    }
    m_bBusItemSelected = info.busSide;
    SetItemText(IDC_HELP_TEXT, "");
    m_grid->SetColAlignment(1, kGridAlignLeftCenter);

    const PageContext ctx = PageContextNow();
    switch (info.kind) {
    case TreeItemKind::Fieldbus:
        ShowPage(FieldbusPage(*this, ctx, m_fieldbus, m_config[0]));
        break;
    case TreeItemKind::Subnet:
        ShowPage(SubnetPage(*this, ctx, m_config[s]));
        break;
    case TreeItemKind::Node:
        m_nCurNode = static_cast<int>(info.data);
        ShowPage(NodePage(*this, m_config[s], info.data));
        break;
    case TreeItemKind::Command:
        m_nCurCmd = static_cast<int>(info.data);
        ShowPage(CommandPage(*this, ctx, m_config[s], info.data, g_nCmdNumberState));
        break;
    case TreeItemKind::None:
        break;
    }
}

}  // namespace editor
