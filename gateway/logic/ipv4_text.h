// IPv4 addresses as the project holds them: strict dotted decimal, four parts of one to
// three decimal digits, each 0..255 ("192.168.000.010" is 192.168.0.10). No octal, no
// hexadecimal, no short forms, no blanks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "project/project_records.h"

using IPv4Bytes = std::array<uint8_t, 4>;  // in network order: a.b.c.d is a, b, c, d

std::optional<IPv4Bytes> ParseDottedIPv4(std::string_view text);
CString FormatDottedIPv4(const IPv4Bytes& bytes);
