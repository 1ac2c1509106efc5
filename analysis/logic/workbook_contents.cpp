#include "analysis/logic/workbook_contents.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

constexpr int kFirstDataRow = 2;

// --- Places in the 63-byte user frame --------------------------------------------

// One direction of a user frame. The response has the request's layout 29 bytes on.
struct FrameLayout {
    int headerLength;    // followed by up to 8 header bytes
    int dataAddress;     // 16 bits, big-endian
    int dataUnit;        // 0 no data section, 1 bytes, 2 bits
    int dataCount;       // 16 bits, big-endian
    int bitOffset;
    int constantLength;  // followed by up to 8 constant bytes
    int check;           // 0 none, 1 CRC, 2 LRC, 3 sum
    int endLength;       // followed by up to 3 end bytes
};

constexpr FrameLayout kRequest{4, 13, 15, 16, 18, 19, 28, 29};
constexpr int kResponseShift = 29;
constexpr FrameLayout kResponse{4 + kResponseShift,  13 + kResponseShift, 15 + kResponseShift,
                                16 + kResponseShift, 18 + kResponseShift, 19 + kResponseShift,
                                28 + kResponseShift, 29 + kResponseShift};

constexpr int kHeaderMaxBytes = 8;
constexpr int kConstantMaxBytes = 8;
constexpr int kEndMaxBytes = 3;

static_assert(kResponse.endLength + kEndMaxBytes < kUserFrameSize, "the response end lies inside the block");

// --- Cell texts --------------------------------------------------------------------

constexpr char kHexDigits[] = "0123456789abcdef";

// "-1" marks a value that is not set; such a cell stays empty.
std::string BlankIfNotSet(const CString& text)
{
    return text == "-1" ? std::string() : text;
}

// The mapping address as the grid shows it, with the "H" of a hexadecimal number;
// an address that is not set (empty or "-1") gives an empty cell, not a lone "H".
std::string MapAddressText(const CString& text)
{
    if (text.empty() || text == "-1")
        return {};
    return text + "H";
}

// The length byte at `lengthAt` and the bytes after it, each as two lower-case digits
// and a blank. A length beyond the field counts as the field's size, so a block from
// a file or an upload never makes the text reach into the next field.
std::string FrameBytesText(const USERFRAME& frame, int lengthAt, int maxBytes)
{
    const int count = std::min<int>(frame[static_cast<std::size_t>(lengthAt)], maxBytes);
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 3);
    for (int i = 1; i <= count; ++i) {
        const uint8_t byte = frame[static_cast<std::size_t>(lengthAt + i)];
        text += kHexDigits[byte >> 4];
        text += kHexDigits[byte & 0x0F];
        text += ' ';
    }
    return text;
}

std::string HexWordText(unsigned value)
{
    std::string text(4, '0');
    for (int i = 3; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = kHexDigits[value & 0x0F];
    return text;
}

unsigned FrameWord(const USERFRAME& frame, int at)
{
    return static_cast<unsigned>(frame[static_cast<std::size_t>(at)]) * 256U +
           frame[static_cast<std::size_t>(at + 1)];
}

// The check type's name; 0 (no check) gives the empty text, an unknown type nothing.
std::optional<std::string> CheckText(uint8_t check, const ViewLabels& labels)
{
    switch (check) {
    case 0: return std::string();
    case 1: return labels.m_strCrcCheck;
    case 2: return labels.m_strLrcCheck;
    case 3: return labels.m_strSumCheck;
    default: return std::nullopt;
    }
}

// The number of a user-defined frame: its function code less 100. The code is read as
// everywhere else, by its leading decimal number; a code with no number at its start
// (or one too long for any number) has no frame number, and its cell stays empty
// rather than showing a made-up -100.
std::string FrameNumberText(const CString& functionCode)
{
    const char* start = functionCode.c_str();
    char* end = nullptr;
    errno = 0;
    const long code = std::strtol(start, &end, 10);
    if (end == start || errno == ERANGE || code < LONG_MIN + 100)
        return {};
    return std::to_string(code - 100);
}

int CommandCount(const CONFIG& config)
{
    return std::clamp(config.nCommands, 0, kMaxCommands);
}

// --- Writing -----------------------------------------------------------------------

class SheetWriter {
public:
    SheetWriter(std::vector<CellText>& cells, int sheet) : cells_(cells), sheet_(sheet) {}

    void Put(int row, int column, std::string text) { cells_.push_back({sheet_, row, column, std::move(text)}); }

private:
    std::vector<CellText>& cells_;
    int sheet_;
};

// Which kind of subnet a protocol text names.
enum class Protocol { Master, Slave, General, Other };

Protocol ProtocolOf(const CString& protocol, const ViewLabels& labels)
{
    if (protocol == labels.m_strModbusMaster)
        return Protocol::Master;
    if (protocol == labels.m_strModbusSlave)
        return Protocol::Slave;
    if (protocol == labels.m_strUserConfig)
        return Protocol::General;
    return Protocol::Other;
}

const CONFIG& Subnet(const SubnetConfigs& configs, int s)
{
    return configs[static_cast<std::size_t>(s)];
}

// The command list of families 0, 1, 2 and 4: one row per command of the subnets in
// order (family 2 leaves the general-mode subnets to the "General Command" sheet).
void WriteCommandList(SheetWriter& sheet, int family, const SubnetConfigs& configs, const ViewLabels& labels)
{
    // Family 4 titles the subnet column in the header row. Every subnet visited names
    // the same cell with the same label, so it is written once.
    if (family == 4)
        sheet.Put(1, 10, labels.m_strSubnetAlt);
    int row = kFirstDataRow;
    for (int s = 0; s < kSubnetCount; ++s) {
        const CONFIG& config = Subnet(configs, s);
        if (family == 2 && ProtocolOf(config.protocol, labels) == Protocol::General)
            continue;
        for (int k = 0; k < CommandCount(config); ++k, ++row) {
            const INSTRUCTION& cmd = config.commands[static_cast<std::size_t>(k)];
            sheet.Put(row, 1, std::to_string(family == 2 ? s + 1 : row - kFirstDataRow + 1));
            sheet.Put(row, 2, BlankIfNotSet(cmd.slaveAddress));
            sheet.Put(row, 3, cmd.functionCode);
            sheet.Put(row, 4, BlankIfNotSet(cmd.startAddress));
            sheet.Put(row, 5, BlankIfNotSet(cmd.count));
            sheet.Put(row, 6, BlankIfNotSet(cmd.byteCount));
            sheet.Put(row, 7, MapAddressText(cmd.mapAddress));
            sheet.Put(row, 8, cmd.mapBit);
            sheet.Put(row, 9, cmd.scanType);
        }
    }
}

// One direction of a frame in the "General Command" sheet, from column `first` on.
void WriteFrameSide(SheetWriter& sheet, int row, int first, const USERFRAME& frame, const FrameLayout& side,
                    const ViewLabels& labels)
{
    if (frame[static_cast<std::size_t>(side.headerLength)] != 0)
        sheet.Put(row, first, FrameBytesText(frame, side.headerLength, kHeaderMaxBytes));
    const uint8_t unit = frame[static_cast<std::size_t>(side.dataUnit)];
    if (unit != 0)
        sheet.Put(row, first + 1, HexWordText(FrameWord(frame, side.dataAddress)));
    if (unit == 1)
        sheet.Put(row, first + 2, HexWordText(FrameWord(frame, side.dataCount)));
    if (unit != 0 && unit != 1) {
        sheet.Put(row, first + 3, HexWordText(FrameWord(frame, side.dataCount)));
        sheet.Put(row, first + 4, HexWordText(frame[static_cast<std::size_t>(side.bitOffset)]));
    }
    if (frame[static_cast<std::size_t>(side.constantLength)] != 0)
        sheet.Put(row, first + 5, FrameBytesText(frame, side.constantLength, kConstantMaxBytes));
    if (auto check = CheckText(frame[static_cast<std::size_t>(side.check)], labels))
        sheet.Put(row, first + 6, std::move(*check));
    if (frame[static_cast<std::size_t>(side.endLength)] != 0)
        sheet.Put(row, first + 7, FrameBytesText(frame, side.endLength, kEndMaxBytes));
}

// Family 2: the user-defined frames of the subnets in general mode, one row each.
void WriteGeneralCommands(SheetWriter& sheet, const SubnetConfigs& configs, const ViewLabels& labels)
{
    int row = kFirstDataRow;
    for (int s = 0; s < kSubnetCount; ++s) {
        const CONFIG& config = Subnet(configs, s);
        if (ProtocolOf(config.protocol, labels) != Protocol::General)
            continue;
        for (int k = 0; k < CommandCount(config); ++k, ++row) {
            const INSTRUCTION& cmd = config.commands[static_cast<std::size_t>(k)];
            sheet.Put(row, 1, std::to_string(s + 1));
            sheet.Put(row, 2, cmd.slaveAddress);
            sheet.Put(row, 3, FrameNumberText(cmd.functionCode));
            WriteFrameSide(sheet, row, 4, cmd.frame, kRequest, labels);
            WriteFrameSide(sheet, row, 12, cmd.frame, kResponse, labels);
        }
    }
}

// Families 0, 1 and 4: the fieldbus side.
void WriteFieldbus(SheetWriter& sheet, int family, const FIELDBUS& fieldbus, const ViewLabels& labels)
{
    switch (family) {
    case 0:
        sheet.Put(2, 1, "DeviceNet");
        sheet.Put(2, 2, BlankIfNotSet(fieldbus.deviceNetAddress));
        sheet.Put(2, 3, fieldbus.deviceNetBaud);
        sheet.Put(2, 4, fieldbus.inputBytes);
        sheet.Put(2, 5, fieldbus.outputBytes);
        break;
    case 1:
        sheet.Put(2, 1, "Profibus");
        sheet.Put(2, 4, fieldbus.inputBytes);
        sheet.Put(2, 5, fieldbus.outputBytes);
        break;
    case 4:
        sheet.Put(1, 2, labels.m_strRowIPMode);
        sheet.Put(1, 3, labels.m_strRowIPAddress);
        sheet.Put(1, 4, labels.m_strRowSubnetMask);
        sheet.Put(1, 5, labels.m_strRowGateway);
        sheet.Put(1, 6, "DNS1");
        sheet.Put(1, 7, "DNS2");
        sheet.Put(2, 1, "EtherNet/IP");
        sheet.Put(2, 2, fieldbus.ipMode);
        sheet.Put(2, 3, fieldbus.ipAddress);
        sheet.Put(2, 4, fieldbus.subnetMask);
        sheet.Put(2, 5, fieldbus.gateway);
        sheet.Put(2, 6, fieldbus.dns1);
        sheet.Put(2, 7, fieldbus.dns2);
        break;
    default: break;
    }
}

// The line settings that every parameter block holds, in four columns from `first`.
template <typename Block>
void PutLineSettings(SheetWriter& sheet, int row, int first, const Block& block)
{
    sheet.Put(row, first, block.baud);
    sheet.Put(row, first + 1, block.dataBits);
    sheet.Put(row, first + 2, block.parity);
    sheet.Put(row, first + 3, block.stopBits);
}

// One subnet's row of the "Subnet" sheet of families 0, 1, 2 and 4.
void WriteSubnetRow(SheetWriter& sheet, int row, int s, int family, const CONFIG& config, const ViewLabels& labels)
{
    sheet.Put(row, 1, std::to_string(s + 1));
    sheet.Put(row, 2, config.protocol);
    Protocol protocol = ProtocolOf(config.protocol, labels);
    if (protocol == Protocol::General && family != 2)
        protocol = Protocol::Other;  // only the Modbus-only family has a general mode
    switch (protocol) {
    case Protocol::Master: {
        const MASTERPARAM& m = config.master;
        PutLineSettings(sheet, row, 3, m);
        sheet.Put(row, 8, m.transMode);
        sheet.Put(row, 9, BlankIfNotSet(m.respTimeout));
        sheet.Put(row, 10, BlankIfNotSet(m.pollDelay));
        sheet.Put(row, 11, m.outputMode);
        sheet.Put(row, 12, BlankIfNotSet(m.pulseTime));
        sheet.Put(row, 13, BlankIfNotSet(m.scanRate));
        break;
    }
    case Protocol::Slave: {
        const SLAVEPARAM& p = config.slave;
        PutLineSettings(sheet, row, 3, p);
        sheet.Put(row, 7, p.address);
        sheet.Put(row, 8, p.transMode);
        break;
    }
    case Protocol::General: {
        const GENERALPARAM& g = config.general;
        PutLineSettings(sheet, row, 3, g);
        if (g.commMode == labels.m_strPollMode) {
            sheet.Put(row, 8, g.transMode);
            sheet.Put(row, 9, BlankIfNotSet(g.respTimeout));
            sheet.Put(row, 10, BlankIfNotSet(g.pollDelay));
            sheet.Put(row, 11, g.outputMode);
            sheet.Put(row, 14, g.commMode);
        } else if (g.commMode == labels.m_strReceivingOnlyMode) {
            sheet.Put(row, 14, g.commMode);
            sheet.Put(row, 15, g.frameBreakTime);
            sheet.Put(row, 16, g.checkMode);
        }
        break;
    }
    case Protocol::Other: {
        const DEFINEPARAM& d = config.define;
        PutLineSettings(sheet, row, 3, d);
        break;
    }
    }
}

void WriteSubnets(SheetWriter& sheet, int family, const SubnetConfigs& configs, const ViewLabels& labels)
{
    int subnets = 1;  // families 0 and 1
    if (family == 4) {
        sheet.Put(1, 1, labels.m_strSubnetAlt);
        subnets = 2;
    } else if (family == 2) {
        subnets = kSubnetCount;
    }
    for (int s = 0; s < subnets; ++s)
        WriteSubnetRow(sheet, kFirstDataRow + s, s, family, Subnet(configs, s), labels);
}

// --- Family 3: one subnet, one template per protocol --------------------------------

void WriteRbFieldbus(SheetWriter& sheet, const CONFIG& config, Protocol protocol, const FIELDBUS& fieldbus,
                     const ViewLabels& labels)
{
    sheet.Put(2, 1, "Profibus");
    sheet.Put(2, 2, labels.m_strRotarySwitch);
    sheet.Put(2, 3, labels.m_strAdaptive);
    sheet.Put(2, 4, fieldbus.inputBytes);
    sheet.Put(2, 5, fieldbus.outputBytes);
    if (protocol == Protocol::General)
        sheet.Put(2, 6, config.general.profibusValidLength);
}

void WriteRbSubnet(SheetWriter& sheet, const CONFIG& config, Protocol protocol)
{
    const GENERALPARAM& g = config.general;
    sheet.Put(2, 1, config.protocol);
    switch (protocol) {
    case Protocol::Master: {
        const MASTERPARAM& m = config.master;
        PutLineSettings(sheet, 2, 2, m);
        sheet.Put(2, 6, m.transMode);
        sheet.Put(2, 7, BlankIfNotSet(m.respTimeout));
        sheet.Put(2, 8, BlankIfNotSet(m.pollDelay));
        sheet.Put(2, 9, m.outputMode);
        sheet.Put(2, 10, BlankIfNotSet(m.scanRate));
        sheet.Put(2, 11, g.profibusValidLength);
        break;
    }
    case Protocol::Slave: {
        const SLAVEPARAM& p = config.slave;
        PutLineSettings(sheet, 2, 2, p);
        sheet.Put(2, 6, p.address);
        sheet.Put(2, 7, p.transMode);
        sheet.Put(2, 8, g.profibusValidLength);
        break;
    }
    case Protocol::General:
        PutLineSettings(sheet, 2, 2, g);
        sheet.Put(2, 6, g.controlMode);
        sheet.Put(2, 7, g.charTimeout);
        sheet.Put(2, 8, g.frameLength);
        sheet.Put(2, 9, g.autoTransmit);
        sheet.Put(2, 10, g.autoTransmitCycle);
        sheet.Put(2, 11, g.useCrc);
        sheet.Put(2, 12, g.profibusValidLength);
        break;
    case Protocol::Other: break;
    }
}

void WriteRbCommands(SheetWriter& sheet, const CONFIG& config)
{
    for (int k = 0; k < CommandCount(config); ++k) {
        const INSTRUCTION& cmd = config.commands[static_cast<std::size_t>(k)];
        const int row = kFirstDataRow + k;
        sheet.Put(row, 1, std::to_string(k + 1));
        sheet.Put(row, 2, BlankIfNotSet(cmd.slaveAddress));
        sheet.Put(row, 3, cmd.functionCode);
        sheet.Put(row, 4, BlankIfNotSet(cmd.startAddress));
        sheet.Put(row, 5, BlankIfNotSet(cmd.count));
        sheet.Put(row, 6, BlankIfNotSet(cmd.byteCount));
        sheet.Put(row, 7, MapAddressText(cmd.mapAddress));
        sheet.Put(row, 8, cmd.mapBit);
        sheet.Put(row, 9, cmd.swap);
        sheet.Put(row, 10, cmd.scanType);
    }
}

WorkbookPlan PlanRb(const SubnetConfigs& configs, const FIELDBUS& fieldbus, const ViewLabels& labels)
{
    WorkbookPlan plan;
    const CONFIG& config = Subnet(configs, 0);
    const Protocol protocol = ProtocolOf(config.protocol, labels);
    switch (protocol) {
    case Protocol::Master: plan.templateName = "RB-275_Modbus_Master格式"; break;
    case Protocol::Slave: plan.templateName = "RB-275_Modbus_Slave格式"; break;
    case Protocol::General: plan.templateName = "RB-275_通用模式格式"; break;
    case Protocol::Other: return plan;  // no template for this protocol: nothing to export
    }
    plan.sheetNames = {labels.m_strFieldBusAlt, labels.m_strSubnetAlt};
    SheetWriter fieldbusSheet(plan.cells, 0);
    WriteRbFieldbus(fieldbusSheet, config, protocol, fieldbus, labels);
    SheetWriter subnetSheet(plan.cells, 1);
    WriteRbSubnet(subnetSheet, config, protocol);
    if (protocol == Protocol::Master) {
        plan.sheetNames.push_back(labels.m_strSheetCommandList);
        SheetWriter commandSheet(plan.cells, 2);
        WriteRbCommands(commandSheet, config);
    }
    return plan;
}

}  // namespace

WorkbookPlan PlanWorkbook(int family, int deviceModel, const SubnetConfigs& configs, const FIELDBUS& fieldbus,
                          const ViewLabels& labels)
{
    if (family == 3)
        return PlanRb(configs, fieldbus, labels);
    WorkbookPlan plan;
    if (family == 2) {
        plan.templateName = deviceModel == 1 ? "KT712" : "KT713";
        plan.sheetNames = {labels.m_strSheetMasterCommand, labels.m_strSheetGeneralCommand, labels.m_strSubnetAlt};
    } else if (family == 0 || family == 1 || family == 4) {
        plan.templateName = "PZ";
        plan.sheetNames = {labels.m_strSheetCommandList, labels.m_strFieldBusAlt, labels.m_strSubnetAlt};
    } else {
        return plan;  // a family without a template
    }
    SheetWriter commands(plan.cells, 0);
    WriteCommandList(commands, family, configs, labels);
    SheetWriter second(plan.cells, 1);
    if (family == 2)
        WriteGeneralCommands(second, configs, labels);
    else
        WriteFieldbus(second, family, fieldbus, labels);
    SheetWriter subnets(plan.cells, 2);
    WriteSubnets(subnets, family, configs, labels);
    return plan;
}
