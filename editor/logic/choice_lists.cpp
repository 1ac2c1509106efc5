#include "editor/logic/choice_lists.h"

#include <initializer_list>

#include "editor/logic/property_pages.h"
#include "res/string_table.h"

namespace {

constexpr unsigned kIdHelpProfibus = 240;     // "PROFIBUS DP", row 0 of every fieldbus page
constexpr unsigned kIdHelpDeviceNet = 241;    // rows 1..4 of the DeviceNet page: 241..244
constexpr unsigned kIdHelpSubnet = 245;       // rows 0..14 of a subnet page: 245..259
constexpr unsigned kIdHelpNodeGeneral = 260;  // node address of a "User Config" subnet
constexpr unsigned kIdHelpNodeSlave = 261;    // slave address of a Modbus node
constexpr unsigned kIdHelpCommandNo = 386;
constexpr unsigned kIdHelpSlaveAddress = 387;
constexpr unsigned kIdHelpFunctionCode = 388;
constexpr unsigned kIdHelpStartAddress = 389;
constexpr unsigned kIdHelpCountFamily0 = 390;
constexpr unsigned kIdHelpCountFamily1 = 391;
constexpr unsigned kIdHelpCountFamily2 = 392;
constexpr unsigned kIdHelpMapAddress = 393;
constexpr unsigned kIdHelpMapBit = 394;
constexpr unsigned kIdHelpDataFilter = 395;
constexpr unsigned kIdHelpByteSwap = 396;
constexpr unsigned kIdHelpDataFilterFamily3 = 397;
constexpr unsigned kIdHelpScanType = 398;

HelpPane Set(const CString& text) { return {HelpPane::Action::Set, text}; }
HelpPane SetString(unsigned id) { return Set(res::LoadString(id)); }
const HelpPane kUnchanged{HelpPane::Action::Unchanged, {}};
const HelpPane kStop{HelpPane::Action::Stop, {}};
const HelpPane kEmpty{HelpPane::Action::Set, {}};

bool CodeIn(const CString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == c)
            return true;
    return false;
}

bool GeneralMode(const ViewLabels& l, const EditorContext& ctx, const CONFIG& subnet)
{
    return ctx.family == 2 && subnet.protocol == l.m_strUserConfig;
}

HelpPane FieldbusHelp(const ViewLabels& l, const EditorContext& ctx, int row, const CONFIG& subnet0)
{
    switch (ctx.family) {
    case 0:
        if (row == 0)
            return SetString(kIdHelpProfibus);
        if (row <= 4)
            return SetString(kIdHelpDeviceNet + static_cast<unsigned>(row - 1));
        return Set(" ");
    case 1:
    case 3:
        if (row == 0)
            return SetString(kIdHelpProfibus);
        if (row == 1)
            return Set(l.m_strRowProfibusInput);
        if (row == 2)
            return Set(l.m_strRowProfibusOutput);
        if (row == 3 && ctx.family == 3 && subnet0.protocol == l.m_strUserConfig)
            return Set(l.m_strHelpProfibusValidLength);
        return kUnchanged;
    case 4:
        return row == 0 ? SetString(kIdHelpProfibus) : kEmpty;
    default:
        return kUnchanged;
    }
}

HelpPane CommandHelp(const ViewLabels& l, const EditorContext& ctx, int row, const CONFIG& subnet)
{
    if (row >= 10)
        return kUnchanged;
    if (GeneralMode(l, ctx, subnet))
        return row == 0 ? SetString(kIdHelpCommandNo) : kStop;
    switch (row) {
    case 0: return SetString(kIdHelpSlaveAddress);
    case 1: return SetString(kIdHelpFunctionCode);
    case 2: return SetString(kIdHelpStartAddress);
    case 3:
        switch (ctx.family) {
        case 0: return SetString(kIdHelpCountFamily0);
        case 1: return SetString(kIdHelpCountFamily1);
        case 2: return SetString(kIdHelpCountFamily2);
        default: return kUnchanged;
        }
    case 4: return SetString(kIdHelpMapAddress);
    case 5: return SetString(kIdHelpMapBit);
    case 7:
        if (ctx.family == 3)
            return SetString(kIdHelpDataFilterFamily3);
        return SetString(ctx.dataFilterMode ? kIdHelpDataFilter : kIdHelpByteSwap);
    case 9: return SetString(kIdHelpScanType);
    default: return kEmpty;  // rows 6 and 8
    }
}

// ---------------------------------------------------------------------------------
// Which cells open an editor.

bool FieldbusRowEditable(const ViewLabels& l, const EditorContext& ctx, int row, const CONFIG& subnet0)
{
    switch (ctx.family) {
    case 0: return row >= 1 && row <= 4 && !(row == 2 && ctx.interfaceVariant);
    case 1: return row == 1 || row == 2;
    case 3: return row == 1 || row == 2 || (row == 3 && subnet0.protocol == l.m_strUserConfig);
    case 4: return row >= 1 && row <= 6;
    default: return false;
    }
}

bool MasterRowEditable(const EditorContext& ctx, int row)
{
    bool editable = false;
    if (ctx.family == 3)
        editable = ctx.interfaceVariant || row <= 11 || row == 18;
    else
        editable = row <= (ctx.interfaceVariant ? 12 : 11);
    if (row == 5 || (row == 10 && !ctx.pulseOutput))
        return false;
    if (ctx.family == 4 && (row == 2 || row == 6))
        return false;
    return editable;
}

bool SubnetRowEditable(const ViewLabels& l, const EditorContext& ctx, int row, const CONFIG& c)
{
    if (row == 0 && (ctx.family == 1 || ctx.family == 4))
        return false;
    const CString& p = c.protocol;
    if (p == l.m_strModbusMaster)
        return MasterRowEditable(ctx, row);
    if (p == l.m_strModbusSlave)
        return row <= 6;
    if (p == l.m_strDefineProtocol)
        return row <= 4;
    if (p == l.m_strUserConfig && ctx.family == 3) {
        if (row == 14 && c.general.controlMode == l.m_strFrameByCharTimeout)
            return false;
        if (row == 16 && c.general.autoTransmit == l.m_strTurnDown)
            return false;
        return row <= 4 || (row >= 12 && row <= 18);
    }
    if (p == l.m_strUserConfig && ctx.family == 2) {
        if (c.general.commMode == l.m_strReceivingOnlyMode)
            return row <= 4 || (row >= 12 && row <= 14);
        return row <= 4 || (row >= 6 && row <= 9) || row == 12 || (row == 10 && ctx.pulseOutput);
    }
    return true;  // a protocol of none of the labels
}

bool CommandRowEditable(const ViewLabels& l, const EditorContext& ctx, int row, const CONFIG& c,
                        const INSTRUCTION& command)
{
    if (GeneralMode(l, ctx, c))
        return row == 0;
    const CString& code = command.functionCode;
    switch (row) {
    case 2:
    case 4:
    case 9: return true;
    case 3: return !CodeIn(code, {"5", "6"});
    case 5: return !CodeIn(code, {"3", "4", "6", "16"});
    default: return false;  // row 7 (byte swap / data filter) is shown only, as it is grey
    }
}

using Choices = std::vector<CString>;

Choices FieldbusChoices(const ViewLabels& l, const EditorContext& ctx, int row, const CONFIG& subnet0)
{
    switch (ctx.family) {
    case 0:
        if (row == 2)
            return {"125K", "250K", "500K", l.m_strAutoInterception};
        if (row == 3)
            return {"8", "16", "32", "64", "96", "128", "160"};
        if (row == 4)
            return {"8", "16", "32", "64", "96", "112"};
        return {};
    case 1:
    case 3:
        if (row == 1 || row == 2)
            return {"8", "16", "48", "112"};
        if (row == 3 && ctx.family == 3 && subnet0.protocol == l.m_strUserConfig)
            return {l.m_strTurnOn, l.m_strTurnDown};
        return {};
    case 4:
        if (row == 1)
            return {l.m_strManualAssign, "BOOTP", "DHCP"};
        return {};
    default: return {};
    }
}

Choices SubnetChoices(const ViewLabels& l, const EditorContext& ctx, int row, const CONFIG& c)
{
    const bool general = GeneralMode(l, ctx, c);
    switch (row) {
    case 0:
        switch (ctx.family) {
        case 0: return {l.m_strModbusMaster, l.m_strModbusSlave};
        case 2: return {l.m_strModbusMaster, l.m_strModbusSlave, l.m_strDefineProtocol, l.m_strUserConfig};
        case 3: return {l.m_strModbusMaster, l.m_strModbusSlave, l.m_strUserConfig};
        default: return {};
        }
    case 1:
        if (ctx.family == 4)
            return {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
        return {"300", "600", "1200", "2400", "9600", "19200", "38400", "57600", "115200"};
    case 2: return {"8"};
    case 3: return {l.m_strParityNone, l.m_strParityOdd, l.m_strParityEven, l.m_strParityMark, l.m_strParitySpace};
    case 4: return {"1", "2"};
    case 6: return {"RTU", "ASCII"};
    case 9: return {l.m_strCycle, l.m_strForbidden, l.m_strChangeOfValue};
    case 12:
        if (ctx.interfaceVariant)
            return {"RS485", "RS232"};
        if (general)
            return {l.m_strPollMode, l.m_strReceivingOnlyMode};
        return {l.m_strFrameByCharTimeout, l.m_strFrameByLength};
    case 14:
        if (general)
            return {l.m_strCheckNone, l.m_strCrcCheck, l.m_strSumCheck};
        return {};
    case 15:
    case 17: return {l.m_strTurnOn, l.m_strTurnDown};
    case 18: return {"RS485", "RS232"};
    default: return {};
    }
}

}  // namespace

HelpPane HelpTextFor(const ViewLabels& l, const EditorContext& ctx, int page, int row, const CONFIG& subnet,
                     const CONFIG& subnet0)
{
    switch (page) {
    case kPageFieldbus: return FieldbusHelp(l, ctx, row, subnet0);
    case kPageSubnet:
        if (row >= 0 && row <= 14)
            return SetString(kIdHelpSubnet + static_cast<unsigned>(row));
        return kEmpty;
    case kPageNode:
        if (row != 0)
            return kUnchanged;
        return SetString(subnet.protocol == l.m_strUserConfig ? kIdHelpNodeGeneral : kIdHelpNodeSlave);
    case kPageCommand: return CommandHelp(l, ctx, row, subnet);
    default: return kUnchanged;
    }
}

CellEditor EditorFor(const ViewLabels& l, const EditorContext& ctx, int page, int row, const CONFIG& subnet,
                     const CONFIG& subnet0, const INSTRUCTION& command)
{
    CellEditor editor;
    bool editable = false;
    switch (page) {
    case kPageFieldbus:
        editable = FieldbusRowEditable(l, ctx, row, subnet0);
        if (editable)
            editor.choices = FieldbusChoices(l, ctx, row, subnet0);
        break;
    case kPageSubnet:
        editable = SubnetRowEditable(l, ctx, row, subnet);
        if (editable)
            editor.choices = SubnetChoices(l, ctx, row, subnet);
        break;
    case kPageNode: editable = row == 0; break;
    case kPageCommand:
        editable = CommandRowEditable(l, ctx, row, subnet, command);
        if (editable && row == 9 && !GeneralMode(l, ctx, subnet))
            editor.choices = {l.m_strFastScan, l.m_strSlowScan};
        break;
    default: break;
    }
    if (row < 0 || !editable)
        return editor;
    editor.kind = editor.choices.empty() ? CellEditorKind::Edit : CellEditorKind::Choices;
    return editor;
}

CString OtherInterfaceOf(const CString& interface)
{
    return interface == "RS232" ? "RS485" : "RS232";
}
