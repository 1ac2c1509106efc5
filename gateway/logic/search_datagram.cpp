#include "gateway/logic/search_datagram.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::size_t kFirmwareMajorOffset = 24;
constexpr std::size_t kFirmwareMinorOffset = 26;
constexpr std::size_t kMacOffset = 28;
constexpr std::size_t kIpOffset = 36;
constexpr std::size_t kRemoteConfigOffset = 64;

}  // namespace

std::array<uint8_t, kSearchQuerySize> MakeSearchQuery()
{
    std::array<uint8_t, kSearchQuerySize> query{};
    WriteBigEndian32(query.data(), kPacketSearch);
    return query;
}

CString SearchReply::FirmwareText() const
{
    return std::to_string(firmwareMajor) + '.' + std::to_string(firmwareMinor);
}

CString SearchReply::MacText() const
{
    char text[18];
    std::snprintf(text, sizeof text, "%02x-%02x-%02x-%02x-%02x-%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    return text;
}

CString SearchReply::IpText() const { return FormatDottedIPv4(ip); }

std::optional<SearchReply> ParseSearchReply(std::span<const uint8_t> received)
{
    if (received.size() < kSearchReplyMinimum || ReadPacketCommand(received) != kPacketSearch)
        return std::nullopt;
    // The fields are read from a zeroed copy of the reply's size, whatever arrived.
    std::array<uint8_t, kSearchReplySize> buffer{};
    std::copy_n(received.begin(), std::min(received.size(), buffer.size()), buffer.begin());
    SearchReply reply;
    reply.firmwareMajor = ReadBigEndian16(&buffer[kFirmwareMajorOffset]);
    reply.firmwareMinor = ReadBigEndian16(&buffer[kFirmwareMinorOffset]);
    std::copy_n(&buffer[kMacOffset], reply.mac.size(), reply.mac.begin());
    std::copy_n(&buffer[kIpOffset], reply.ip.size(), reply.ip.begin());
    reply.remoteConfig = ReadBigEndian32(&buffer[kRemoteConfigOffset]);
    return reply;
}

std::array<uint8_t, kSearchReplySize> MakeSearchReply(const SearchReply& reply)
{
    std::array<uint8_t, kSearchReplySize> datagram{};
    WriteBigEndian32(datagram.data(), kPacketSearch);
    WriteBigEndian16(&datagram[kFirmwareMajorOffset], reply.firmwareMajor);
    WriteBigEndian16(&datagram[kFirmwareMinorOffset], reply.firmwareMinor);
    std::copy(reply.mac.begin(), reply.mac.end(), &datagram[kMacOffset]);
    std::copy(reply.ip.begin(), reply.ip.end(), &datagram[kIpOffset]);
    WriteBigEndian32(&datagram[kRemoteConfigOffset], reply.remoteConfig);
    return datagram;
}
