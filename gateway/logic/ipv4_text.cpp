#include "gateway/logic/ipv4_text.h"

#include <cstdio>

std::optional<IPv4Bytes> ParseDottedIPv4(std::string_view text)
{
    IPv4Bytes bytes{};
    std::size_t pos = 0;
    for (std::size_t part = 0; part < bytes.size(); ++part) {
        if (part > 0) {
            if (pos >= text.size() || text[pos] != '.')
                return std::nullopt;
            ++pos;
        }
        unsigned value = 0;
        std::size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 4) {
            value = value * 10 + static_cast<unsigned>(text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0 || digits > 3 || value > 255)
            return std::nullopt;
        bytes[part] = static_cast<uint8_t>(value);
    }
    if (pos != text.size())
        return std::nullopt;
    return bytes;
}

CString FormatDottedIPv4(const IPv4Bytes& bytes)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
    return text;
}
