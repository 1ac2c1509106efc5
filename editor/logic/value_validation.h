// The rules for a value typed into the property grid's in-place edit: how a text is
// read as a number, which texts are canonical, the ranges of each family and row,
// the hexadecimal mapping address, the dotted addresses of an EtherNet/IP gateway,
// the conversion of a PLC address, and the byte count of a write command.
#pragma once

#include <optional>

#include "project/project_records.h"

// The leading number of a text as the C library reads it: optional white space, an
// optional sign, then decimal digits up to the first other character. A text without
// digits reads as 0; a number beyond the signed 32-bit range reads as its nearest
// limit.
long LeadingNumber(const CString& text);

// The text is the decimal rendering of its own leading number: digits only, no sign,
// no blanks, no leading zeros ("0" itself is canonical).
bool IsCanonicalDecimal(const CString& text);

// Four dotted parts of 1 to 3 decimal digits (the last of any length) with values of
// at most 255; leading zeros are accepted.
bool IsValidIPAddress(CString text);

// A typed mapping address: the text read as a hexadecimal number (optional blanks,
// sign and "0x"), written back in lower-case digits without leading zeros. Empty
// unless the text is exactly that, with or without one "H" after it.
std::optional<CString> MapAddressDigits(const CString& text);
// Whether the mapping address `value` lies in the gateway's buffers for a reading
// (function codes 1 to 4) or writing command of the family.
bool MapAddressInRange(int family, const CString& functionCode, long value);

// The largest count of a command of the family (none in family 4).
std::optional<long> CountLimit(int family, const CString& functionCode);

// The protocol address of a start address that looks like a PLC address for the
// function code (for example 40001 for code 3 gives 0); empty when it does not.
std::optional<long> PlcToProtocolAddress(const CString& functionCode, long value);

// The byte count that a count gives: codes 15 (bits, rounded up to whole bytes) and
// 16 (two bytes a register); empty for other codes and for counts of 0 or below.
std::optional<long> ByteCountFor(const CString& functionCode, long count);

// The range of a typed number on a subnet page row (both ends included), and what
// becomes of a number outside it: the cell is emptied (clear) or shows the stored
// value again (restore). Empty for rows that take no typed number.
struct SubnetRange {
    long low = 0;
    long high = 0;
    bool restoreWhenOutside = false;
};
std::optional<SubnetRange> SubnetRowRange(int row);
