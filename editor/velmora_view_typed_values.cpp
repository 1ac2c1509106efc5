// A value typed into the property grid's in-place edit, taken when the edit loses
// the focus: checked by the rules of its page and row, corrected or refused on the
// spot, stored into the project, and shown in its cell.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "editor/logic/property_pages.h"
#include "editor/logic/tree_rules.h"
#include "editor/logic/value_validation.h"
#include "editor/velmora_view.h"
#include "platform/ui/edit.h"
#include "platform/ui/grid_ctrl.h"
#include "platform/ui/message_box.h"
#include "project/runtime_state.h"

namespace editor {

using namespace platform::ui;

namespace {

constexpr unsigned kIdNodeNameRepeated = 412;  // "Node name can not be repeated!"
constexpr unsigned kIdPlcAddress = 415;        // the start address may be a PLC address

constexpr int kRowStartAddress = 2;
constexpr int kRowCount = 3;
constexpr int kRowMapAddress = 4;
constexpr int kRowMapBit = 5;
constexpr int kRowByteCount = 6;

bool InRange(long value, long low, long high)
{
    return value >= low && value <= high;
}

bool GeneralMode(const CVelmoraView& v, const CONFIG& c)
{
    return g_nFieldbusType == 2 && c.protocol == v.m_strUserConfig;
}

// Accepted when canonical decimal within the range: stored; otherwise the stored value
// comes back.
void StoreDecimal(CString& text, CString& field, long low, long high)
{
    if (IsCanonicalDecimal(text) && InRange(LeadingNumber(text), low, high))
        field = text;
    else
        text = field;
}

void CheckFieldbusValue(CVelmoraView& v, int row, CString& text)
{
    FIELDBUS& bus = v.m_fieldbus;
    if (g_nFieldbusType == 0 && row == 1) {
        StoreDecimal(text, bus.deviceNetAddress, 0, 63);
    } else if (g_nFieldbusType == 4 && row >= 2 && row <= 6) {
        CString FIELDBUS::*const fields[] = {&FIELDBUS::ipAddress, &FIELDBUS::subnetMask, &FIELDBUS::gateway,
                                             &FIELDBUS::dns1, &FIELDBUS::dns2};
        CString& field = bus.*fields[row - 2];
        if (IsValidIPAddress(text))
            field = text;
        else
            text = field;
    }
}

// The field of a subnet row that takes typed text; nullptr for the others.
CString* SubnetTypedField(const CVelmoraView& v, CONFIG& c, int row)
{
    const bool general = GeneralMode(v, c);
    switch (row) {
    case 5: return &c.slave.address;
    case 7: return general ? &c.general.respTimeout : &c.master.respTimeout;
    case 8: return general ? &c.general.pollDelay : &c.master.pollDelay;
    case 10:
        if (!v.m_bPulseOutput)
            return nullptr;
        return general ? &c.general.pulseTime : &c.master.pulseTime;
    case 11: return general ? &c.general.scanRate : &c.master.scanRate;
    case 13: return general ? &c.general.frameBreakTime : &c.general.charTimeout;
    case 14: return &c.general.frameLength;
    case 16: return &c.general.autoTransmitCycle;
    default: return nullptr;
    }
}

// The text itself is stored once its leading number lies in the row's range.
void CheckSubnetValue(CVelmoraView& v, CONFIG& c, int row, CString& text)
{
    const auto range = SubnetRowRange(row);
    CString* field = SubnetTypedField(v, c, row);
    if (!range || field == nullptr)
        return;
    if (InRange(LeadingNumber(text), range->low, range->high))
        *field = text;
    else if (range->restoreWhenOutside)
        text = *field;
    else
        text.clear();
}

void CheckNodeAddress(CVelmoraView& v, CONFIG& c, std::uint32_t n, bool atCell, CString& text)
{
    if (n < 1 || n > kMaxNodes)
        return;
    NODE& node = c.nodes[n - 1];
    const int nodes = std::min(std::max(c.nNodes, 0), kMaxNodes);
    for (int k = 0; k < nodes; ++k) {
        if (c.nodes[k].address == text && node.address != text) {
            AfxMessageBox(kIdNodeNameRepeated, MB_OK);
            text = node.address;
        }
    }
    const long value = LeadingNumber(text);
    if (value > 247 || value < 0 || text.empty())
        text = node.address;
    if (!atCell)
        return;

    TreeCtrl& tree = *v.m_tree;
    const int commands = std::min(std::max(c.nCommands, 0), kMaxCommands);
    if (!IsCanonicalDecimal(text) || !InRange(LeadingNumber(text), 0, 247)) {
        // Not a usable address: the node and the commands that used its address have
        // none now.
        text.clear();
        for (int k = 0; k < commands; ++k)
            if (c.commands[k].slaveAddress == node.address)
                c.commands[k].slaveAddress = "-1";
        node.address = "-1";
        return;
    }
    const HTREEITEM item = tree.GetSelectedItem();
    const HTREEITEM parent = tree.GetParentItem(item);
    if (ClassifyTreeItem(v, tree.GetItemText(parent), {}, {}).kind != TreeItemKind::Subnet)
        return;
    node.address = text;
    node.name = v.m_strNodePrefix + text;
    tree.SetItemText(item, node.name);
    for (HTREEITEM child : tree.Children(item)) {
        const std::uint32_t k = tree.GetItemData(child);
        if (k >= 1 && k <= kMaxCommands)
            c.commands[k - 1].slaveAddress = node.address;
    }
}

// A general-mode command's number: the function code 100 + N and the item's label.
void CheckCommandNumber(CVelmoraView& v, INSTRUCTION& cmd, bool atCell, CString& text)
{
    const long number = LeadingNumber(text);
    if (number <= 0) {
        text = "1";
        return;
    }
    TreeCtrl& tree = *v.m_tree;
    const HTREEITEM item = tree.GetSelectedItem();
    const HTREEITEM grandparent = tree.GetParentItem(tree.GetParentItem(item));
    if (!atCell || ClassifyTreeItem(v, tree.GetItemText(grandparent), {}, {}).kind != TreeItemKind::Subnet)
        return;
    long long code = number;
    if (cmd.functionCode != text)
        code += 100;
    cmd.functionCode = std::to_string(code);
    tree.SetItemText(item, v.m_strCommandPrefix + text);
}

void CheckStartAddress(INSTRUCTION& cmd, const CString& selectedCode, bool selected,
                       CString& text)
{
    if (!IsCanonicalDecimal(text)) {
        text = cmd.startAddress;
        return;
    }
    auto storeOrRestore = [&] {
        if (InRange(LeadingNumber(text), 0, 65535))
            cmd.startAddress = text;
        else
            text = cmd.startAddress;
    };
    storeOrRestore();
    if (!selected)
        return;
    if (const auto address = PlcToProtocolAddress(selectedCode, LeadingNumber(text))) {
        if (AfxMessageBox(kIdPlcAddress, MB_OKCANCEL) == IDOK)
            text = std::to_string(*address);
    }
    storeOrRestore();
}

void CheckCount(CVelmoraView& v, INSTRUCTION& cmd, bool selected, CString& text)
{
    CMSFlexGrid& grid = *v.m_grid;
    if (LeadingNumber(text) <= 0) {
        text = cmd.count;
        grid.SetTextMatrix(kRowByteCount, 1, cmd.byteCount);
        return;
    }
    if (!IsCanonicalDecimal(text)) {
        text = cmd.count;
        return;
    }
    const auto limit = CountLimit(g_nFieldbusType, cmd.functionCode);
    if (limit && LeadingNumber(text) > *limit)
        text = cmd.count;
    else
        cmd.count = text;
    if (const auto bytes = ByteCountFor(cmd.functionCode, LeadingNumber(text))) {
        cmd.byteCount = std::to_string(*bytes);
        if (selected)
            grid.SetTextMatrix(kRowByteCount, 1, cmd.byteCount);
    }
}

void CheckMapAddress(INSTRUCTION& cmd, CString& text)
{
    const auto digits = MapAddressDigits(text);
    if (!digits) {
        text = cmd.mapAddress;
        return;
    }
    text = *digits;
    if (MapAddressInRange(g_nFieldbusType, cmd.functionCode, std::strtol(digits->c_str(), nullptr, 16)))
        cmd.mapAddress = text;
    else
        text = cmd.mapAddress;
}

}  // namespace

void CVelmoraView::OnKillfocusEdit()
{
    if (m_tree == nullptr || m_grid == nullptr || m_edit == nullptr)
        return;
    if (!m_tree->Exists(m_hCurItem)) {
        // No item, or one that is gone (a rebuilt tree): nothing to store the text in.
        m_edit->Show(false);
        return;
    }
    const ItemInfo info = ClassifyItem(m_hCurItem);
    CONFIG& c = m_config[info.subnet >= 0 ? info.subnet : 0];
    UpdateData(true);
    CString text = m_strEdit;

    const bool selected = m_tree->GetSelectedItem() == m_hCurItem;
    const bool atCell = selected && m_nRow == 0 && m_nCol == 1;
    const bool commandValid = info.data >= 1 && info.data <= kMaxCommands;
    if (m_nCol == 1) {
        switch (m_nPage) {
        case kPageFieldbus: CheckFieldbusValue(*this, m_nRow, text); break;
        case kPageSubnet: CheckSubnetValue(*this, c, m_nRow, text); break;
        case kPageNode:
            if (m_nRow == 0)
                CheckNodeAddress(*this, c, info.data, atCell, text);
            break;
        case kPageCommand: {
            if (!commandValid)
                break;
            INSTRUCTION& cmd = c.commands[info.data - 1];
            const bool selectedValid = m_nCurCmd >= 1 && m_nCurCmd <= kMaxCommands;
            const CString selectedCode = selectedValid ? c.commands[m_nCurCmd - 1].functionCode : CString();
            if (GeneralMode(*this, c)) {
                if (m_nRow == 0)
                    CheckCommandNumber(*this, cmd, atCell, text);
            } else if (m_nRow == kRowStartAddress) {
                CheckStartAddress(cmd, selectedCode, selected, text);
            } else if (m_nRow == kRowCount) {
                CheckCount(*this, cmd, selected, text);
            } else if (m_nRow == kRowMapAddress) {
                CheckMapAddress(cmd, text);
            } else if (m_nRow == kRowMapBit) {
                StoreDecimal(text, cmd.mapBit, 0, 7);
            }
            break;
        }
        default: break;
        }
    }

    if (selected) {
        m_grid->SetRow(m_nRow);
        m_grid->SetCol(m_nCol);
        const bool mapAddress = m_nPage == kPageCommand && m_nRow == kRowMapAddress;
        // An unset mapping address ("-1") shows an empty cell, as on its page.
        m_grid->SetText(mapAddress ? MapAddressText(text) : text);
    }
    m_edit->Show(false);
    m_strEdit = text;
    UpdateData(false);
    g_bModified = true;
}

}  // namespace editor
