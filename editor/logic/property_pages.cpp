#include "editor/logic/property_pages.h"

#include <array>
#include <climits>
#include <initializer_list>
#include <string>

#include "editor/logic/tree_rules.h"

namespace {

// ---------------------------------------------------------------------------------
// Cells of a page as data: where a value comes from, how it is shown, how it is
// coloured.

using FieldOf = const CString* (*)(const CONFIG&);
#define FIELD(path) [](const CONFIG& c) -> const CString* { return &c.path; }

enum class Show : uint8_t {
    Empty,           // an empty value
    Stored,          // the stored text as it stands
    Blank,           // the stored text, empty when it is "-1"
    OtherInterface,  // "RS485" when the field is "RS232", else "RS232"
};

enum class Shade : uint8_t {
    White,
    Grey,
    PulseMaster,      // white when master.outputMode is "Pulse output"
    PulseGeneral,     // white when general.outputMode is "Pulse output"
    ReceiveGrey,      // grey when general.commMode is "Receiving only Mode ", else white
    ReceiveWhite,     // white when general.commMode is "Receiving only Mode ", else grey
    FrameByCharTime,  // grey when general.controlMode is "Frame that got the Time Interval ..."
    AutoTransmitOff,  // grey when general.autoTransmit is "Turn down"
};

struct Cell {
    FieldOf field = nullptr;
    Show show = Show::Empty;
    Shade shade = Shade::White;
};

constexpr Cell W(FieldOf f, Show s = Show::Stored) { return {f, s, Shade::White}; }
constexpr Cell R(FieldOf f, Show s = Show::Stored) { return {f, s, Shade::Grey}; }
constexpr Cell EmptyGrey{nullptr, Show::Empty, Shade::Grey};
constexpr Cell EmptyWhite{nullptr, Show::Empty, Shade::White};

// Rows 1..19 of a subnet page (index 0 is row 1). The standard layout uses rows 1..14.
using SubnetColumn = std::array<Cell, 19>;
constexpr int kStandardRows = 15;  // rows 0..14
constexpr int kFamily3Rows = 20;   // rows 0..19

// Rows 1 to 11 of a protocol, shared by its layouts, and the rows after them.
using FirstRows = std::array<Cell, 11>;

constexpr SubnetColumn Join(const FirstRows& first, std::initializer_list<Cell> rest)
{
    SubnetColumn column{};
    std::size_t i = 0;
    for (const Cell& cell : first)
        column[i++] = cell;
    for (const Cell& cell : rest)
        column[i++] = cell;
    return column;
}

// clang-format off
constexpr FirstRows kMasterFirstRows = {{
    W(FIELD(master.baud)), W(FIELD(master.dataBits)), W(FIELD(master.parity)), W(FIELD(master.stopBits)),
    EmptyGrey,
    W(FIELD(master.transMode)),
    W(FIELD(master.respTimeout), Show::Blank),
    W(FIELD(master.pollDelay), Show::Blank),
    W(FIELD(master.outputMode)),
    {FIELD(master.pulseTime), Show::Blank, Shade::PulseMaster},
    W(FIELD(master.scanRate), Show::Blank),
}};

constexpr SubnetColumn kMasterStandard = Join(kMasterFirstRows, {
    R(FIELD(general.commMode)), R(FIELD(general.frameBreakTime)), R(FIELD(general.checkMode)),
});

// Family-3 layout: the general-mode settings do not apply to a Modbus master; the
// interface pair stands in rows 18 and 19, as the editor opens row 18 for it.
constexpr SubnetColumn kMasterFamily3 = Join(kMasterFirstRows, {
    EmptyGrey, EmptyGrey, EmptyGrey, EmptyGrey, EmptyGrey, EmptyGrey,
    W(FIELD(general.interface)), W(FIELD(general.interface), Show::OtherInterface),
});

constexpr FirstRows kSlaveFirstRows = {{
    W(FIELD(slave.baud)), W(FIELD(slave.dataBits)), W(FIELD(slave.parity)), W(FIELD(slave.stopBits)),
    W(FIELD(slave.address)), W(FIELD(slave.transMode)),
    EmptyGrey, EmptyGrey, EmptyGrey, EmptyGrey, EmptyGrey,
}};

constexpr SubnetColumn kSlaveStandard = Join(kSlaveFirstRows, {EmptyGrey, EmptyGrey, EmptyGrey});

// With the interface variant the pair of interfaces stands in rows 12 and 13.
constexpr SubnetColumn kSlaveInterfaceVariant = Join(kSlaveFirstRows, {
    R(FIELD(general.interface)), R(FIELD(general.interface), Show::OtherInterface), EmptyGrey,
});

constexpr SubnetColumn kSlaveFamily3 = Join(kSlaveFirstRows, {
    EmptyGrey, EmptyGrey, EmptyGrey, EmptyGrey, EmptyGrey, EmptyGrey,
    W(FIELD(general.interface)), R(FIELD(general.interface), Show::OtherInterface),
});

constexpr FirstRows kDefineFirstRows = {{
    W(FIELD(define.baud)), W(FIELD(define.dataBits)), W(FIELD(define.parity)), W(FIELD(define.stopBits)),
    EmptyGrey, EmptyGrey, EmptyGrey, EmptyGrey, EmptyGrey, EmptyGrey, EmptyGrey,
}};

constexpr SubnetColumn kDefineStandard = Join(kDefineFirstRows, {EmptyGrey, EmptyGrey, EmptyGrey});

constexpr SubnetColumn kDefineFamily3 = Join(kDefineFirstRows, {
    EmptyWhite, EmptyWhite, EmptyWhite, EmptyWhite, EmptyWhite, EmptyWhite, EmptyWhite, EmptyWhite,
});

// General mode of a family-2 gateway.
constexpr SubnetColumn kGeneralFamily2 = {{
    W(FIELD(general.baud)), W(FIELD(general.dataBits)), W(FIELD(general.parity)), W(FIELD(general.stopBits)),
    EmptyGrey,
    {FIELD(general.transMode), Show::Stored, Shade::ReceiveGrey},
    {FIELD(general.respTimeout), Show::Blank, Shade::ReceiveGrey},
    {FIELD(general.pollDelay), Show::Blank, Shade::ReceiveGrey},
    {FIELD(general.outputMode), Show::Stored, Shade::ReceiveGrey},
    {FIELD(general.pulseTime), Show::Blank, Shade::PulseGeneral},
    R(FIELD(general.scanRate), Show::Blank),
    W(FIELD(general.commMode)),
    {FIELD(general.frameBreakTime), Show::Stored, Shade::ReceiveWhite},
    {FIELD(general.checkMode), Show::Stored, Shade::ReceiveWhite},
}};

// General mode of the single-subnet Profibus gateway.
constexpr SubnetColumn kGeneralFamily3 = {{
    W(FIELD(general.baud)), W(FIELD(general.dataBits)), W(FIELD(general.parity)), W(FIELD(general.stopBits)),
    EmptyGrey, EmptyGrey, EmptyGrey, EmptyGrey, EmptyGrey, EmptyGrey, EmptyGrey,
    W(FIELD(general.controlMode)),
    W(FIELD(general.charTimeout)),
    {FIELD(general.frameLength), Show::Stored, Shade::FrameByCharTime},
    W(FIELD(general.autoTransmit)),
    {FIELD(general.autoTransmitCycle), Show::Stored, Shade::AutoTransmitOff},
    W(FIELD(general.useCrc)),
    W(FIELD(general.interface)),
    R(FIELD(general.interface), Show::OtherInterface),
}};

// A protocol of none of the four labels: its labels, row 0, and in the standard
// layout grey rows 12 to 14.
constexpr SubnetColumn kUnknownStandard = {{
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    EmptyGrey, EmptyGrey, EmptyGrey,
}};
constexpr SubnetColumn kUnknownFamily3 = {};

using LabelOf = CString ViewLabels::*;

constexpr std::array<LabelOf, kStandardRows> kStandardLabels = {
    &ViewLabels::m_strRowProtocol, &ViewLabels::m_strRowBaudRate, &ViewLabels::m_strRowDataBits,
    &ViewLabels::m_strRowCheckBit, &ViewLabels::m_strRowStopBits, &ViewLabels::m_strRowAddress,
    &ViewLabels::m_strRowTransMode, &ViewLabels::m_strRowRespTimeout, &ViewLabels::m_strRowPollDelay,
    &ViewLabels::m_strRowOutputMode, &ViewLabels::m_strRowOutputPulse, &ViewLabels::m_strRowScanRate,
    &ViewLabels::m_strRowCommInterface, &ViewLabels::m_strRowCharInterval, &ViewLabels::m_strRowCheckMode,
};

constexpr std::array<LabelOf, kFamily3Rows> kFamily3Labels = {
    &ViewLabels::m_strRowProtocol, &ViewLabels::m_strRowBaudRate, &ViewLabels::m_strRowDataBits,
    &ViewLabels::m_strRowCheckBit, &ViewLabels::m_strRowStopBits, &ViewLabels::m_strRowAddress,
    &ViewLabels::m_strRowTransMode, &ViewLabels::m_strRowRespTimeout, &ViewLabels::m_strRowPollDelay,
    &ViewLabels::m_strRowOutputMode, &ViewLabels::m_strRowOutputPulse, &ViewLabels::m_strRowScanRate,
    &ViewLabels::m_strRowControlMode, &ViewLabels::m_strRowCharTimeout, &ViewLabels::m_strFrameByLength,
    &ViewLabels::m_strRowAutoTransmit, &ViewLabels::m_strRowAutoTransmitCycle, &ViewLabels::m_strRowUseCrc,
    &ViewLabels::m_strRowCommunicateInterface, &ViewLabels::m_strRowDebugInterface,
};
// clang-format on

CString OtherInterface(const CString& interface)
{
    return interface == "RS232" ? "RS485" : "RS232";
}

CString ShownValue(const Cell& cell, const CONFIG& config)
{
    if (cell.field == nullptr)
        return {};
    const CString& stored = *cell.field(config);
    switch (cell.show) {
    case Show::Empty: return {};
    case Show::Stored: return stored;
    case Show::Blank: return BlankIfUnset(stored);
    case Show::OtherInterface: return OtherInterface(stored);
    }
    return {};
}

uint32_t CellColour(Shade shade, const CONFIG& c, const ViewLabels& l)
{
    const bool receiveOnly = c.general.commMode == l.m_strReceivingOnlyMode;
    auto greyUnless = [](bool white) { return white ? kCellWhite : kCellGrey; };
    switch (shade) {
    case Shade::White: return kCellWhite;
    case Shade::Grey: return kCellGrey;
    case Shade::PulseMaster: return greyUnless(c.master.outputMode == l.m_strPulseOutput);
    case Shade::PulseGeneral: return greyUnless(c.general.outputMode == l.m_strPulseOutput);
    case Shade::ReceiveGrey: return greyUnless(!receiveOnly);
    case Shade::ReceiveWhite: return greyUnless(receiveOnly);
    case Shade::FrameByCharTime: return greyUnless(c.general.controlMode != l.m_strFrameByCharTimeout);
    case Shade::AutoTransmitOff: return greyUnless(c.general.autoTransmit != l.m_strTurnDown);
    }
    return kCellWhite;
}

// ---------------------------------------------------------------------------------
// The fieldbus page.

enum class BusShade : uint8_t { White, Grey, GreyWithInterfaceVariant };

struct BusRow {
    LabelOf label = nullptr;
    const char* literalLabel = nullptr;  // a technical term, the same in every language
    CString FIELDBUS::*field = nullptr;
    Show show = Show::Stored;
    const char* whenEmpty = nullptr;  // shown in place of an empty text; the record keeps it empty
    BusShade shade = BusShade::White;
};

const BusRow kBusProtocolRow{&ViewLabels::m_strRowProtocolType, nullptr, &FIELDBUS::protocolType, Show::Stored,
                             nullptr, BusShade::Grey};

const BusRow kDeviceNetRows[] = {
    {&ViewLabels::m_strRowDeviceNetAddress, nullptr, &FIELDBUS::deviceNetAddress, Show::Blank},
    {&ViewLabels::m_strRowDeviceNetBaud, nullptr, &FIELDBUS::deviceNetBaud, Show::Stored, nullptr,
     BusShade::GreyWithInterfaceVariant},
    {&ViewLabels::m_strRowDeviceNetInput, nullptr, &FIELDBUS::inputBytes},
    {&ViewLabels::m_strRowDeviceNetOutput, nullptr, &FIELDBUS::outputBytes},
};

const BusRow kProfibusRows[] = {
    {&ViewLabels::m_strRowProfibusInput, nullptr, &FIELDBUS::inputBytes},
    {&ViewLabels::m_strRowProfibusOutput, nullptr, &FIELDBUS::outputBytes},
};

const BusRow kEthernetRows[] = {
    {&ViewLabels::m_strRowIPMode, nullptr, &FIELDBUS::ipMode},
    {&ViewLabels::m_strRowIPAddress, nullptr, &FIELDBUS::ipAddress, Show::Stored, "192.168.0.10"},
    {&ViewLabels::m_strRowSubnetMask, nullptr, &FIELDBUS::subnetMask, Show::Stored, "255.255.255.0"},
    {&ViewLabels::m_strRowGateway, nullptr, &FIELDBUS::gateway, Show::Stored, "192.168.0.1"},
    {nullptr, "DNS1", &FIELDBUS::dns1, Show::Stored, "0.0.0.0"},
    {nullptr, "DNS2", &FIELDBUS::dns2, Show::Stored, "0.0.0.0"},
};

PageRow BusPageRow(const BusRow& row, const ViewLabels& l, const PageContext& ctx, const FIELDBUS& bus)
{
    PageRow out;
    out.label = row.label ? l.*row.label : CString(row.literalLabel);
    const CString& stored = bus.*row.field;
    out.value = row.show == Show::Blank ? BlankIfUnset(stored) : stored;
    if (row.whenEmpty != nullptr && stored.empty())
        out.value = row.whenEmpty;
    switch (row.shade) {
    case BusShade::White: out.colour = kCellWhite; break;
    case BusShade::Grey: out.colour = kCellGrey; break;
    case BusShade::GreyWithInterfaceVariant: out.colour = ctx.interfaceVariant ? kCellGrey : kCellWhite; break;
    }
    return out;
}

// ---------------------------------------------------------------------------------
// The command page of a Modbus command.

enum class CmdShade : uint8_t { White, Grey, GreyForSingleWrites, GreyForWordCodes };

struct CmdRow {
    LabelOf label;
    CString INSTRUCTION::*field;
    Show show;
    CmdShade shade;
};

// Row 7 (data filter or byte swap) is made apart, its label and value depending on
// the family and the mode.
const CmdRow kCommandRows[] = {
    {&ViewLabels::m_strRowSlaveAddress, &INSTRUCTION::slaveAddress, Show::Blank, CmdShade::Grey},
    {&ViewLabels::m_strRowFunctionCode, &INSTRUCTION::functionCode, Show::Stored, CmdShade::Grey},
    {&ViewLabels::m_strRowStartAddress, &INSTRUCTION::startAddress, Show::Blank, CmdShade::White},
    {&ViewLabels::m_strRowRegisterCount, &INSTRUCTION::count, Show::Blank, CmdShade::GreyForSingleWrites},
    {&ViewLabels::m_strRowMapAddress, &INSTRUCTION::mapAddress, Show::Stored, CmdShade::White},
    {&ViewLabels::m_strRowMapBit, &INSTRUCTION::mapBit, Show::Blank, CmdShade::GreyForWordCodes},
    {&ViewLabels::m_strRowByteCount, &INSTRUCTION::byteCount, Show::Blank, CmdShade::Grey},
    {nullptr, nullptr, Show::Empty, CmdShade::Grey},
    {&ViewLabels::m_strRowCheckType, &INSTRUCTION::checkType, Show::Stored, CmdShade::Grey},
    {&ViewLabels::m_strRowScanType, &INSTRUCTION::scanType, Show::Stored, CmdShade::White},
};
constexpr int kMapAddressRow = 4;
constexpr int kSwapRow = 7;

bool CodeIn(const CString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == c)
            return true;
    return false;
}

uint32_t CommandColour(CmdShade shade, const CString& code)
{
    switch (shade) {
    case CmdShade::White: return kCellWhite;
    case CmdShade::Grey: return kCellGrey;
    case CmdShade::GreyForSingleWrites: return CodeIn(code, {"5", "6"}) ? kCellGrey : kCellWhite;
    case CmdShade::GreyForWordCodes: return CodeIn(code, {"3", "4", "6", "16"}) ? kCellGrey : kCellWhite;
    }
    return kCellWhite;
}

bool InRange(long number, int count)
{
    return number >= 1 && number <= count;
}

}  // namespace

CString BlankIfUnset(const CString& value)
{
    return value == "-1" ? CString() : value;
}

CString MapAddressText(const CString& value)
{
    if (value.empty() || value == "-1")
        return {};
    return value + "H";
}

PropertyPage FieldbusPage(const ViewLabels& l, const PageContext& ctx, const FIELDBUS& bus, const CONFIG& subnet0)
{
    PropertyPage page;  // all four editing commands disabled
    page.rows.push_back(BusPageRow(kBusProtocolRow, l, ctx, bus));
    auto add = [&](const auto& rows) {
        for (const BusRow& row : rows)
            page.rows.push_back(BusPageRow(row, l, ctx, bus));
    };
    switch (ctx.family) {
    case 0: add(kDeviceNetRows); break;
    case 1:
    case 3:
        add(kProfibusRows);
        if (subnet0.protocol == l.m_strUserConfig)
            page.rows.push_back({l.m_strRowProfibusInputLength, subnet0.general.profibusValidLength, kCellWhite});
        break;
    case 4: add(kEthernetRows); break;
    default: break;
    }
    return page;
}

PropertyPage SubnetPage(const ViewLabels& l, const PageContext& ctx, const CONFIG& c)
{
    PropertyPage page;
    const CString& p = c.protocol;
    const bool family3 = ctx.family == 3;
    const bool master = p == l.m_strModbusMaster;
    const bool general2 = p == l.m_strUserConfig && ctx.family == 2;

    if (master || general2) {
        page.flags.addNode = !(general2 && c.general.commMode == l.m_strReceivingOnlyMode);
        const CString& outputMode = master ? c.master.outputMode : c.general.outputMode;
        page.pulseOutput = outputMode == l.m_strPulseOutput;
    }

    const SubnetColumn* column = nullptr;
    if (master)
        column = family3 ? &kMasterFamily3 : &kMasterStandard;
    else if (p == l.m_strModbusSlave)
        column = family3 ? &kSlaveFamily3 : ctx.interfaceVariant ? &kSlaveInterfaceVariant : &kSlaveStandard;
    else if (p == l.m_strDefineProtocol)
        column = family3 ? &kDefineFamily3 : &kDefineStandard;
    else if (general2)
        column = &kGeneralFamily2;
    else if (p == l.m_strUserConfig && family3)
        column = &kGeneralFamily3;
    else
        column = family3 ? &kUnknownFamily3 : &kUnknownStandard;

    const int rows = family3 ? kFamily3Rows : kStandardRows;
    page.rows.resize(rows);
    for (int r = 0; r < rows; ++r)
        page.rows[r].label = l.*(family3 ? kFamily3Labels[r] : kStandardLabels[r]);
    page.rows[0].value = p;
    for (int r = 1; r < rows; ++r) {
        const Cell& cell = (*column)[r - 1];
        page.rows[r].value = ShownValue(cell, c);
        page.rows[r].colour = CellColour(cell.shade, c, l);
    }
    // The interface pair of the variant stands under the labels that name it.
    if (column == &kSlaveInterfaceVariant) {
        page.rows[12].label = l.m_strRowCommunicateInterface;
        page.rows[13].label = l.m_strRowDebugInterface;
    }
    return page;
}

PropertyPage NodePage(const ViewLabels& l, const CONFIG& c, long n)
{
    PropertyPage page;
    page.flags = {true, true, true, false};
    PageRow row;
    row.label = c.protocol == l.m_strUserConfig ? l.m_strRowNodeAddress : l.m_strRowSlaveAddress;
    if (InRange(n, kMaxNodes))
        row.value = BlankIfUnset(c.nodes[n - 1].address);
    page.rows.push_back(row);
    return page;
}

PropertyPage CommandPage(const ViewLabels& l, const PageContext& ctx, CONFIG& c, long number, int& cmdNumberState)
{
    PropertyPage page;
    page.flags = {false, false, false, true};
    const bool valid = InRange(number, kMaxCommands);

    if (ctx.family == 2 && c.protocol == l.m_strUserConfig) {
        PageRow row{l.m_strCommandNo, {}, kCellWhite};
        if (valid) {
            // The number is shown on every page, also after a command has been added
            // in this run.
            const long code = FunctionCodeNumber(c.commands[number - 1].functionCode);
            const long frame = code < LONG_MIN + 100 ? LONG_MIN : code - 100;
            row.value = BlankIfUnset(std::to_string(frame));
            cmdNumberState = 2;
        }
        page.rows.push_back(row);
        return page;
    }

    INSTRUCTION empty;
    INSTRUCTION& cmd = valid ? c.commands[number - 1] : empty;
    if (valid) {
        if (InRange(cmd.nodeIndex, kMaxNodes))
            cmd.slaveAddress = c.nodes[cmd.nodeIndex - 1].address;
        if (c.master.transMode == "RTU")
            cmd.checkType = "CRC";
        else if (c.master.transMode == "ASCII")
            cmd.checkType = "LRC";
    }

    const bool dataFilter = ctx.family == 3 || ctx.dataFilterMode;
    for (int r = 0; r < static_cast<int>(std::size(kCommandRows)); ++r) {
        const CmdRow& spec = kCommandRows[r];
        PageRow row;
        row.colour = CommandColour(spec.shade, cmd.functionCode);
        if (r == kSwapRow) {
            row.label = dataFilter ? l.m_strRowDataFilter : l.m_strRowByteSwap;
            const bool defaultShown = CodeIn(cmd.functionCode, {"1", "2", "5", "15"}) ||
                                      (dataFilter && CodeIn(cmd.functionCode, {"6", "16"}));
            if (defaultShown)
                row.value = dataFilter ? l.m_strFullWord : l.m_strNonExchange;
            else
                row.value = cmd.swap;
        } else {
            row.label = l.*spec.label;
            const CString& stored = cmd.*spec.field;
            if (r == kMapAddressRow)
                row.value = MapAddressText(stored);
            else
                row.value = spec.show == Show::Blank ? BlankIfUnset(stored) : stored;
        }
        page.rows.push_back(row);
    }
    return page;
}
