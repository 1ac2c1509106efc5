#include "gateway/logic/serial_frame.h"

uint8_t FrameSum(const uint8_t* bytes, std::size_t count)
{
    unsigned sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += bytes[i];
    return static_cast<uint8_t>(sum);
}

std::vector<uint8_t> MakeSerialFrame(uint8_t command, std::span<const uint8_t> data)
{
    std::vector<uint8_t> frame;
    frame.reserve(data.size() + kFrameOverhead);
    frame.push_back(command);
    frame.push_back(static_cast<uint8_t>(data.size()));
    frame.insert(frame.end(), data.begin(), data.end());
    frame.push_back(FrameSum(frame.data(), frame.size()));
    return frame;
}

std::optional<SerialFrame> SerialFrame::Decode(const uint8_t* bytes, std::size_t size)
{
    const std::size_t frameSize = AnnouncedFrameSize(bytes, size);
    if (frameSize == 0 || size < frameSize || bytes[frameSize - 1] != FrameSum(bytes, frameSize - 1))
        return std::nullopt;
    return SerialFrame{bytes[0], std::vector<uint8_t>(bytes + 2, bytes + frameSize - 1)};
}

std::vector<uint8_t> MakeAcknowledgement(uint8_t command)
{
    return MakeSerialFrame(command, {});
}

std::vector<uint8_t> MakeNegativeReply(uint8_t command, uint8_t error1, uint8_t error2)
{
    const uint8_t errors[] = {error1, error2};
    return MakeSerialFrame(static_cast<uint8_t>(command | kNegativeReplyBit), errors);
}

std::size_t AnnouncedFrameSize(const uint8_t* bytes, std::size_t size)
{
    if (size < 2)
        return 0;
    return static_cast<std::size_t>(bytes[1]) + kFrameOverhead;
}

bool IsAcknowledgement(const uint8_t* reply, std::size_t size, uint8_t command)
{
    return size >= 3 && reply[0] == command && reply[1] == 0 && reply[2] == command;
}

int WireSubnet(int subnet, int deviceModel)
{
    return (deviceModel == 2 && subnet == 0) ? 3 : subnet;
}

bool UseLongSubnetForm(int fieldbusType, bool interfaceVariant)
{
    return fieldbusType == 3 || interfaceVariant;
}

void StampUserFrame(USERFRAME& frame, int wire, int sequence)
{
    frame[0] = kCmdWriteUserFrame;
    frame[1] = static_cast<uint8_t>(kUserFrameSize - kFrameOverhead);
    frame[2] = static_cast<uint8_t>(wire);
    frame[3] = static_cast<uint8_t>(sequence);
    frame[kUserFrameSize - 1] = FrameSum(frame.bytes.data(), kUserFrameSize - 1);
}

std::vector<uint8_t> SubnetParams::ToRequest(int wire, bool longForm) const
{
    const std::size_t count = longForm ? kLongParamCount : kShortParamCount;
    std::vector<uint8_t> data;
    data.reserve(count + 1);
    data.push_back(static_cast<uint8_t>(wire));
    data.insert(data.end(), p.begin(), p.begin() + static_cast<std::ptrdiff_t>(count));
    return MakeSerialFrame(kCmdWriteSubnetParams, data);
}

std::array<uint8_t, kCommandRecordSize> CommandRecord::Encode() const
{
    return {index,
            slaveAddress,
            functionCode,
            static_cast<uint8_t>(startAddress >> 8),
            static_cast<uint8_t>(startAddress),
            static_cast<uint8_t>(count >> 8),
            static_cast<uint8_t>(count),
            static_cast<uint8_t>(mapAddress >> 8),
            static_cast<uint8_t>(mapAddress),
            mapBit,
            scanType,
            byteOrder};
}

CommandRecord CommandRecord::Decode(const uint8_t* r)
{
    CommandRecord c;
    c.index = r[0];
    c.slaveAddress = r[1];
    c.functionCode = r[2];
    c.startAddress = static_cast<uint16_t>(r[3] << 8 | r[4]);
    c.count = static_cast<uint16_t>(r[5] << 8 | r[6]);
    c.mapAddress = static_cast<uint16_t>(r[7] << 8 | r[8]);
    c.mapBit = r[9];
    c.scanType = r[10];
    c.byteOrder = r[11];
    return c;
}
