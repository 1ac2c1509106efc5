// Opening the chosen serial port for the serial download, the serial upload and the
// debug monitor: the port of g_nPortIndex, set up with one of two sets of line
// settings, or one message saying why not.
#pragma once

#include <string>

#include "platform/serial/serial_port.h"

// The baud rates of the baud indices 0 to 7 (g_nBaudIndex).
inline constexpr unsigned kSerialBaudRates[] = {300, 600, 1200, 2400, 4800, 9600, 19200, 115200};
inline constexpr int kSerialBaudCount = 8;
// The data bits of the data-bits indices 0 to 3 (g_nDataBitsIndex).
inline constexpr int kSerialDataBits[] = {8, 7, 6, 5};

// Which line settings the port gets.
enum class SerialLineUse {
    Transfer,  // serial download and upload: the stored indices g_nBaudIndex, ...
    Monitor,   // debug monitor: 115200 baud, 8 data bits, no parity, 1 stop bit
};

// Changes the line settings `dcb` (read from the port) as `use` demands, keeping what
// the stored indices leave open: a baud index outside 0..7 keeps the rate, a
// data-bits index other than 0, 1 and 2 keeps the data bits.
void ApplyLineSettings(platform::LineSettings& dcb, SerialLineUse use);

// Opens the port that g_nPortIndex chooses from g_arrPortNames (a negative index
// becomes 0, and is stored so), reads its line settings into `dcb`, changes them by
// `use`, writes them and purges the port. Returns an empty text on success, with
// `port` open; otherwise the message that tells the user why, with `port` closed.
std::string OpenChosenSerialPort(platform::SerialPort& port, platform::LineSettings& dcb,
                                 SerialLineUse use);

