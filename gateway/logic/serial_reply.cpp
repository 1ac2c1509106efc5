#include "gateway/logic/serial_reply.h"

#include <algorithm>

#include "project/runtime_state.h"

std::array<uint8_t, kGatewayInfoSize> g_arrGatewayInfo{};
SubnetParamSlots g_arrUpSubnetParams{};
std::array<uint32_t, kWireSubnetCount> g_arrUpCmdCount{};
UploadedCommands g_arrUpCommands{};

void ClearUploadTables()
{
    g_arrGatewayInfo = {};
    g_arrUpSubnetParams = {};
    g_arrUpCmdCount = {};
    g_arrUpCommands = {};
}

namespace {

const bool registered = RegisterRuntimeReset(&ClearUploadTables);

// The frame at `reply` is whole within `size` bytes and its last byte is the sum of
// the bytes before it.
bool SumMatches(const uint8_t* reply, std::size_t size, std::size_t frameSize)
{
    return frameSize >= 1 && size >= frameSize && reply[frameSize - 1] == FrameSum(reply, frameSize - 1);
}

bool IsNegativeReply(const uint8_t* reply, std::size_t size)
{
    return size >= 5 && reply[1] == 2 && SumMatches(reply, size, 5);
}

bool AcceptGatewayInfo(const uint8_t* reply, std::size_t size)
{
    if (size < 11 || reply[1] != 8 || !SumMatches(reply, size, 11))
        return false;
    std::copy(reply + 2, reply + 10, g_arrGatewayInfo.begin());
    return true;
}

bool IsWireSubnet(int wire)
{
    return wire >= 0 && wire < kWireSubnetCount;
}

bool AcceptSubnetParams(const uint8_t* reply, std::size_t size, int wire, bool longForm)
{
    if (size < 3 || reply[2] != wire)
        return false;
    auto& slot = g_arrUpSubnetParams[static_cast<std::size_t>(wire)];
    if (longForm) {
        // The gateway's long form is known by its size; its length byte is not tested.
        if (!SumMatches(reply, size, kLongSubnetFrameSize))
            return false;
        std::copy(reply + 3, reply + 3 + kLongParamCount, slot.begin());
        return true;
    }
    if (reply[1] != kShortParamCount + 1 || !SumMatches(reply, size, kShortSubnetFrameSize))
        return false;
    std::copy(reply + 3, reply + 3 + kShortParamCount, slot.begin());
    return true;
}

bool AcceptCommandCount(const uint8_t* reply, std::size_t size, int wire)
{
    if (size < 6 || reply[1] != 3 || reply[2] != wire || !SumMatches(reply, size, 6))
        return false;
    const unsigned count = reply[3] * 256u + reply[4];
    if (count > kMaxCommands)
        return false;
    g_arrUpCmdCount[static_cast<std::size_t>(wire)] = count;
    return true;
}

bool AcceptCommandBlock(const uint8_t* reply, std::size_t size, int wire)
{
    if (size < 3)
        return false;
    const std::size_t length = reply[1];
    if (length < 1 || (length - 1) % kCommandRecordSize != 0 || reply[2] != wire ||
        !SumMatches(reply, size, length + kFrameOverhead))
        return false;
    const std::size_t records = (length - 1) / kCommandRecordSize;
    if (records > kCommandsPerBlock)
        return false;
    for (std::size_t r = 0; r < records; ++r)
        if (reply[3 + kCommandRecordSize * r] >= kMaxCommands)
            return false;
    auto& table = g_arrUpCommands[static_cast<std::size_t>(wire)];
    for (std::size_t r = 0; r < records; ++r) {
        const uint8_t* record = reply + 3 + kCommandRecordSize * r;
        std::copy(record + 1, record + kCommandRecordSize, table[record[0]].begin());
    }
    return true;
}

}  // namespace

uint8_t ParseDownloadReply(const uint8_t* reply, std::size_t size)
{
    if (reply == nullptr || size < 3)
        return 0;
    const uint8_t cmd = reply[0];
    switch (cmd) {
    case kCmdReadInfo:
        return AcceptGatewayInfo(reply, size) ? cmd : 0;
    case kCmdWriteSubnetParams:
    case kCmdWriteCommand:
    case kCmdClearCommands:
    case kCmdWriteDeviceNetParams:
    case kCmdWriteProfibusParams:
        return IsAcknowledgement(reply, size, cmd) ? cmd : 0;
    case kCmdReadInfo | kNegativeReplyBit:
    case kCmdWriteSubnetParams | kNegativeReplyBit:
    case kCmdWriteCommand | kNegativeReplyBit:
    case kCmdWriteDeviceNetParams | kNegativeReplyBit:
    case kCmdWriteProfibusParams | kNegativeReplyBit:
        return IsNegativeReply(reply, size) ? cmd : 0;
    default:
        return 0;
    }
}

uint8_t ParseUploadReply(const uint8_t* reply, std::size_t size, int wireSubnet, bool longForm)
{
    if (reply == nullptr || size < 3)
        return 0;
    const uint8_t cmd = reply[0];
    switch (cmd) {
    case kCmdReadInfo:
        return AcceptGatewayInfo(reply, size) ? cmd : 0;
    case kCmdReadSubnetParams:
        return IsWireSubnet(wireSubnet) && AcceptSubnetParams(reply, size, wireSubnet, longForm) ? cmd : 0;
    case kCmdReadCommandCount:
        return IsWireSubnet(wireSubnet) && AcceptCommandCount(reply, size, wireSubnet) ? cmd : 0;
    case kCmdReadCommandBlock:
        return IsWireSubnet(wireSubnet) && AcceptCommandBlock(reply, size, wireSubnet) ? cmd : 0;
    case kCmdReadInfo | kNegativeReplyBit:
    case kCmdReadCommandCount | kNegativeReplyBit:
        return IsNegativeReply(reply, size) ? cmd : 0;
    default:
        return 0;
    }
}

int ParseUserFrameCountReply(const uint8_t* reply, std::size_t size, int wireSubnet)
{
    if (reply == nullptr || size < 6 || reply[0] != kCmdReadUserFrameCount || reply[1] != 3 ||
        reply[2] != wireSubnet || !IsWireSubnet(wireSubnet))
        return -1;
    const int count = reply[4];
    return count <= kMaxUserFrames ? count : -1;
}

bool ParseUserFrameReply(const uint8_t* reply, std::size_t size, int wireSubnet, USERFRAME& frame)
{
    if (reply == nullptr || size < kUserFrameSize || reply[0] != kCmdReadUserFrame ||
        reply[1] != kUserFrameSize - kFrameOverhead || reply[2] != wireSubnet || !IsWireSubnet(wireSubnet))
        return false;
    std::copy(reply, reply + kUserFrameSize, frame.bytes.begin());
    return true;
}
