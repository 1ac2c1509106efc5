// The in-place editors of the property grid: a click on a value cell lays the
// drop-down list or the edit over it; a choice in the list, and the list's loss of
// focus, store the chosen value, and a change of a subnet's protocol or
// communication mode lays the subnet's page and tree out anew. Typed values are
// checked in velmora_view_typed_values.cpp.
#include "editor/logic/choice_lists.h"
#include "editor/logic/property_pages.h"
#include "editor/logic/tree_rules.h"
#include "editor/velmora_view.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/grid_ctrl.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

namespace editor {

using namespace platform::ui;

namespace {

constexpr unsigned kIdChangeProtocolQuestion = 484;
constexpr unsigned kIdWarning = 485;
constexpr long kValueCol = 1;
constexpr int kEditorRightMargin = 14;  // pixels of the cell left uncovered on the right

// Who lays a subnet out: the loss of focus shows the stored protocol again, a choice
// in the list the chosen one; the two differ in a few rows and in the flags.
enum class Layout { AfterKillFocus, AfterChoice };

bool ControlsReady(const CVelmoraView& v)
{
    return v.m_tree && v.m_grid && v.m_combo && v.m_edit;
}

// The value column of the grid, as the editors write it.
class ValueColumn {
public:
    explicit ValueColumn(CMSFlexGrid& grid) : m_grid(grid) {}

    void Show(long row, const CString& text) { m_grid.SetTextMatrix(row, kValueCol, text); }
    void Show(long first, std::initializer_list<CString> texts)
    {
        for (const CString& text : texts)
            Show(first++, text);
    }
    void Blank(long first, long last)
    {
        for (long row = first; row <= last; ++row)
            Show(row, CString());
    }
    void Colour(long row, uint32_t colour)
    {
        m_grid.SetRow(row);
        m_grid.SetCol(kValueCol);
        m_grid.SetCellBackColor(colour);
    }
    void Colour(long first, long last, uint32_t colour)
    {
        for (long row = first; row <= last; ++row)
            Colour(row, colour);
    }
    // Makes (row, col) the current cell and writes its text.
    void Write(long row, long col, const CString& text)
    {
        m_grid.SetRow(row);
        m_grid.SetCol(col);
        m_grid.SetText(text);
    }

private:
    CMSFlexGrid& m_grid;
};

// The place of an editor laid over a grid cell, in the form's dialog units: the cell
// in pixels as the grid draws it (its twips per pixel), one pixel in from its left
// edge, as high as the row and narrower than the column by the margin, moved by the
// grid's own place in the form. The edges are found in the form's pixels and turned
// into dialog units with the base units of the form's font as drawn.
Rect PlaceOverCell(const CMSFlexGrid& grid, long row, long col)
{
    const Window& form = grid.Owner();
    const long tx = grid.TwipsPerPixelX();
    const long ty = grid.TwipsPerPixelY();
    const Rect& gridPlace = grid.Position();
    const long left = form.DialogUnitsToPixelsX(gridPlace.x) + grid.GetColPos(col) / tx + 1;
    const long top = form.DialogUnitsToPixelsY(gridPlace.y) + grid.GetRowPos(row) / ty;
    const long right = left + grid.GetColWidth(col) / tx - kEditorRightMargin;
    const long bottom = top + grid.GetRowHeight(row) / ty;
    const int x = form.PixelsToDialogUnitsX(left);
    const int y = form.PixelsToDialogUnitsY(top);
    return {x, y, form.PixelsToDialogUnitsX(right) - x, form.PixelsToDialogUnitsY(bottom) - y};
}

uint32_t WhiteIf(bool white)
{
    return white ? kCellWhite : kCellGrey;
}

EditorContext EditorContextOf(const CVelmoraView& v)
{
    EditorContext ctx;
    ctx.family = g_nFieldbusType;
    ctx.interfaceVariant = g_bInterfaceVariant;
    ctx.dataFilterMode = g_bDataFilterMode;
    ctx.pulseOutput = v.m_bPulseOutput;
    return ctx;
}

bool GeneralMode(const CVelmoraView& v, const CONFIG& c)
{
    return g_nFieldbusType == 2 && c.protocol == v.m_strUserConfig;
}

// The block of a subnet's record that its protocol uses, as a set of pointers to the
// line settings shared by every block; empty for a protocol of none of the labels.
struct LineFields {
    CString* baud = nullptr;
    CString* dataBits = nullptr;
    CString* parity = nullptr;
    CString* stopBits = nullptr;
};

LineFields LineFieldsOf(const CVelmoraView& v, CONFIG& c)
{
    auto of = [](auto& block) { return LineFields{&block.baud, &block.dataBits, &block.parity, &block.stopBits}; };
    if (c.protocol == v.m_strModbusMaster)
        return of(c.master);
    if (c.protocol == v.m_strModbusSlave)
        return of(c.slave);
    if (c.protocol == v.m_strDefineProtocol)
        return of(c.define);
    if (c.protocol == v.m_strUserConfig && (g_nFieldbusType == 2 || g_nFieldbusType == 3))
        return of(c.general);
    return {};
}

// The rows of a subnet page that follow the general-mode communication mode.
void ShowCommModeRows(const CVelmoraView& v, ValueColumn& grid, const CONFIG& c)
{
    const GENERALPARAM& g = c.general;
    if (g.commMode == v.m_strReceivingOnlyMode) {
        grid.Colour(6, 9, kCellGrey);
        grid.Colour(11, kCellGrey);
        grid.Colour(12, 14, kCellWhite);
        grid.Show(12, {g.commMode, g.frameBreakTime, g.checkMode});
    } else {
        grid.Colour(6, 9, kCellWhite);
        grid.Colour(11, kCellGrey);
        grid.Colour(12, kCellWhite);
        grid.Show(12, g.commMode);
        grid.Colour(13, 14, kCellGrey);
    }
}

void ShowPulseRow(CVelmoraView& v, ValueColumn& grid, const CString& outputMode)
{
    v.m_bPulseOutput = outputMode == v.m_strPulseOutput;
    grid.Colour(10, WhiteIf(v.m_bPulseOutput));
}

void ShowInterfacePair(ValueColumn& grid, const CONFIG& c, uint32_t otherColour)
{
    grid.Show(18, {c.general.interface, OtherInterfaceOf(c.general.interface)});
    grid.Colour(18, kCellWhite);
    grid.Colour(19, otherColour);
}

void SetFlags(CVelmoraView& v, bool addNode)
{
    v.m_bCanAddNode = addNode;
    v.m_bCanAddCmd = false;
    v.m_bCanDeleteNode = false;
    v.m_bCanDeleteCmd = false;
}

// ---------------------------------------------------------------------------------
// The subnet re-layout after a protocol row: the subnet's node and command items, the
// rows of its page, and the command-enabling flags.

void RebuildSubnetItems(CVelmoraView& v, HTREEITEM subnetItem, const CONFIG& c, bool withNodes)
{
    TreeCtrl& tree = *v.m_tree;
    while (tree.ItemHasChildren(subnetItem))
        tree.DeleteItem(tree.GetChildItem(subnetItem));
    if (!withNodes)
        return;
    // The children a project file gives this record (nodes in table order, commands
    // under the node they name); no item is expanded.
    SubnetConfigs one;
    one[0] = c;
    const SubnetChildren children = ProjectTreeChildren(2, 1, one, v);
    for (const TreeNodeEntry& node : children[0]) {
        const HTREEITEM nodeItem = tree.InsertItem(node.text, subnetItem, TVI_LAST);
        tree.SetItemData(nodeItem, node.data);
        for (const TreeCommandEntry& command : node.commands)
            tree.SetItemData(tree.InsertItem(command.text, nodeItem, TVI_LAST), command.data);
    }
}

void RelayoutSubnet(CVelmoraView& v, HTREEITEM subnetItem, CONFIG& c, const CString& p, Layout layout)
{
    const bool family3 = g_nFieldbusType == 3;
    const bool master = p == v.m_strModbusMaster;
    const bool slave = p == v.m_strModbusSlave;
    const bool define = p == v.m_strDefineProtocol;
    const bool general2 = p == v.m_strUserConfig && g_nFieldbusType == 2;
    const bool general3 = p == v.m_strUserConfig && family3;
    if (!(master || slave || define || general2 || general3))
        return;  // a protocol of none of the labels: tree, grid and flags stay

    RebuildSubnetItems(v, subnetItem, c, master || general2);

    const bool afterChoice = layout == Layout::AfterChoice;
    if (afterChoice && (master || general2))
        SetFlags(v, true);
    if (afterChoice && slave)
        SetFlags(v, false);

    ValueColumn grid(*v.m_grid);
    // The rows belong to the page shown; another item's page is left alone.
    const bool gridShown = !v.m_bBusItemSelected && v.m_tree->GetSelectedItem() == subnetItem;
    if (gridShown) {
        if (master) {
            const MASTERPARAM& m = c.master;
            grid.Show(1, {m.baud, m.dataBits, m.parity, m.stopBits, {}, m.transMode, BlankIfUnset(m.respTimeout),
                          BlankIfUnset(m.pollDelay), m.outputMode, BlankIfUnset(m.pulseTime),
                          BlankIfUnset(m.scanRate)});
            grid.Colour(5, kCellGrey);
            if (family3) {
                grid.Blank(12, 17);
                grid.Colour(12, 17, kCellGrey);
                ShowInterfacePair(grid, c, kCellWhite);
            }
            grid.Colour(6, 11, kCellWhite);
            ShowPulseRow(v, grid, m.outputMode);
            grid.Colour(12, 14, kCellGrey);
        } else if (slave) {
            const SLAVEPARAM& sl = c.slave;
            grid.Show(1, {sl.baud, sl.dataBits, sl.parity, sl.stopBits, sl.address, sl.transMode});
            const long lastBlank = afterChoice ? 14 : 11;
            grid.Blank(7, lastBlank);
            grid.Colour(5, 6, kCellWhite);
            grid.Colour(7, lastBlank, kCellGrey);
            if (family3) {
                grid.Blank(12, 17);
                grid.Colour(12, 17, kCellGrey);
                ShowInterfacePair(grid, c, kCellGrey);
            }
        } else if (define) {
            const DEFINEPARAM& d = c.define;
            grid.Show(1, {d.baud, d.dataBits, d.parity, d.stopBits});
            const long lastBlank = afterChoice ? 14 : 11;
            grid.Blank(5, lastBlank);
            grid.Colour(5, lastBlank, kCellGrey);
            SetFlags(v, false);
        } else if (general3) {
            const GENERALPARAM& g = c.general;
            grid.Show(1, {g.baud, g.dataBits, g.parity, g.stopBits});
            grid.Blank(5, 11);
            grid.Show(12, {g.controlMode, g.charTimeout, g.frameLength, g.autoTransmit, g.autoTransmitCycle, g.useCrc,
                           g.interface, OtherInterfaceOf(g.interface)});
            SetFlags(v, false);
            grid.Colour(5, 11, kCellGrey);
            grid.Colour(12, 18, kCellWhite);
            grid.Colour(19, kCellGrey);
            grid.Colour(14, WhiteIf(g.controlMode != v.m_strFrameByCharTimeout));
            grid.Colour(16, WhiteIf(g.autoTransmit != v.m_strTurnDown));
        } else {  // general mode of family 2
            const GENERALPARAM& g = c.general;
            grid.Show(1, {g.baud, g.dataBits, g.parity, g.stopBits, {}, g.transMode, BlankIfUnset(g.respTimeout),
                          BlankIfUnset(g.pollDelay), g.outputMode, BlankIfUnset(g.pulseTime),
                          BlankIfUnset(g.scanRate)});
            grid.Colour(5, kCellGrey);
            grid.Colour(6, 11, kCellWhite);
            ShowPulseRow(v, grid, g.outputMode);
        }
    }
    if (general2) {
        if (gridShown || v.m_bBusItemSelected)
            ShowCommModeRows(v, grid, c);
        if (afterChoice && c.general.commMode == v.m_strReceivingOnlyMode)
            v.m_bCanAddNode = false;
    }
}

// ---------------------------------------------------------------------------------
// Storing a choice.

// Page 1: the fieldbus side (also the Profibus valid length of subnet 0).
void StoreFieldbusChoice(CVelmoraView& v, int row, const CString& chosen)
{
    FIELDBUS& bus = v.m_fieldbus;
    switch (g_nFieldbusType) {
    case 0:
        if (row == 2)
            bus.deviceNetBaud = chosen;
        else if (row == 3)
            bus.inputBytes = chosen;
        else if (row == 4)
            bus.outputBytes = chosen;
        break;
    case 1:
    case 3:
        if (row == 1)
            bus.inputBytes = chosen;
        else if (row == 2)
            bus.outputBytes = chosen;
        else if (row == 3 && v.m_config[0].protocol == v.m_strUserConfig)
            v.m_config[0].general.profibusValidLength = chosen;
        break;
    case 4:
        if (row == 1)
            bus.ipMode = chosen;
        break;
    default: break;
    }
}

// Page 4: the byte swap (or data filter) and the scan type of command d.
void StoreCommandChoice(CONFIG& c, std::uint32_t d, int row, const CString& chosen)
{
    if (d < 1 || d > kMaxCommands)
        return;
    INSTRUCTION& cmd = c.commands[d - 1];
    if (row == 7)
        cmd.swap = chosen;
    else if (row == 9)
        cmd.scanType = chosen;
}

// The field a subnet row's choice goes into; nullptr where the row stores nothing for
// the subnet's protocol and family. Row 12 is the communication mode in general
// mode, the control mode of a family-3 "User Config" subnet, and the communicate
// interface with the interface variant.
CString* SubnetChoiceField(const CVelmoraView& v, CONFIG& c, int row)
{
    const bool family3UserConfig = g_nFieldbusType == 3 && c.protocol == v.m_strUserConfig;
    const LineFields line = LineFieldsOf(v, c);
    switch (row) {
    case 1: return line.baud;
    case 2: return line.dataBits;
    case 3: return line.parity;
    case 4: return line.stopBits;
    case 6:
        if (c.protocol == v.m_strModbusMaster)
            return &c.master.transMode;
        if (c.protocol == v.m_strModbusSlave)
            return &c.slave.transMode;
        if (GeneralMode(v, c))
            return &c.general.transMode;
        return nullptr;
    case 9: return GeneralMode(v, c) ? &c.general.outputMode : &c.master.outputMode;
    case 12:
        if (g_bInterfaceVariant)
            return &c.general.interface;
        if (family3UserConfig)
            return &c.general.controlMode;
        return GeneralMode(v, c) ? &c.general.commMode : nullptr;
    case 14: return &c.general.checkMode;
    case 15: return family3UserConfig ? &c.general.autoTransmit : nullptr;
    case 17: return family3UserConfig ? &c.general.useCrc : nullptr;
    case 18: return g_nFieldbusType == 3 ? &c.general.interface : nullptr;
    default: return nullptr;
    }
}

// What follows a stored or shown subnet value on the rows below it. Row 12 of general
// mode is left to the caller.
void AfterSubnetValue(CVelmoraView& v, ValueColumn& grid, CONFIG& c, int row, const CString* field)
{
    if (field == nullptr)
        return;
    switch (row) {
    case 9: ShowPulseRow(v, grid, *field); break;
    case 12:
        if (g_bInterfaceVariant)
            grid.Show(13, OtherInterfaceOf(*field));
        else if (g_nFieldbusType == 3)
            grid.Colour(14, WhiteIf(*field != v.m_strFrameByCharTimeout));
        break;
    case 15: grid.Colour(16, WhiteIf(*field != v.m_strTurnDown)); break;
    case 18: grid.Show(19, OtherInterfaceOf(c.general.interface)); break;
    default: break;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------
// A click on the grid: help text, then the editor of the cell.

void CVelmoraView::OnClickGrid()
{
    if (!ControlsReady(*this))
        return;
    m_hCurItem = m_tree->GetSelectedItem();
    const ItemInfo info = ClassifyItem(m_hCurItem);
    switch (info.kind) {
    case TreeItemKind::Fieldbus: m_nPage = kPageFieldbus; break;
    case TreeItemKind::Subnet: m_nPage = kPageSubnet; break;
    case TreeItemKind::Node: m_nPage = kPageNode; break;
    case TreeItemKind::Command: m_nPage = kPageCommand; break;
    case TreeItemKind::None:
        // No item's page is shown (nothing is selected after New, Open or an upload):
        // the page kind of an earlier click must not edit records nobody sees.
        return;
    }
    const CONFIG& c = m_config[info.subnet >= 0 ? info.subnet : 0];

    m_nRow = static_cast<int>(m_grid->GetRowSel());
    m_nCol = static_cast<int>(m_grid->GetColSel());

    const EditorContext ctx = EditorContextOf(*this);
    const HelpPane help = HelpTextFor(*this, ctx, m_nPage, m_nRow, c, m_config[0]);
    if (help.action == HelpPane::Action::Stop)
        return;
    if (help.action == HelpPane::Action::Set)
        SetItemText(IDC_HELP_TEXT, help.text);
    if (m_nCol != kValueCol)
        return;  // a label only shows its help

    static const INSTRUCTION kNoCommand;
    const bool commandValid = m_nCurCmd >= 1 && m_nCurCmd <= kMaxCommands;
    const INSTRUCTION& command = commandValid ? c.commands[m_nCurCmd - 1] : kNoCommand;
    const CellEditor editor = EditorFor(*this, ctx, m_nPage, m_nRow, c, m_config[0], command);
    if (editor.kind == CellEditorKind::None)
        return;

    const Rect place = PlaceOverCell(*m_grid, m_nRow, m_nCol);

    m_combo->ResetContent();
    for (const CString& choice : editor.choices)
        m_combo->AddString(choice);

    if (editor.kind == CellEditorKind::Choices) {
        m_combo->Show(true);
        m_combo->Move(place);
        m_combo->ShowDropDown(true);
        m_combo->SetCurSel(0);
        m_combo->SetFocus();
        UpdateData(false);
    } else if (!m_edit->IsVisible()) {
        const CString text = m_grid->GetTextMatrix(m_nRow, m_nCol);
        m_edit->Show(true);
        m_edit->SetText(text);
        m_edit->SetFocus();
        m_edit->SetSel(0, -1);
        m_edit->Move(place);
        m_edit->SetText(text);
        m_edit->SetSel(0, -1);
    } else {
        m_grid->SetTextMatrix(m_nRow, m_nCol, m_edit->Text());
        m_edit->Show(false);
    }
}

// ---------------------------------------------------------------------------------
// The list loses the focus: the selected entry goes into the cell; store rows keep
// it, show rows show the stored value again.

void CVelmoraView::OnKillfocusCombo()
{
    if (!ControlsReady(*this) || m_hCurItem == TVI_NULL || m_hCurItem != m_tree->GetSelectedItem())
        return;
    const ItemInfo info = ClassifyItem(m_hCurItem);
    CONFIG& c = m_config[info.subnet >= 0 ? info.subnet : 0];
    UpdateData(true);

    const int selection = m_combo->GetCurSel();
    const CString chosen = m_combo->GetLBText(selection >= 0 ? selection : 0);
    ValueColumn grid(*m_grid);
    grid.Write(m_nRow, m_nCol, chosen);
    m_combo->ShowDropDown(false);
    m_combo->Show(false);

    switch (m_nPage) {
    case kPageFieldbus: StoreFieldbusChoice(*this, m_nRow, chosen); break;
    case kPageSubnet:
        if (m_nRow == 0) {
            grid.Write(m_nRow, m_nCol, c.protocol);
            RelayoutSubnet(*this, m_hCurItem, c, c.protocol, Layout::AfterKillFocus);
        } else if (CString* field = SubnetChoiceField(*this, c, m_nRow)) {
            const bool stores = m_nRow == 2 || m_nRow == 15 || m_nRow == 17 || m_nRow == 18 ||
                                (m_nRow == 12 && g_bInterfaceVariant);
            if (stores)
                *field = chosen;
            grid.Write(m_nRow, m_nCol, *field);
            AfterSubnetValue(*this, grid, c, m_nRow, field);
            if (m_nRow == 12 && field == &c.general.commMode)
                ShowCommModeRows(*this, grid, c);
        }
        break;
    case kPageCommand: StoreCommandChoice(c, info.data, m_nRow, chosen); break;
    default: break;
    }

    UpdateData(false);
    g_bModified = true;
}

// ---------------------------------------------------------------------------------
// A person's choice in the list: stored at once; a change of protocol or
// communication mode that would drop the subnet's nodes is asked first.

void CVelmoraView::OnSelchangeCombo()
{
    if (!ControlsReady(*this))
        return;
    // The editor's cell and item as the click left them: the question below reopens
    // the list through OnClickGrid, which takes them anew.
    const HTREEITEM item = m_hCurItem;
    const int page = m_nPage;
    const int row = m_nRow;
    const int col = m_nCol;
    const ItemInfo info = ClassifyItem(item);
    const int s = info.subnet >= 0 ? info.subnet : 0;
    CONFIG& c = m_config[s];
    UpdateData(true);

    CString chosen = m_combo->GetLBText(m_combo->GetCurSel());
    ValueColumn grid(*m_grid);
    if (item == m_tree->GetSelectedItem())
        grid.Write(row, col, chosen);
    m_combo->Show(false);

    // Asks before a change that drops the nodes and commands of the subnet: the list
    // is opened again over the cell, and the question takes the focus from it.
    auto confirmed = [&] {
        OnClickGrid();
        return MessageBox(res::LoadString(kIdChangeProtocolQuestion), res::LoadString(kIdWarning),
                          MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
    };

    switch (page) {
    case kPageFieldbus: StoreFieldbusChoice(*this, row, chosen); break;
    case kPageSubnet:
        if (row == 0) {
            c.protocol = chosen;
            if (c.protocol != g_strPrevProtocol[s]) {
                const CString previous = g_strPrevProtocol[s];
                const bool hadNodes = previous == m_strModbusMaster || previous == m_strUserConfig;
                if (hadNodes && m_tree->ItemHasChildren(item)) {
                    if (confirmed()) {
                        c.nCommands = 0;
                        c.nNodes = 0;
                    } else {
                        c.protocol = previous;
                        chosen = previous;
                        grid.Show(row, chosen);
                    }
                }
                g_strPrevProtocol[s] = c.protocol;
            }
            RelayoutSubnet(*this, item, c, chosen, Layout::AfterChoice);
        } else if (CString* field = SubnetChoiceField(*this, c, row)) {
            *field = chosen;
            AfterSubnetValue(*this, grid, c, row, field);
            if (row == 12 && field == &c.general.commMode) {
                if (c.general.commMode != g_strPrevCommMode[s]) {
                    const CString previous = g_strPrevCommMode[s];
                    if (previous == m_strPollMode && m_tree->ItemHasChildren(item)) {
                        if (confirmed()) {
                            c.nCommands = 0;
                            c.nNodes = 0;
                            RebuildSubnetItems(*this, item, c, false);
                        } else {
                            c.general.commMode = previous;
                            chosen = previous;
                            grid.Show(row, chosen);
                        }
                    }
                    g_strPrevCommMode[s] = c.general.commMode;
                }
                ShowCommModeRows(*this, grid, c);
                m_bCanAddNode = !(GeneralMode(*this, c) && c.general.commMode == m_strReceivingOnlyMode);
            }
        }
        break;
    case kPageCommand: StoreCommandChoice(c, info.data, row, chosen); break;
    default: break;
    }

    UpdateData(false);
    g_bModified = true;
}

}  // namespace editor
