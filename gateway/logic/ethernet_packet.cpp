#include "gateway/logic/ethernet_packet.h"

#include <algorithm>

#include "gateway/logic/ethernet_image.h"

namespace {
constexpr char kRestartWord[] = "Halvorne";  // sent without its terminating zero
constexpr std::size_t kRestartWordSize = sizeof kRestartWord - 1;
}  // namespace

std::optional<PacketHead> ReadPacketHead(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kPacketHeadSize)
        return std::nullopt;
    return PacketHead{ReadBigEndian32(bytes.data()), ReadBigEndian32(bytes.data() + 4)};
}

std::optional<uint32_t> ReadPacketCommand(std::span<const uint8_t> bytes)
{
    if (bytes.size() < 4)
        return std::nullopt;
    return ReadBigEndian32(bytes.data());
}

std::vector<uint8_t> MakeEthernetPacket(uint32_t command, std::span<const uint8_t> payload)
{
    std::vector<uint8_t> packet(kPacketHeadSize + payload.size());
    WriteBigEndian32(packet.data(), command);
    WriteBigEndian32(packet.data() + 4, static_cast<uint32_t>(payload.size()));
    std::copy(payload.begin(), payload.end(), packet.begin() + kPacketHeadSize);
    return packet;
}

std::array<uint8_t, kPacketHeadSize> MakeReadConfigRequest()
{
    std::array<uint8_t, kPacketHeadSize> request{};
    WriteBigEndian32(request.data(), kPacketReadConfig);
    return request;
}

std::array<uint8_t, kRestartPacketSize> MakeRestartPacket()
{
    static_assert(kPacketHeadSize + kRestartWordSize == kRestartPacketSize);
    std::array<uint8_t, kRestartPacketSize> packet{};
    WriteBigEndian32(packet.data(), kPacketRestart);
    WriteBigEndian32(packet.data() + 4, kRestartWordSize);
    std::copy(kRestartWord, kRestartWord + kRestartWordSize, packet.begin() + kPacketHeadSize);
    return packet;
}

ReplyCheck CheckWriteReply(std::span<const uint8_t> reply)
{
    const std::optional<uint32_t> command = ReadPacketCommand(reply);
    return command == kPacketWriteConfig ? ReplyCheck::Accepted : ReplyCheck::WrongCommand;
}

ReplyCheck CheckReadReply(std::span<const uint8_t> reply)
{
    const std::optional<uint32_t> command = ReadPacketCommand(reply);
    if (command != kPacketReadConfig)
        return ReplyCheck::WrongCommand;
    return reply.size() < kEthernetImageSize ? ReplyCheck::Short : ReplyCheck::Accepted;
}
