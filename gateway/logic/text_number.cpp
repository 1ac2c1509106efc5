#include "gateway/logic/text_number.h"

#include <cstdlib>

long long LeadingNumber(const CString& text, int base)
{
    return std::strtoll(text.c_str(), nullptr, base);
}

uint16_t SplitWord(long long value)
{
    const auto high = static_cast<uint8_t>(value / 256);
    const auto low = static_cast<uint8_t>(value);
    return static_cast<uint16_t>(high << 8 | low);
}
