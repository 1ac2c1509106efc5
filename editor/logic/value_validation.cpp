#include "editor/logic/value_validation.h"

#include <climits>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexDigit(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Leading blanks, a sign, then digits of the base (hexadecimal: after an optional
// "0x"), saturated at the signed 32-bit limits.
long ReadNumber(const CString& text, int base)
{
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (base == 16 && i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        HexDigit(text[i + 2]) >= 0)
        i += 2;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const int digit = base == 16 ? HexDigit(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
        if (digit < 0)
            break;
        value = value * base + digit;
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;  // already past either limit
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<long>(value);
}

bool CodeIn(const CString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == c)
            return true;
    return false;
}

// One part of a dotted address: 1..maxDigits decimal digits (0: any number of them)
// with a value of at most 255.
bool IsAddressPart(const CString& part, std::size_t maxDigits)
{
    if (part.empty() || (maxDigits != 0 && part.size() > maxDigits))
        return false;
    long value = 0;
    for (char c : part) {
        if (!IsDigit(c))
            return false;
        value = value * 10 + (c - '0');
        if (value > 255)
            return false;
    }
    return true;
}

}  // namespace

long LeadingNumber(const CString& text)
{
    return ReadNumber(text, 10);
}

bool IsCanonicalDecimal(const CString& text)
{
    if (text.empty() || !IsDigit(text[0]))
        return false;
    return text == std::to_string(LeadingNumber(text));
}

bool IsValidIPAddress(CString text)
{
    for (int part = 0; part < 3; ++part) {
        const std::size_t dot = text.find('.');
        if (text.empty() || dot == CString::npos)
            return false;
        if (!IsAddressPart(text.substr(0, dot), 3))
            return false;
        text.erase(0, dot + 1);
    }
    return IsAddressPart(text, 0);
}

std::optional<CString> MapAddressDigits(const CString& text)
{
    const long value = ReadNumber(text, 16);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%x", static_cast<unsigned>(value));
    const CString s = digits;
    if (text == s || text == s + "H")
        return s;
    return std::nullopt;
}

bool MapAddressInRange(int family, const CString& functionCode, long value)
{
    const bool reading = CodeIn(functionCode, {"1", "2", "3", "4"});
    long low = 0;
    long high = 0;
    long writeHigh = 0;  // end of the output buffer's second window from 0x4000
    switch (family) {
    case 0:
        low = reading ? 0x0002 : 0x0000;
        high = 0x009F;
        writeHigh = 0x406F;
        break;
    case 2:
        high = 0x03FF;
        writeHigh = 0x43FF;
        break;
    default:  // families 1, 3 and 4
        high = 0x006F;
        writeHigh = 0x406F;
        break;
    }
    if (value >= low && value <= high)
        return true;
    return !reading && value >= 0x4000 && value <= writeHigh;
}

std::optional<long> CountLimit(int family, const CString& functionCode)
{
    const bool bits = CodeIn(functionCode, {"1", "2", "15"});
    switch (family) {
    case 0: return bits ? 400 : 36;
    case 1:
    case 3: return bits ? 400 : 56;
    case 2: return bits ? 2000 : 127;
    default: return std::nullopt;
    }
}

std::optional<long> PlcToProtocolAddress(const CString& functionCode, long value)
{
    auto between = [value](long low, long high) { return value > low && value < high; };
    if (CodeIn(functionCode, {"5", "15"}) && between(0, 10000))
        return value - 1;
    if (functionCode == "2" && between(10000, 20000))
        return value - 10001;
    if (functionCode == "4" && between(30000, 40000))
        return value - 30001;
    if (CodeIn(functionCode, {"3", "6", "16"}) && between(40000, 50000))
        return value - 40001;
    return std::nullopt;
}

std::optional<long> ByteCountFor(const CString& functionCode, long count)
{
    if (count <= 0)
        return std::nullopt;
    if (functionCode == "15")
        return (count - 1) / 8 + 1;
    if (functionCode == "16")
        return 2 * count;
    return std::nullopt;
}

std::optional<SubnetRange> SubnetRowRange(int row)
{
    switch (row) {
    case 5: return SubnetRange{0, 247, false};
    case 7: return SubnetRange{300, 60000, false};
    case 8: return SubnetRange{0, 2500, false};
    case 10: return SubnetRange{200, 2500, false};
    case 11: return SubnetRange{1, 255, true};
    case 13: return SubnetRange{1, 300, true};
    case 14: return SubnetRange{1, 111, false};
    case 16: return SubnetRange{10, 60000, false};
    default: return std::nullopt;
    }
}
