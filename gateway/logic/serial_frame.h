// Frames of the serial configuration protocol:
//   [command][length L][L data bytes][checksum = low 8 bits of the sum of all bytes before it]
// A plain acknowledgement is [cmd 00 cmd]; a negative reply is [cmd|80 02 e1 e2 sum].
// Numbers inside the data are big-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "project/project_records.h"

// Command bytes of the serial configuration protocol.
enum SerialCommand : uint8_t {
    kCmdReadInfo = 0x01,
    kCmdWriteSubnetParams = 0x03,
    kCmdReadSubnetParams = 0x04,
    kCmdWriteCommand = 0x10,
    kCmdClearCommands = 0x14,
    kCmdReadCommandCount = 0x15,
    kCmdReadCommandBlock = 0x16,
    kCmdEraseUserFrames = 0x17,
    kCmdWriteUserFrame = 0x18,
    kCmdReadUserFrameCount = 0x19,
    kCmdReadUserFrame = 0x1A,
    kCmdWriteDeviceNetParams = 0x21,
    kCmdWriteProfibusParams = 0x30,
};
constexpr uint8_t kNegativeReplyBit = 0x80;

constexpr std::size_t kFrameOverhead = 3;          // command, length, checksum
constexpr std::size_t kShortSubnetFrameSize = 17;  // request 03 / reply 04, short form
constexpr std::size_t kLongSubnetFrameSize = 26;   // long form
constexpr std::size_t kShortParamCount = 13;       // P0..P12
constexpr std::size_t kLongParamCount = 22;        // P0..P21
constexpr std::size_t kCommandRecordSize = 12;
constexpr std::size_t kCommandFrameSize = 16;
constexpr std::size_t kCommandsPerBlock = 20;      // records in one reply to 16
constexpr int kMaxUserFrames = 30;                 // user-defined frames one subnet holds
constexpr int kWireSubnetCount = 4;

// Low 8 bits of the sum of `count` bytes.
uint8_t FrameSum(const uint8_t* bytes, std::size_t count);

// A whole frame: command, length, data and checksum.
std::vector<uint8_t> MakeSerialFrame(uint8_t command, std::span<const uint8_t> data);

// One frame of the protocol, taken apart.
struct SerialFrame {
    uint8_t command = 0;
    std::vector<uint8_t> data;  // at most 255 bytes

    std::vector<uint8_t> Encode() const { return MakeSerialFrame(command, data); }
    // The frame at the start of `size` received bytes, when all the bytes its length
    // byte announces are there and its checksum matches.
    static std::optional<SerialFrame> Decode(const uint8_t* bytes, std::size_t size);
    bool operator==(const SerialFrame&) const = default;
};

// [cmd 00 cmd], the gateway's plain acknowledgement.
std::vector<uint8_t> MakeAcknowledgement(uint8_t command);
// [cmd|80 02 e1 e2 sum], the gateway's negative reply.
std::vector<uint8_t> MakeNegativeReply(uint8_t command, uint8_t error1, uint8_t error2);

// The number of bytes the frame at `bytes` announces by its own length byte (L + 3),
// or 0 while fewer than two bytes have arrived.
std::size_t AnnouncedFrameSize(const uint8_t* bytes, std::size_t size);

// [cmd 00 cmd] at the start of `size` received bytes.
bool IsAcknowledgement(const uint8_t* reply, std::size_t size, uint8_t command);

// Subnet number on the wire: the project's subnet index, except that the first subnet
// of model KT-713 (device model 2) travels as subnet 3.
int WireSubnet(int subnet, int deviceModel);

// The long parameter form (22 parameters) is used by the RB-275 and the interface
// variant; every other gateway takes the short form (13 parameters).
bool UseLongSubnetForm(int fieldbusType, bool interfaceVariant);

// The subnet parameter block P0..P21 that follows the wire subnet byte in request 03
// and in the reply to 04. The short form carries P0..P12 only.
struct SubnetParams {
    std::array<uint8_t, kLongParamCount> p{};

    // Request 03 for wire subnet `wire`: 17 bytes (short) or 26 bytes (long).
    std::vector<uint8_t> ToRequest(int wire, bool longForm) const;
    bool operator==(const SubnetParams&) const = default;
};

// Makes a user-defined frame ready to send as request 18 to wire subnet `wire`: its
// command, length, subnet and sequence number (0-based within the subnet) in bytes 0..3
// and the sum of bytes 0..61 in byte 62.
void StampUserFrame(USERFRAME& frame, int wire, int sequence);

// One Modbus command as request 10 and the reply to 16 carry it (12 bytes).
struct CommandRecord {
    uint8_t index = 0;  // 0-based position in the subnet's command list
    uint8_t slaveAddress = 0;
    uint8_t functionCode = 0;
    uint16_t startAddress = 0;
    uint16_t count = 0;
    uint16_t mapAddress = 0;
    uint8_t mapBit = 0;
    uint8_t scanType = 0;   // 0 fast, 1 slow
    uint8_t byteOrder = 0;  // 0 none, 1 two-byte exchange, 2 four-byte exchange

    std::array<uint8_t, kCommandRecordSize> Encode() const;
    static CommandRecord Decode(const uint8_t* record);  // reads 12 bytes
    bool operator==(const CommandRecord&) const = default;
};
