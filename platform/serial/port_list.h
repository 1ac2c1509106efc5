// The serial ports a user can choose: the machine's serial devices, then the
// entries of the settings file's port map (where virtual ports, such as a link to a
// pseudo-terminal, are named).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class Settings;

struct SerialPortEntry {
    std::string name;  // the name shown in the port list
    std::string path;  // the device that is opened
};

// The settings-file section of the port map: key = name shown, value = device path.
inline constexpr char kPortMapSection[] = "SerialPorts";

// The serial devices under `sysRoot`/class/tty that have a driver, leaving out the
// ports that the serial core registers without hardware (port type 0). Each is
// listed by its device path /dev/<name>, ordered by name with numbers compared as
// numbers (ttyS2 before ttyS10).
std::vector<SerialPortEntry> ListSerialDevices(const std::filesystem::path& sysRoot = "/sys");

// The port map's entries in file order; entries with an empty name or path are left out.
std::vector<SerialPortEntry> ListMappedPorts(const Settings& settings);

// The devices, then the port map; a name already listed is not listed again.
std::vector<SerialPortEntry> ListSerialPorts(const std::filesystem::path& sysRoot,
                                             const Settings& settings);

}  // namespace platform
