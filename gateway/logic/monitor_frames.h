// Frames of the debug monitor and the records the gateway sends it.
//
// Over UDP every frame starts with the packet head of the TCP configuration protocol
// (big-endian command and length of what follows):
//
//   MonitorStart  00 00 00 0E  00 00 00 08  EA EA EA EA  00 00 00 00
//   MonitorStop   00 00 00 0E  00 00 00 08  F0 F0 F0 F0  00 00 00 00
//   MonitorAck    00 00 00 10  00 00 00 04  00 00 00 00
//   MonitorWrite  00 00 00 10  N + 6        00 00 00 01  address (2)  N data bytes
//
// A UDP record: head (8), serial port of the gateway (4, low byte used), status (4,
// low byte used), one unused byte, slave address, start address (2), then L - 12 data
// bytes, L being the low byte of the length word; an exception response carries its
// code at offset 23.
//
// Over the serial line the acknowledgement is the byte 00 and a write is
// 01, address (2), N, N data bytes. A serial record: status, slave address, start
// address (2), N, N data bytes (an exception response: its code as the first).
//
// A record is read as the monitor receives it: into a zero-filled buffer of its
// transport's size, so a field or data byte that did not arrive reads as 0 and no
// field or data byte lies past the buffer's end. A short record is still a record;
// only a record of an unknown status is none.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

constexpr uint32_t kPacketMonitorControl = 14;  // MonitorStart, MonitorStop
constexpr uint32_t kPacketMonitorAnswer = 16;   // MonitorAck, MonitorWrite

constexpr std::size_t kMonitorUdpBufferSize = 300;     // one datagram at most
constexpr std::size_t kMonitorSerialBufferSize = 200;  // one serial record at most
constexpr std::size_t kMonitorUdpWriteHead = 14;
constexpr std::size_t kMonitorSerialWriteHead = 4;
// The most data bytes one write frame carries.
constexpr std::size_t kMonitorUdpMaxWriteBytes = kMonitorUdpBufferSize - kMonitorUdpWriteHead;           // 286
constexpr std::size_t kMonitorSerialMaxWriteBytes = kMonitorSerialBufferSize - kMonitorSerialWriteHead;  // 196

// The gateway's memory-mapping area that a write may reach.
constexpr uint16_t kMonitorWriteFirstAddress = 0x4000;
constexpr uint16_t kMonitorWriteLastAddress = 0x406F;

constexpr uint8_t kMonitorSerialAck = 0x00;
constexpr uint8_t kMonitorSerialWrite = 0x01;

std::array<uint8_t, 16> MakeMonitorStart();
std::array<uint8_t, 16> MakeMonitorStop();
std::array<uint8_t, 12> MakeMonitorAck();
// `data` holds at most kMonitorUdpMaxWriteBytes (resp. kMonitorSerialMaxWriteBytes)
// bytes; more are not taken.
std::vector<uint8_t> MakeMonitorWriteUdp(uint16_t address, std::span<const uint8_t> data);
std::vector<uint8_t> MakeMonitorWriteSerial(uint16_t address, std::span<const uint8_t> data);

enum class MonitorTransport { Udp, Serial };

enum class MonitorStatus : uint8_t {
    Correct = 0,
    Exception = 1,
    Error = 2,
    Timeout = 3,
    AckOnly = 0xFF,  // serial only: nothing to show, just acknowledge
};

struct MonitorRecord {
    MonitorStatus status = MonitorStatus::Correct;
    int port = 0;  // UDP: the gateway's serial port, 0-based
    uint8_t slave = 0;
    uint16_t start = 0;
    uint8_t exceptionCode = 0;  // status Exception
    std::vector<uint8_t> data;  // the other statuses
};

// One UDP datagram as it arrived (at most kMonitorUdpBufferSize bytes are looked
// at): the record, or nothing when its status is none of 0 to 3. The data are the
// L - 12 bytes the length byte counts (none for L of 12 or less).
std::optional<MonitorRecord> ParseUdpMonitorRecord(std::span<const uint8_t> datagram);
// The bytes one read of the serial port brought (at most kMonitorSerialBufferSize
// are looked at): the record, or nothing when its status is none of 0 to 3 and 0xFF.
// The data are the N bytes the count byte says, as far as the buffer reaches.
std::optional<MonitorRecord> ParseSerialMonitorRecord(std::span<const uint8_t> bytes);

// The texts of one record: its list row and its value in the save file.
struct MonitorRecordTexts {
    std::string index;     // UDP: the 1-based serial port
    std::string state;     // empty for an acknowledge-only record
    std::string slave;
    std::string start;
    std::string data;      // as the list shows it
    std::string fileData;  // as the save file holds it
    bool timeout = false;
};
MonitorRecordTexts FormatMonitorRecord(const MonitorRecord& record, MonitorTransport transport);

// How a record's block in the save file is laid out.
enum class MonitorBlockForm {
    Udp,           // every UDP record
    SerialPolled,  // a serial record answered by the acknowledgement
    SerialWrite,   // a serial record answered by a write
};
// The record's block: heading texts of the running language, tabs and values, each
// line ending with a line break and the block with one more.
std::string FormatMonitorBlock(const MonitorRecordTexts& texts, MonitorBlockForm form);

// The two texts of a write (mapping address, data bytes) checked and converted. The
// address: exactly 4 characters; the data: byte pairs with single blanks between
// them (a single character left over at the end is ignored). Both may hold only
// hexadecimal digits (either case) and blanks; a blank within a number counts as 0.
struct MonitorWriteInput {
    unsigned message = 0;  // 0: valid; else the string of the message that says why not
    uint16_t address = 0;
    std::vector<uint8_t> data;
};
// `maxBytes`: what one write frame of the transport carries. Input with more bytes
// is refused as ill-formed (307), and a write that would run past the end of the
// mapping area as out of range (308), so a write never lands outside it.
MonitorWriteInput ParseMonitorWriteInput(const std::string& address, const std::string& data, std::size_t maxBytes);
