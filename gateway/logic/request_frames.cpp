#include "gateway/logic/request_frames.h"

#include <algorithm>

#include "gateway/logic/big_endian.h"
#include "gateway/logic/text_number.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

std::array<uint8_t, 3> g_arrReadInfoFrame{};
std::array<uint8_t, kLongSubnetFrameSize> g_arrSubnetParamsFrame{};
std::array<uint8_t, 4> g_arrReadParamsFrame{};
std::array<uint8_t, 4> g_arrReadCmdCountFrame{};
std::array<uint8_t, 6> g_arrClearCmdsFrame{};
std::array<uint32_t, kSubnetCount> g_arrDownCmdCount{};
std::array<uint8_t, kCommandFrameSize> g_arrCommandFrame{};

namespace {

std::size_t g_nSubnetParamsFrameSize = 0;

const bool registered = RegisterRuntimeReset([] {
    g_arrReadInfoFrame = {};
    g_arrSubnetParamsFrame = {};
    g_arrReadParamsFrame = {};
    g_arrReadCmdCountFrame = {};
    g_arrClearCmdsFrame = {};
    g_arrDownCmdCount = {};
    g_arrCommandFrame = {};
    g_nSubnetParamsFrameSize = 0;
});

uint8_t Low(long long value)
{
    return static_cast<uint8_t>(value);
}

uint8_t Number(const CString& text)
{
    return Low(LeadingNumber(text));
}

uint8_t NumberByTen(const CString& text)
{
    return Low(LeadingNumber(text) / 10);
}

// The line settings every parameter block has.
struct LineSettings {
    const CString* baud = nullptr;
    const CString* dataBits = nullptr;
    const CString* parity = nullptr;
    const CString* stopBits = nullptr;
    const CString* transMode = nullptr;
};

uint8_t BaudCode(const CString& baud)
{
    static const char* const kBauds[] = {"300", "600", "1200", "2400", "9600", "19200", "38400", "57600", "115200"};
    for (uint8_t code = 0; code < std::size(kBauds); ++code)
        if (baud == kBauds[code])
            return code;
    return 0;
}

uint8_t ParityCode(const CString& parity)
{
    // The parity texts as the string table holds them now.
    for (unsigned code = 0; code < 5; ++code)
        if (parity == res::LoadString(183 + code))
            return static_cast<uint8_t>(code);
    return 0;
}

uint8_t OutputModeCode(const CString& mode, const ViewLabels& labels)
{
    if (mode == labels.m_strCycle)
        return 1;
    if (mode == labels.m_strForbidden)
        return 2;
    if (mode == labels.m_strChangeOfValue)
        return 3;
    if (mode == labels.m_strPulseOutput)
        return 4;
    return 0;
}

bool ValidSubnet(int subnet)
{
    return subnet >= 0 && subnet < kSubnetCount;
}

uint32_t ClampedCount(int count)
{
    return static_cast<uint32_t>(std::clamp(count, 0, kMaxCommands));
}

}  // namespace

FrameContext FrameContext::FromRuntime()
{
    return {g_nFieldbusType, g_nDeviceModel, g_bInterfaceVariant};
}

std::array<uint8_t, 3> MakeReadInfoFrame()
{
    return {kCmdReadInfo, 0x00, kCmdReadInfo};
}

SubnetParams MakeSubnetParams(const SubnetConfigs& configs, int subnet, const ViewLabels& labels,
                              const FrameContext& context)
{
    SubnetParams params;
    if (!ValidSubnet(subnet))
        return params;
    auto& p = params.p;
    const CONFIG& config = configs[static_cast<std::size_t>(subnet)];
    const GENERALPARAM& general = config.general;
    static const CString kRtu = "RTU";

    const bool master = config.protocol == labels.m_strModbusMaster;
    const bool slave = config.protocol == labels.m_strModbusSlave;
    const bool define = config.protocol == labels.m_strDefineProtocol;
    const bool userConfig = config.protocol == labels.m_strUserConfig;
    const bool generalLines = userConfig && (context.fieldbusType == 2 || context.fieldbusType == 3);

    LineSettings line;
    if (master)
        line = {&config.master.baud, &config.master.dataBits, &config.master.parity, &config.master.stopBits,
                &config.master.transMode};
    else if (slave)
        line = {&config.slave.baud, &config.slave.dataBits, &config.slave.parity, &config.slave.stopBits,
                &config.slave.transMode};
    else if (define)
        line = {&config.define.baud, &config.define.dataBits, &config.define.parity, &config.define.stopBits, &kRtu};
    else if (generalLines)
        line = {&general.baud, &general.dataBits, &general.parity, &general.stopBits, &general.transMode};

    if (slave)
        p[0] = 1;
    else if (define)
        p[0] = 2;
    else if (generalLines) {
        p[0] = 3;
        if (context.fieldbusType == 2 && general.commMode == labels.m_strTransmissionType)
            p[0] = 4;
        else if (context.fieldbusType == 2 && general.commMode == labels.m_strReceivingOnlyMode)
            p[0] = 5;
    }

    if (line.baud) {
        p[1] = BaudCode(*line.baud);
        p[2] = *line.dataBits == "7" ? 1 : 0;
        p[3] = ParityCode(*line.parity);
        p[4] = *line.stopBits == "2" ? 1 : 0;
        p[6] = *line.transMode == "ASCII" ? 1 : 0;
    }
    if (slave)
        p[5] = Number(config.slave.address);

    auto putPolling = [&](const CString& timeout, const CString& delay, const CString& outputMode,
                          const CString& pulse, const CString& scanRate) {
        WriteBigEndian16(&p[7], SplitWord(LeadingNumber(timeout)));
        p[9] = NumberByTen(delay);
        p[10] = OutputModeCode(outputMode, labels);
        p[11] = NumberByTen(pulse);
        p[12] = Number(scanRate);
    };
    if (master) {
        const MASTERPARAM& m = config.master;
        putPolling(m.respTimeout, m.pollDelay, m.outputMode, m.pulseTime, m.scanRate);
    } else if (userConfig && context.fieldbusType == 2) {
        putPolling(general.respTimeout, general.pollDelay, general.outputMode, general.pulseTime, general.scanRate);
        if (p[0] == 5) {
            WriteBigEndian16(&p[7], SplitWord(LeadingNumber(general.frameBreakTime)));
            if (general.checkMode == labels.m_strCheckNone)
                p[9] = 0;
            else if (general.checkMode == labels.m_strCrcCheck)
                p[9] = 1;
            else if (general.checkMode == labels.m_strLrcCheck)
                p[9] = 2;
            else if (general.checkMode == labels.m_strSumCheck)
                p[9] = 3;
        }
    }

    if (UseLongSubnetForm(context.fieldbusType, context.interfaceVariant)) {
        if (userConfig) {
            p[13] = general.controlMode == labels.m_strFrameByLength ? 1 : 0;
            p[14] = 0;
            p[15] = Number(general.charTimeout);
            p[16] = Number(general.frameLength);
            p[17] = general.autoTransmit == labels.m_strTurnOn ? 1 : 0;
            const long long cycle = LeadingNumber(general.autoTransmitCycle);
            p[18] = Low(cycle >> 8);
            p[19] = Low(cycle);
            p[20] = general.useCrc == labels.m_strTurnOn ? 1 : 0;
        }
        p[21] = general.interface == "RS232" ? 1 : 0;
    }
    return params;
}

SubnetRequestFrames MakeSubnetFrames(const SubnetConfigs& configs, int subnet, const ViewLabels& labels,
                                     const FrameContext& context)
{
    SubnetRequestFrames frames;
    for (std::size_t s = 0; s < kSubnetCount; ++s)
        frames.cmdCounts[s] = ClampedCount(configs[s].nCommands);
    if (!ValidSubnet(subnet))
        return frames;

    const int wire = WireSubnet(subnet, context.deviceModel);
    const auto w = static_cast<uint8_t>(wire);
    const bool longForm = UseLongSubnetForm(context.fieldbusType, context.interfaceVariant);
    const std::vector<uint8_t> request = MakeSubnetParams(configs, subnet, labels, context).ToRequest(wire, longForm);
    std::copy(request.begin(), request.end(), frames.params.begin());
    frames.paramsSize = request.size();

    frames.readParams = {kCmdReadSubnetParams, 0x01, w, static_cast<uint8_t>(w + 0x05)};
    frames.readCmdCount = {kCmdReadCommandCount, 0x01, w, static_cast<uint8_t>(w + 0x16)};
    frames.clearCmds = {kCmdClearCommands, 0x03, w, 0x55, 0xAA, static_cast<uint8_t>(w + 0x16)};
    return frames;
}

CommandRecord MakeCommandRecord(const SubnetConfigs& configs, int subnet, int index, const ViewLabels& labels)
{
    CommandRecord record;
    if (!ValidSubnet(subnet) || index < 0 || index >= kMaxCommands)
        return record;
    const INSTRUCTION& cmd = configs[static_cast<std::size_t>(subnet)].commands[static_cast<std::size_t>(index)];
    record.index = static_cast<uint8_t>(index);
    record.slaveAddress = Number(cmd.slaveAddress);
    record.functionCode = Number(cmd.functionCode);
    record.startAddress = SplitWord(LeadingNumber(cmd.startAddress));
    record.count = SplitWord(LeadingNumber(cmd.count));
    const long long map = LeadingNumber(cmd.mapAddress, 16);
    record.mapAddress = static_cast<uint16_t>(Low(map >> 8) << 8 | Low(map));
    record.mapBit = Number(cmd.mapBit);
    record.scanType = cmd.scanType == labels.m_strFastScan ? 0 : 1;
    if (cmd.swap == labels.m_strNonExchange || cmd.swap == labels.m_strFullWord)
        record.byteOrder = 0;
    else if (cmd.swap == labels.m_strTwoByteExchange || cmd.swap == labels.m_strHighByte)
        record.byteOrder = 1;
    else
        record.byteOrder = 2;
    return record;
}

std::array<uint8_t, kCommandFrameSize> MakeCommandFrame(const SubnetConfigs& configs, int subnet, int index,
                                                        const ViewLabels& labels, const FrameContext& context)
{
    std::array<uint8_t, kCommandFrameSize> frame{};
    if (!ValidSubnet(subnet) || index < 0 || index >= kMaxCommands)
        return frame;
    frame[0] = kCmdWriteCommand;
    frame[1] = 0x0D;
    frame[2] = static_cast<uint8_t>(WireSubnet(subnet, context.deviceModel));
    const auto record = MakeCommandRecord(configs, subnet, index, labels).Encode();
    std::copy(record.begin(), record.end(), frame.begin() + 3);
    frame[15] = FrameSum(frame.data(), 15);
    return frame;
}

namespace {

template <std::size_t N>
std::array<uint8_t, N> ShortRequest(uint8_t command, std::array<uint8_t, N - 3> data)
{
    std::array<uint8_t, N> frame{};
    frame[0] = command;
    frame[1] = static_cast<uint8_t>(N - 3);
    std::copy(data.begin(), data.end(), frame.begin() + 2);
    frame[N - 1] = FrameSum(frame.data(), N - 1);
    return frame;
}

}  // namespace

std::array<uint8_t, 5> MakeReadCommandBlockFrame(int wire, int block)
{
    return ShortRequest<5>(kCmdReadCommandBlock, {static_cast<uint8_t>(wire), static_cast<uint8_t>(block)});
}

std::array<uint8_t, 4> MakeEraseUserFramesFrame(int wire)
{
    return ShortRequest<4>(kCmdEraseUserFrames, {static_cast<uint8_t>(wire)});
}

std::array<uint8_t, 4> MakeReadUserFrameCountFrame(int wire)
{
    return ShortRequest<4>(kCmdReadUserFrameCount, {static_cast<uint8_t>(wire)});
}

std::array<uint8_t, 5> MakeReadUserFrameFrame(int wire, int index)
{
    return ShortRequest<5>(kCmdReadUserFrame, {static_cast<uint8_t>(wire), static_cast<uint8_t>(index)});
}

void BuildFieldbusParamFrame()
{
    g_arrReadInfoFrame = MakeReadInfoFrame();
}

void BuildSubnetFrames(const SubnetConfigs& configs, int subnet, const ViewLabels& labels)
{
    const SubnetRequestFrames frames = MakeSubnetFrames(configs, subnet, labels, FrameContext::FromRuntime());
    g_arrSubnetParamsFrame = frames.params;
    g_nSubnetParamsFrameSize = frames.paramsSize;
    g_arrReadParamsFrame = frames.readParams;
    g_arrReadCmdCountFrame = frames.readCmdCount;
    g_arrClearCmdsFrame = frames.clearCmds;
    g_arrDownCmdCount = frames.cmdCounts;
}

void BuildCommandFrame(const SubnetConfigs& configs, int subnet, int index, const ViewLabels& labels)
{
    g_arrCommandFrame = MakeCommandFrame(configs, subnet, index, labels, FrameContext::FromRuntime());
}

std::size_t SubnetParamsFrameSize()
{
    return g_nSubnetParamsFrameSize;
}
