// Packets of the EtherNet/IP gateway's TCP configuration protocol, and the head they
// share with the device search and the debug monitor: two big-endian 32-bit words,
// the command and the length of what follows, then the payload.
//
//   5  read configuration    request 8 bytes (length 0); answer 5 + the image
//   6  write configuration   the 1272-byte image; answer 16 bytes starting with 6
//   10 restart               length 8, "Halvorne"; no answer
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gateway/logic/big_endian.h"

constexpr std::size_t kPacketHeadSize = 8;
constexpr uint32_t kPacketSearch = 3;
constexpr uint32_t kPacketReadConfig = 5;
constexpr uint32_t kPacketWriteConfig = 6;
constexpr uint32_t kPacketRestart = 10;

constexpr std::size_t kWriteReplySize = 16;     // what the download reads of the answer
constexpr std::size_t kReadReplyBufferSize = 1276;  // what the upload reads at most
constexpr std::size_t kRestartPacketSize = 16;

struct PacketHead {
    uint32_t command = 0;
    uint32_t length = 0;
};

// The head at the start of `bytes`; nothing when fewer than 8 bytes are there.
std::optional<PacketHead> ReadPacketHead(std::span<const uint8_t> bytes);
// The command word at the start of `bytes`; nothing when fewer than 4 bytes are there.
std::optional<uint32_t> ReadPacketCommand(std::span<const uint8_t> bytes);

// Head and payload.
std::vector<uint8_t> MakeEthernetPacket(uint32_t command, std::span<const uint8_t> payload);
// 00 00 00 05 00 00 00 00
std::array<uint8_t, kPacketHeadSize> MakeReadConfigRequest();
// 00 00 00 0A 00 00 00 08 "Halvorne"
std::array<uint8_t, kRestartPacketSize> MakeRestartPacket();

// How the gateway answered a transfer request.
enum class ReplyCheck {
    Accepted,
    WrongCommand,  // the first word is not the request's command (also: nothing came)
    Short,         // the command is right but the reply holds less than it must
};

// The answer to a write (command 6): it must hold at least the command word, and the
// word must be 6. Only the command is used.
ReplyCheck CheckWriteReply(std::span<const uint8_t> reply);
// The answer to a read (command 5): the first word must be 5, and the reply must hold
// the whole image (1272 bytes; more is ignored). The length word is not looked at.
ReplyCheck CheckReadReply(std::span<const uint8_t> reply);
