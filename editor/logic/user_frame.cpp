#include "editor/logic/user_frame.h"

#include <algorithm>
#include <numeric>

#include "editor/logic/value_validation.h"

namespace {

// Byte positions of one direction; the response lies 29 bytes after the request.
struct SideLayout {
    std::size_t headerLength;  // + 1.. header bytes
    std::size_t dataStart;     // start address (2), unit, count (2), bit offset
    std::size_t constantLength;
    std::size_t check;
    std::size_t endLength;
};

constexpr std::size_t kResponseShift = 29;
constexpr std::size_t kDataBytes = 6;

SideLayout Layout(FrameDirection direction)
{
    const std::size_t shift = direction == FrameDirection::Request ? 0 : kResponseShift;
    return {4 + shift, 13 + shift, 19 + shift, 28 + shift, 29 + shift};
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string ToLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), Lower);
    return text;
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Characters of a UTF-8 text (continuation bytes not counted).
std::size_t CharCount(const std::string& text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A byte field's text from the block: its length byte, at most `maxBytes` of it.
std::string ReadBytesField(const USERFRAME& frame, std::size_t lengthAt, int maxBytes)
{
    const int count = std::min<int>(frame[lengthAt], maxBytes);
    return FormatFrameBytes(frame.bytes.data() + lengthAt + 1, count);
}

void WriteBytesField(USERFRAME& frame, std::size_t lengthAt, int maxBytes, bool on, const std::string& text)
{
    if (!on) {
        std::fill_n(frame.bytes.begin() + static_cast<std::ptrdiff_t>(lengthAt), maxBytes + 1, uint8_t{0});
        return;
    }
    const std::vector<uint8_t> bytes = ParseFrameBytes(text, maxBytes);
    frame[lengthAt] = static_cast<uint8_t>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), frame.bytes.begin() + static_cast<std::ptrdiff_t>(lengthAt + 1));
}

void PutWord(USERFRAME& frame, std::size_t at, unsigned value)
{
    frame[at] = static_cast<uint8_t>((value >> 8) & 0xFF);
    frame[at + 1] = static_cast<uint8_t>(value & 0xFF);
}

unsigned GetWord(const USERFRAME& frame, std::size_t at) { return (unsigned{frame[at]} << 8) | frame[at + 1]; }

}  // namespace

FrameSide ReadFrameSide(const USERFRAME& frame, FrameDirection direction)
{
    const SideLayout at = Layout(direction);
    FrameSide side;

    side.headerOn = frame[at.headerLength] != 0;
    if (side.headerOn)
        side.header = ReadBytesField(frame, at.headerLength, kFrameHeaderMaxBytes);

    const uint8_t unit = frame[at.dataStart + 2];
    side.dataOn = unit != 0;
    if (side.dataOn) {
        side.startAddress = FormatHexWord(GetWord(frame, at.dataStart));
        side.bytesMode = unit == 1;
        const std::string count = FormatHexWord(GetWord(frame, at.dataStart + 3));
        if (side.bytesMode) {
            side.byteCount = count;
        } else {
            side.bitCount = count;
            side.bitOffset = std::to_string(frame[at.dataStart + 5]);
        }
    }

    side.constantOn = frame[at.constantLength] != 0;
    if (side.constantOn)
        side.constant = ReadBytesField(frame, at.constantLength, kFrameConstantMaxBytes);

    side.checkOn = frame[at.check] != 0;
    if (side.checkOn)
        side.checkIndex = frame[at.check] - 1;

    side.endOn = frame[at.endLength] != 0;
    if (side.endOn)
        side.end = ReadBytesField(frame, at.endLength, kFrameEndMaxBytes);
    return side;
}

void WriteFrameSide(USERFRAME& frame, FrameDirection direction, const FrameSide& side)
{
    const SideLayout at = Layout(direction);
    WriteBytesField(frame, at.headerLength, kFrameHeaderMaxBytes, side.headerOn, side.header);

    if (side.dataOn) {
        PutWord(frame, at.dataStart, ParseHexWord(side.startAddress));
        frame[at.dataStart + 2] = side.bytesMode ? 1 : 2;
        PutWord(frame, at.dataStart + 3, ParseHexWord(side.bytesMode ? side.byteCount : side.bitCount));
        frame[at.dataStart + 5] =
            side.bytesMode ? 0 : static_cast<uint8_t>(static_cast<unsigned long>(LeadingNumber(side.bitOffset)) & 0xFF);
    } else {
        std::fill_n(frame.bytes.begin() + static_cast<std::ptrdiff_t>(at.dataStart), kDataBytes, uint8_t{0});
    }

    WriteBytesField(frame, at.constantLength, kFrameConstantMaxBytes, side.constantOn, side.constant);
    frame[at.check] = side.checkOn && side.checkIndex >= 0 ? static_cast<uint8_t>(side.checkIndex + 1) : 0;
    WriteBytesField(frame, at.endLength, kFrameEndMaxBytes, side.endOn, side.end);
}

uint8_t UserFrameChecksum(const USERFRAME& frame)
{
    return static_cast<uint8_t>(std::accumulate(frame.bytes.begin(), frame.bytes.end() - 1, 0u) & 0xFF);
}

void FinishUserFrame(USERFRAME& frame, int subnet)
{
    frame[0] = kUserFrameCommand;
    frame[1] = static_cast<uint8_t>(kUserFrameSize - 3);
    frame[2] = static_cast<uint8_t>(subnet);
    frame[kUserFrameSize - 1] = UserFrameChecksum(frame);
}

std::string FormatHexWord(unsigned value)
{
    const uint8_t word[2] = {static_cast<uint8_t>((value >> 8) & 0xFF), static_cast<uint8_t>(value & 0xFF)};
    std::string text = FormatFrameBytes(word, 2);  // "hh ll "
    return text.substr(0, 2) + text.substr(3, 2);
}

unsigned ParseHexWord(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    unsigned value = 0;
    for (; i < text.size() && HexDigitValue(Lower(text[i])) >= 0; ++i)
        value = ((value << 4) | static_cast<unsigned>(HexDigitValue(Lower(text[i])))) & 0xFFFF;
    return value;
}

std::string NormaliseHexWord(const std::string& text, const char* fallback)
{
    const std::string lower = ToLower(text);
    const bool allHex =
        std::all_of(lower.begin(), lower.end(), [](char c) { return HexDigitValue(c) >= 0; });
    if (lower.size() > 4 || !allHex)
        return fallback;
    if (lower.size() == 4)
        return text;
    return FormatHexWord(ParseHexWord(lower));
}

bool IsFrameByteText(const std::string& text, std::size_t maxChars)
{
    if (text.size() < 2 || text.size() > maxChars)
        return false;
    const std::string lower = ToLower(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const bool separator = i % 3 == 2;
        if (separator ? lower[i] != ' ' : HexDigitValue(lower[i]) < 0)
            return false;
    }
    // A single digit after the last separator is half a byte.
    return lower.size() % 3 != 1;
}

std::string NormaliseFrameBytes(const std::string& text)
{
    return IsFrameByteText(text, kFrameHeaderMaxChars) ? text : std::string();
}

std::string NormaliseFrameEnd(const std::string& text)
{
    if (CharCount(text) > kFrameEndMaxChars)
        return {};
    return IsFrameByteText(text, kFrameEndMaxChars) ? text : std::string(kDefaultFrameEnd);
}

std::string NormaliseBitOffset(const std::string& text)
{
    const long offset = LeadingNumber(text);
    return offset < 0 || offset > 7 ? std::string(kDefaultBitOffset) : text;
}
