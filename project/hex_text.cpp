#include "project/hex_text.h"

#include <algorithm>

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

uint8_t HexCharsToByte(char high, char low)
{
    return static_cast<uint8_t>(16 * std::max(HexDigitValue(high), 0) + std::max(HexDigitValue(low), 0));
}

std::string FormatFrameBytes(const uint8_t* bytes, int count)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
        text += ' ';
    }
    return text;
}

std::vector<uint8_t> ParseFrameBytes(const std::string& text, int maxBytes)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < lower.size() && static_cast<int>(bytes.size()) < maxBytes; i += 3)
        bytes.push_back(HexCharsToByte(lower[i], lower[i + 1]));
    return bytes;
}
