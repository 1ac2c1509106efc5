// The device search of the EtherNet/IP gateways over UDP: the 8-byte query (command 3,
// length 0) and the reply each gateway sends back, read from a zeroed 68-byte buffer:
//
//   0  command 3, big-endian          28 MAC address, 6 bytes
//   24 firmware major, big-endian 16  36 IPv4 address, network order
//   26 firmware minor, big-endian 16  64 remote configuration: 1 allowed, else forbidden
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "gateway/logic/ethernet_packet.h"
#include "gateway/logic/ipv4_text.h"
#include "project/project_records.h"

constexpr std::size_t kSearchQuerySize = kPacketHeadSize;
constexpr std::size_t kSearchReplySize = 68;        // longer datagrams are cut to this
constexpr std::size_t kSearchReplyMinimum = 16;     // shorter ones are no reply
constexpr uint32_t kRemoteConfigAllowed = 1;

// 00 00 00 03 00 00 00 00
std::array<uint8_t, kSearchQuerySize> MakeSearchQuery();

struct SearchReply {
    uint16_t firmwareMajor = 0;
    uint16_t firmwareMinor = 0;
    std::array<uint8_t, 6> mac{};
    IPv4Bytes ip{};
    uint32_t remoteConfig = 0;

    bool RemoteConfigAllowed() const { return remoteConfig == kRemoteConfigAllowed; }
    // "%d.%d" of major and minor
    CString FirmwareText() const;
    // "%02x-%02x-%02x-%02x-%02x-%02x", lower-case
    CString MacText() const;
    // "%d.%d.%d.%d"
    CString IpText() const;
};

// The reply in the `received` bytes of a datagram (bytes beyond 68 are cut off; fields
// beyond what was received count as 0). Nothing when fewer than 16 bytes arrived or
// the command word is not 3.
std::optional<SearchReply> ParseSearchReply(std::span<const uint8_t> received);

// The reply a gateway sends (68 bytes); for tests and the simulated gateway.
std::array<uint8_t, kSearchReplySize> MakeSearchReply(const SearchReply& reply);
