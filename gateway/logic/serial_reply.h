// The gateway's replies in the serial configuration protocol: the tables an upload
// fills and the parsers that judge a reply. A parser looks only at the `size` bytes
// that arrived for its own request, checks the whole reply before it stores anything,
// and returns the reply's command byte when it accepts it, 0 otherwise. The caller
// compares that byte with the command it sent (a negative reply returns its own byte,
// which never equals the request's).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "gateway/logic/serial_frame.h"
#include "project/project_records.h"

constexpr std::size_t kGatewayInfoSize = 8;
constexpr std::size_t kUpCommandSize = 11;  // a command record without its index

using SubnetParamSlots = std::array<std::array<uint8_t, kLongParamCount>, kWireSubnetCount>;
using UploadedCommands =
    std::array<std::array<std::array<uint8_t, kUpCommandSize>, kMaxCommands>, kWireSubnetCount>;

// Reply tables, indexed by wire subnet. The upload clears them before its first request.
extern std::array<uint8_t, kGatewayInfoSize> g_arrGatewayInfo;  // data of the reply to 01
extern SubnetParamSlots g_arrUpSubnetParams;                     // P0..P21 of the reply to 04
extern std::array<uint32_t, kWireSubnetCount> g_arrUpCmdCount;   // the reply to 15
extern UploadedCommands g_arrUpCommands;                         // records of the replies to 16

void ClearUploadTables();

// Download replies: 01 (gateway information), the acknowledgements of 03, 10, 14, 21
// and 30, and the negative replies to 01, 03, 10, 21 and 30.
uint8_t ParseDownloadReply(const uint8_t* reply, std::size_t size);

// Upload replies: 01, 04 (in the form `longForm` names), 15, 16, and the negative
// replies to 01 and 15. A reply to 04, 15 or 16 must carry `wireSubnet`, the subnet
// that was asked for; a count above 48 and a record index above 47 are refused.
uint8_t ParseUploadReply(const uint8_t* reply, std::size_t size, int wireSubnet, bool longForm);

// The replies that the user-defined-frame steps judge themselves (no checksum test).
// Reply to 19: the frame count n (0..30), or -1 when the reply is refused.
int ParseUserFrameCountReply(const uint8_t* reply, std::size_t size, int wireSubnet);
// Reply to 1A: the 63-byte frame, stored into `frame` only when accepted.
bool ParseUserFrameReply(const uint8_t* reply, std::size_t size, int wireSubnet, USERFRAME& frame);
