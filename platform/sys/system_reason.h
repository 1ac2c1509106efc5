// Why a call to the system failed, as a message shows it: in the language the program
// runs in, whatever language the environment's locale would give the C library's text.
#pragma once

#include <string>

#include "res/string_table.h"

namespace platform {

// The reason for the error number `errorNumber` (an errno value) in the running
// language: the string table's text for the numbers that opening, reading, writing and
// renaming files, serial ports and sockets can end with; for any other number the C
// library's text of the "C" locale (never the environment's), which the Chinese
// interface introduces with the number.
std::string SystemReason(int errorNumber);
std::string SystemReason(int errorNumber, res::Language language);

}  // namespace platform
