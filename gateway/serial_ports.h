// The list of serial ports the user chooses from (g_arrPortNames) and the baud index
// that goes with the gateway family.
#pragma once

#include <filesystem>
#include <string>

// Appends the machine's serial ports, then the settings file's port map, to
// g_arrPortNames (the list is not emptied first), then sets g_nBaudIndex to 7
// (115200) for the Modbus-only family 2 and to 6 (19200) for every other family.
void EnumSerialPorts();
// The same, reading the serial devices under `sysRoot` in place of /sys.
void EnumSerialPorts(const std::filesystem::path& sysRoot);

// The device behind a listed port name: the path the port map gives it, or the name
// itself (the machine's ports are listed by their device paths).
std::string SerialPortPath(const std::string& name);
