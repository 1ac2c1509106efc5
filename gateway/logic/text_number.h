// Project texts read as numbers where frames and images are built: leading blanks, an
// optional sign, then the leading digits of the base; a text without digits is 0.
// Values past the 64-bit range stop at its ends.
#pragma once

#include "project/project_records.h"

long long LeadingNumber(const CString& text, int base = 10);

// A 16-bit frame field as the serial requests carry it: the value divided by 256
// (truncating towards zero) as the high byte, its low 8 bits as the low byte.
uint16_t SplitWord(long long value);
