#include "gateway/logic/monitor_frames.h"

#include <algorithm>
#include <cstdio>

#include "gateway/logic/ethernet_packet.h"
#include "project/hex_text.h"
#include "res/string_table.h"

namespace {

constexpr unsigned kStrSerialIndex = 304;
constexpr unsigned kStrState = 297;
constexpr unsigned kStrSlave = 298;
constexpr unsigned kStrStart = 299;
constexpr unsigned kStrData = 300;
constexpr unsigned kStrFirstState = 309;        // 309 to 312 by status 0 to 3
constexpr unsigned kStrFirstException = 314;    // 314 to 320: exception codes 2 to 8
constexpr unsigned kStrOtherException = 321;    // "01 (illegal function code)"
constexpr unsigned kStrNoResponse = 322;
constexpr unsigned kStrIncomplete = 305;
constexpr unsigned kStrNotHex = 306;
constexpr unsigned kStrBadFormat = 307;
constexpr unsigned kStrOutOfRange = 308;
constexpr std::size_t kAddressChars = 4;

// UDP record offsets.
constexpr std::size_t kUdpLengthLow = 7;
constexpr std::size_t kUdpPort = 11;
constexpr std::size_t kUdpStatus = 15;
constexpr std::size_t kUdpSlave = 17;
constexpr std::size_t kUdpStart = 18;
constexpr std::size_t kUdpData = 20;
constexpr std::size_t kUdpException = 23;
constexpr std::size_t kUdpLengthBeforeData = 12;  // the length counts port, status and address too

// Serial record offsets.
constexpr std::size_t kSerialSlave = 1;
constexpr std::size_t kSerialStart = 2;
constexpr std::size_t kSerialCount = 4;
constexpr std::size_t kSerialData = 5;

std::string Decimal(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

std::string HexBytes(const std::vector<uint8_t>& data)
{
    std::string text;
    text.reserve(data.size() * 3);
    char piece[4];
    for (const uint8_t byte : data) {
        std::snprintf(piece, sizeof piece, "%02x ", byte);
        text += piece;
    }
    return text;
}

void PutBigEndian16(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value & 0xFF));
}

std::array<uint8_t, 16> MakeControl(uint8_t marker)
{
    std::array<uint8_t, 16> frame{};
    WriteBigEndian32(frame.data(), kPacketMonitorControl);
    WriteBigEndian32(frame.data() + 4, 8);
    std::fill(frame.begin() + 8, frame.begin() + 12, marker);
    return frame;
}

bool KnownUdpStatus(uint8_t status) { return status <= static_cast<uint8_t>(MonitorStatus::Timeout); }

}  // namespace

std::array<uint8_t, 16> MakeMonitorStart() { return MakeControl(0xEA); }
std::array<uint8_t, 16> MakeMonitorStop() { return MakeControl(0xF0); }

std::array<uint8_t, 12> MakeMonitorAck()
{
    std::array<uint8_t, 12> frame{};
    WriteBigEndian32(frame.data(), kPacketMonitorAnswer);
    WriteBigEndian32(frame.data() + 4, 4);
    return frame;
}

std::vector<uint8_t> MakeMonitorWriteUdp(uint16_t address, std::span<const uint8_t> data)
{
    const std::size_t n = std::min(data.size(), kMonitorUdpMaxWriteBytes);
    std::vector<uint8_t> frame(12);
    WriteBigEndian32(frame.data(), kPacketMonitorAnswer);
    WriteBigEndian32(frame.data() + 4, static_cast<uint32_t>(n + 6));
    WriteBigEndian32(frame.data() + 8, 1);
    PutBigEndian16(frame, address);
    frame.insert(frame.end(), data.begin(), data.begin() + static_cast<std::ptrdiff_t>(n));
    return frame;
}

std::vector<uint8_t> MakeMonitorWriteSerial(uint16_t address, std::span<const uint8_t> data)
{
    const std::size_t n = std::min(data.size(), kMonitorSerialMaxWriteBytes);
    std::vector<uint8_t> frame{kMonitorSerialWrite};
    PutBigEndian16(frame, address);
    frame.push_back(static_cast<uint8_t>(n));
    frame.insert(frame.end(), data.begin(), data.begin() + static_cast<std::ptrdiff_t>(n));
    return frame;
}

namespace {

// `received` copied into a zero-filled buffer of `Size` bytes (what does not fit is
// not taken): every offset below `Size` can be read, and reads 0 where nothing came.
template <std::size_t Size>
std::array<uint8_t, Size> ZeroFilled(std::span<const uint8_t> received)
{
    std::array<uint8_t, Size> buffer{};
    const std::size_t n = std::min(received.size(), Size);
    std::copy_n(received.begin(), n, buffer.begin());
    return buffer;
}

}  // namespace

std::optional<MonitorRecord> ParseUdpMonitorRecord(std::span<const uint8_t> datagram)
{
    const auto bytes = ZeroFilled<kMonitorUdpBufferSize>(datagram);
    if (!KnownUdpStatus(bytes[kUdpStatus]))
        return std::nullopt;
    MonitorRecord record;
    record.status = static_cast<MonitorStatus>(bytes[kUdpStatus]);
    record.port = bytes[kUdpPort];
    record.slave = bytes[kUdpSlave];
    record.start = ReadBigEndian16(&bytes[kUdpStart]);
    record.exceptionCode = bytes[kUdpException];
    // At most 255 - 12 bytes from offset 20: always inside the buffer.
    const std::size_t length = bytes[kUdpLengthLow];
    const std::size_t count = length > kUdpLengthBeforeData ? length - kUdpLengthBeforeData : 0;
    static_assert(kUdpData + 255 - kUdpLengthBeforeData <= kMonitorUdpBufferSize);
    record.data.assign(bytes.begin() + kUdpData, bytes.begin() + static_cast<std::ptrdiff_t>(kUdpData + count));
    return record;
}

std::optional<MonitorRecord> ParseSerialMonitorRecord(std::span<const uint8_t> received)
{
    const auto bytes = ZeroFilled<kMonitorSerialBufferSize>(received);
    const uint8_t status = bytes[0];
    if (!KnownUdpStatus(status) && status != static_cast<uint8_t>(MonitorStatus::AckOnly))
        return std::nullopt;
    MonitorRecord record;
    record.status = static_cast<MonitorStatus>(status);
    record.slave = bytes[kSerialSlave];
    record.start = ReadBigEndian16(&bytes[kSerialStart]);
    record.exceptionCode = bytes[kSerialData];
    // The count may claim more than the buffer holds behind it: the data end with it.
    const std::size_t count = std::min<std::size_t>(bytes[kSerialCount], kMonitorSerialBufferSize - kSerialData);
    record.data.assign(bytes.begin() + kSerialData, bytes.begin() + static_cast<std::ptrdiff_t>(kSerialData + count));
    return record;
}

MonitorRecordTexts FormatMonitorRecord(const MonitorRecord& record, MonitorTransport transport)
{
    MonitorRecordTexts texts;
    if (record.status == MonitorStatus::AckOnly)
        return texts;
    const bool udp = transport == MonitorTransport::Udp;
    texts.timeout = record.status == MonitorStatus::Timeout;
    if (udp)
        texts.index = Decimal(record.port + 1);
    texts.state = res::LoadString(kStrFirstState + static_cast<unsigned>(record.status));
    if (udp && texts.timeout)
        return texts;
    texts.slave = Decimal(record.slave);
    texts.start = Decimal(record.start);
    if (texts.timeout) {
        texts.data = res::LoadString(kStrNoResponse);  // the file keeps the value empty
        return texts;
    }
    if (record.status == MonitorStatus::Exception) {
        if (udp) {
            texts.data = Decimal(record.exceptionCode);
        } else {
            const uint8_t code = record.exceptionCode;
            texts.data = res::LoadString(code >= 2 && code <= 8 ? kStrFirstException + (code - 2u) : kStrOtherException);
        }
    } else {
        texts.data = HexBytes(record.data);
    }
    texts.fileData = texts.data;
    return texts;
}

std::string FormatMonitorBlock(const MonitorRecordTexts& texts, MonitorBlockForm form)
{
    const bool udp = form == MonitorBlockForm::Udp;
    const char* valueTabs = form == MonitorBlockForm::SerialPolled ? "\t\t" : "\t";
    const bool blankValues = udp && texts.timeout;
    std::string block;
    if (udp)
        block += res::LoadString(kStrSerialIndex) + "\t" + (blankValues ? "" : texts.index) + "\n";
    block += res::LoadString(kStrState) + "\t\t" + texts.state + "\n";
    block += res::LoadString(kStrSlave) + valueTabs + (blankValues ? "" : texts.slave) + "\n";
    block += res::LoadString(kStrStart) + valueTabs + (blankValues ? "" : texts.start) + "\n";
    block += res::LoadString(kStrData) + "\t" + texts.fileData + "\n\n";
    return block;
}

namespace {

std::string LowerAscii(std::string text)
{
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

bool HexOrBlank(const std::string& text)
{
    for (const char ch : text)
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || ch == ' '))
            return false;
    return true;
}

}  // namespace

MonitorWriteInput ParseMonitorWriteInput(const std::string& addressText, const std::string& dataText,
                                         std::size_t maxBytes)
{
    const std::string address = LowerAscii(addressText);
    const std::string data = LowerAscii(dataText);
    MonitorWriteInput input;
    if (address.empty() || data.empty()) {
        input.message = kStrIncomplete;
        return input;
    }
    if (!HexOrBlank(address) || !HexOrBlank(data)) {
        input.message = kStrNotHex;
        return input;
    }
    for (std::size_t i = 2; i < data.size(); i += 3) {
        if (data[i] != ' ') {
            input.message = kStrBadFormat;
            return input;
        }
    }
    if (address.size() != kAddressChars) {
        input.message = kStrBadFormat;
        return input;
    }
    input.address = static_cast<uint16_t>((HexCharsToByte(address[0], address[1]) << 8) |
                                          HexCharsToByte(address[2], address[3]));
    if (input.address < kMonitorWriteFirstAddress || input.address > kMonitorWriteLastAddress) {
        input.message = kStrOutOfRange;
        return input;
    }
    const std::size_t pairs = data.size() >= 2 ? (data.size() - 2) / 3 + 1 : 0;
    if (pairs > maxBytes) {
        input.message = kStrBadFormat;
        return input;
    }
    if (pairs > 0u && input.address + pairs - 1 > kMonitorWriteLastAddress) {
        input.message = kStrOutOfRange;
        return input;
    }
    input.data = ParseFrameBytes(data, static_cast<int>(pairs));
    return input;
}
