// Bytes as hexadecimal text and back: the digit pairs that the frame editor and the
// debug monitor show and read. Lower-case digits only; a text is lowered before it is
// read where the user may type capitals.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The value of one lower-case hexadecimal digit ("0".."9", "a".."f"); -1 for any
// other character.
int HexDigitValue(char c);

// Two hexadecimal characters, high then low, as one byte: "0".."9" count 0..9,
// "a".."f" 10..15, every other character (upper-case letters, space, '\0') 0.
uint8_t HexCharsToByte(char high, char low);

// `count` bytes as two lower-case digits each, every one followed by a space.
std::string FormatFrameBytes(const uint8_t* bytes, int count);

// The bytes of a byte field: the digit pairs at positions (0,1), (3,4), ... of the
// lower-case text, whatever stands between them, at most `maxBytes`.
std::vector<uint8_t> ParseFrameBytes(const std::string& text, int maxBytes);
