#include "gateway/logic/serial_upload_apply.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "gateway/logic/text_number.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

namespace {

constexpr unsigned kStrFrameNodeName = 362;  // "Node-1"
constexpr int kFirstUserFunction = 101;

// Protocol codes P0.
constexpr uint8_t kMaster = 0;
constexpr uint8_t kSlave = 1;
constexpr uint8_t kDefine = 2;
constexpr uint8_t kGeneralPoll = 3;
constexpr uint8_t kGeneralTransmission = 4;
constexpr uint8_t kGeneralReceiveOnly = 5;

CString Decimal(long long value) { return std::to_string(value); }

int Word(uint8_t high, uint8_t low) { return high * 256 + low; }

CString Hex(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(value));
    return text;
}

using Params = std::array<uint8_t, kLongParamCount>;

// Baud rate, data bits, parity and stop bits (P1..P4).
template <class Block>
void ReadLine(const Params& p, const ViewLabels& labels, Block& block)
{
    static const char* const kBauds[] = {"300", "600", "1200", "2400", "9600", "19200", "38400", "57600", "115200"};
    if (p[1] < std::size(kBauds))
        block.baud = kBauds[p[1]];
    block.dataBits = p[2] != 0 ? "7" : "8";
    const CString* const parities[] = {&labels.m_strParityNone, &labels.m_strParityOdd, &labels.m_strParityEven,
                                       &labels.m_strParityMark, &labels.m_strParitySpace};
    if (p[3] < std::size(parities))
        block.parity = *parities[p[3]];
    block.stopBits = p[4] != 0 ? "2" : "1";
}

CString TransMode(const Params& p) { return p[6] != 0 ? "ASCII" : "RTU"; }

// Output mode, output pulse and scan rate (P10..P12).
template <class Block>
void ReadOutput(const Params& p, const ViewLabels& labels, Block& block)
{
    const CString* const modes[] = {&labels.m_strCycle, &labels.m_strForbidden, &labels.m_strChangeOfValue,
                                    &labels.m_strPulseOutput};
    if (p[10] >= 1 && p[10] <= std::size(modes))
        block.outputMode = *modes[p[10] - 1];
    if (p[10] == 4)
        block.pulseTime = Decimal(p[11] * 10);
    block.scanRate = Decimal(p[12]);
}

// Communicate and debug interface (P21).
void ReadInterfaces(const Params& p, GENERALPARAM& general)
{
    general.interface = p[21] != 0 ? "RS232" : "RS485";
    general.debugInterface = p[21] != 0 ? "RS485" : "RS232";
}

void ReadGeneral(const Params& p, int family, const ViewLabels& labels, GENERALPARAM& g)
{
    ReadLine(p, labels, g);
    if (family == 2) {
        g.transMode = TransMode(p);
        if (p[0] == kGeneralReceiveOnly) {
            g.commMode = labels.m_strReceivingOnlyMode;
            g.respTimeout = "300";
            g.pollDelay = "0";
            g.frameBreakTime = Decimal(Word(p[7], p[8]));
            const CString* const checks[] = {&labels.m_strCheckNone, &labels.m_strCrcCheck, &labels.m_strLrcCheck,
                                             &labels.m_strSumCheck};
            if (p[9] < std::size(checks))
                g.checkMode = *checks[p[9]];
        } else {
            g.commMode = p[0] == kGeneralPoll ? labels.m_strPollMode : labels.m_strTransmissionType;
            g.respTimeout = Decimal(Word(p[7], p[8]));
            g.pollDelay = Decimal(p[9] * 10);
        }
        ReadOutput(p, labels, g);
    }
    g.controlMode = p[13] != 0 ? labels.m_strFrameByLength : labels.m_strFrameByCharTimeout;
    g.charTimeout = Decimal(Word(p[14], p[15]));
    g.frameLength = Decimal(p[16]);
    g.autoTransmit = p[17] != 0 ? labels.m_strTurnOn : labels.m_strTurnDown;
    g.autoTransmitCycle = Decimal(Word(p[18], p[19]));
    g.useCrc = p[20] != 0 ? labels.m_strTurnOn : labels.m_strTurnDown;
    ReadInterfaces(p, g);
}

void ReadParams(const Params& p, int family, const ViewLabels& labels, CONFIG& config)
{
    switch (p[0]) {
    case kMaster: {
        MASTERPARAM& m = config.master;
        config.protocol = labels.m_strModbusMaster;
        ReadLine(p, labels, m);
        m.transMode = TransMode(p);
        m.respTimeout = Decimal(Word(p[7], p[8]));
        m.pollDelay = Decimal(p[9] * 10);
        ReadOutput(p, labels, m);
        ReadInterfaces(p, config.general);
        break;
    }
    case kSlave:
        config.protocol = labels.m_strModbusSlave;
        ReadLine(p, labels, config.slave);
        config.slave.address = Decimal(p[5]);
        config.slave.transMode = TransMode(p);
        ReadInterfaces(p, config.general);
        break;
    case kDefine:
        config.protocol = labels.m_strDefineProtocol;
        ReadLine(p, labels, config.define);
        break;
    case kGeneralPoll:
    case kGeneralTransmission:
    case kGeneralReceiveOnly:
        config.protocol = labels.m_strUserConfig;
        ReadGeneral(p, family, labels, config.general);
        break;
    default:
        break;
    }
}

// Record R0..R10 of the reply to 16 into command `cmd`.
void ReadCommand(const std::array<uint8_t, kUpCommandSize>& r, bool filterWording, const ViewLabels& labels,
                 INSTRUCTION& cmd)
{
    cmd.slaveAddress = Decimal(r[0]);
    cmd.functionCode = Decimal(r[1]);
    cmd.startAddress = Decimal(Word(r[2], r[3]));
    cmd.count = Decimal(Word(r[4], r[5]));
    cmd.mapAddress = Hex(Word(r[6], r[7]));
    cmd.mapBit = Decimal(r[8]);
    if (r[9] == 0)
        cmd.scanType = labels.m_strFastScan;
    else if (r[9] == 1)
        cmd.scanType = labels.m_strSlowScan;
    const CString* const filter[] = {&labels.m_strFullWord, &labels.m_strHighByte, &labels.m_strLowByte};
    const CString* const swap[] = {&labels.m_strNonExchange, &labels.m_strTwoByteExchange,
                                   &labels.m_strFourByteExchange};
    if (r[10] < std::size(filter))
        cmd.swap = filterWording ? *filter[r[10]] : *swap[r[10]];
}

// The nodes in the order of their first command, then the commands.
void ReadCommands(const std::array<std::array<uint8_t, kUpCommandSize>, kMaxCommands>& records, uint32_t received,
                  bool filterWording, const ViewLabels& labels, CONFIG& config)
{
    const int count = static_cast<int>(std::min<uint32_t>(received, kMaxCommands));
    config.nNodes = 0;
    for (int r = 0; r < count; ++r) {
        const CString address = Decimal(records[static_cast<std::size_t>(r)][0]);
        const auto end = config.nodes.begin() + config.nNodes;
        if (std::none_of(config.nodes.begin(), end, [&](const NODE& n) { return n.address == address; })) {
            NODE& node = config.nodes[static_cast<std::size_t>(config.nNodes++)];
            node.address = address;
            node.name = labels.m_strNodePrefix + address;
        }
    }
    config.nCommands = 0;
    for (int r = 0; r < count; ++r) {
        const auto& record = records[static_cast<std::size_t>(r)];
        INSTRUCTION& cmd = config.commands[static_cast<std::size_t>(r)];
        ReadCommand(record, filterWording, labels, cmd);
        ++config.nCommands;
        const auto node = std::find_if(config.nodes.begin(), config.nodes.end(),
                                       [&](const NODE& n) { return LeadingNumber(n.address, 10) == record[0]; });
        cmd.nodeIndex = static_cast<int>(node - config.nodes.begin()) + 1;
    }
}

int SubnetsOf(int deviceModel) { return deviceModel == 1 ? 4 : 2; }

}  // namespace

SerialUploadInput SerialUploadInput::FromRuntime()
{
    return {g_arrGatewayInfo[0], &g_arrUpSubnetParams, &g_arrUpCmdCount, &g_arrUpCommands, g_nDeviceModel,
            g_bDataFilterMode};
}

int DecodeSerialUpload(const SerialUploadInput& input, const ViewLabels& labels, SubnetConfigs& configs)
{
    const int family = input.gatewayType - 1;
    const bool filterWording = input.dataFilterMode || family == 3;
    for (int s = 0; s < SubnetsOf(input.deviceModel); ++s) {
        const auto w = static_cast<std::size_t>(WireSubnet(s, input.deviceModel));
        CONFIG& config = configs[static_cast<std::size_t>(s)];
        if (input.params)
            ReadParams((*input.params)[w], family, labels, config);
        if (input.commands && input.commandCounts)
            ReadCommands((*input.commands)[w], (*input.commandCounts)[w], filterWording, labels, config);
    }
    return family;
}

void ApplySerialUpload(const ViewLabels& labels, SubnetConfigs& configs)
{
    g_nFieldbusType = DecodeSerialUpload(SerialUploadInput::FromRuntime(), labels, configs);
}

void ApplyUploadedFrames(const UploadedFrameLists& lists, int deviceModel, SubnetConfigs& configs)
{
    for (int w = 0; w < kWireSubnetCount; ++w) {
        const int count = std::clamp(lists.counts[static_cast<std::size_t>(w)], 0, kMaxUserFrames);
        if (count == 0)
            continue;
        const int subnet = (w == 3 && deviceModel != 1) ? 0 : w;
        CONFIG& config = configs[static_cast<std::size_t>(subnet)];
        config.nCommands = count;
        for (int i = 0; i < count; ++i) {
            INSTRUCTION& cmd = config.commands[static_cast<std::size_t>(i)];
            cmd.frame = lists.frames[static_cast<std::size_t>(w)][static_cast<std::size_t>(i)];
            cmd.functionCode = Decimal(kFirstUserFunction + i);
            cmd.slaveAddress = "1";
            cmd.nodeIndex = 1;
        }
        config.nNodes = 1;
        config.nodes[0].address = "1";
        config.nodes[0].name = res::LoadString(kStrFrameNodeName);
    }
}
