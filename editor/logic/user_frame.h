// The 63-byte block of a user-defined command (USERFRAME) and the texts the frame
// editor shows for it. Every multi-byte number is big-endian.
//
//   0 command (0x17)   1 length (60)   2 subnet   3 sequence number
//   request:  4 header length, 5..12 header, 13..14 data start, 15 data unit
//             (0 none, 1 bytes, 2 bits), 16..17 count, 18 bit offset,
//             19 constant length, 20..27 constant, 28 check (0 none, 1 CRC, 2 LRC,
//             3 sum), 29 end length, 30..32 end
//   response: the same layout 29 bytes further on (33..61)
//   62 checksum: low 8 bits of the sum of bytes 0..61
//
// A section that is off has its length (unit, check) byte and all its bytes at 0.
// When a section is on, the bytes of its field beyond its length keep what they held.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "project/hex_text.h"
#include "project/project_records.h"

enum class FrameDirection { Request, Response };

inline constexpr uint8_t kUserFrameCommand = 0x17;
inline constexpr int kFrameHeaderMaxBytes = 8;
inline constexpr int kFrameConstantMaxBytes = 8;
inline constexpr int kFrameEndMaxBytes = 3;
// Text limits of the byte fields: pairs of digits with single spaces between them and
// at most one trailing space.
inline constexpr std::size_t kFrameHeaderMaxChars = 24;
inline constexpr std::size_t kFrameEndMaxChars = 9;

// What the editor shows when a field has no value of the block or a refused one.
inline constexpr const char* kDefaultStartAddress = "0000";
inline constexpr const char* kDefaultByteCount = "0010";
inline constexpr const char* kDefaultBitCount = "0016";
inline constexpr const char* kDefaultBitOffset = "0";
inline constexpr const char* kDefaultFrameEnd = "0d 0a";

// One direction of the block as the editor's controls hold it.
struct FrameSide {
    bool headerOn = false;
    std::string header;  // "01 03 "
    bool dataOn = false;
    std::string startAddress = kDefaultStartAddress;
    bool bytesMode = true;  // "Bytes Number" chosen, else "Bit Number"
    std::string byteCount = kDefaultByteCount;
    std::string bitCount = kDefaultBitCount;
    std::string bitOffset = kDefaultBitOffset;
    bool constantOn = false;
    std::string constant;
    bool checkOn = false;
    int checkIndex = 0;  // entry of the check list (check type - 1); -1 none
    bool endOn = false;
    std::string end = kDefaultFrameEnd;

    bool operator==(const FrameSide&) const = default;
};

// The texts and states the editor opens with. A length beyond its field shows the
// field's bytes only; a check type above 3 gives an index outside the list.
FrameSide ReadFrameSide(const USERFRAME& frame, FrameDirection direction);

// Writes one direction's sections into the block. A byte field takes at most the
// bytes its field holds; the rest of a longer text is dropped.
void WriteFrameSide(USERFRAME& frame, FrameDirection direction, const FrameSide& side);

// Command, length and subnet in bytes 0..2 (byte 3 is left alone) and the checksum.
void FinishUserFrame(USERFRAME& frame, int subnet);
uint8_t UserFrameChecksum(const USERFRAME& frame);

// --- Texts of the editor's fields -------------------------------------------------

// Four lower-case hexadecimal digits.
std::string FormatHexWord(unsigned value);

// The leading hexadecimal number of a text (after blanks), low 16 bits.
unsigned ParseHexWord(const std::string& text);

// Validators of a field that loses the focus: each returns the text the field shows
// afterwards (the typed text itself, letter case included, when it is acceptable).
// Start address, byte count, bit count: up to four hexadecimal digits, padded.
std::string NormaliseHexWord(const std::string& text, const char* fallback);
// Pairs of hexadecimal digits separated by single spaces, at most one trailing space,
// 2..maxChars characters.
bool IsFrameByteText(const std::string& text, std::size_t maxChars);
// Header and constant: refused text becomes empty.
std::string NormaliseFrameBytes(const std::string& text);
// Frame end: a text longer than the field becomes empty, any other refused one "0d 0a".
std::string NormaliseFrameEnd(const std::string& text);
// Bit offset 0..7, else "0".
std::string NormaliseBitOffset(const std::string& text);
