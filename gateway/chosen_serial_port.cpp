#include "gateway/chosen_serial_port.h"

#include <cstdint>

#include "gateway/serial_ports.h"
#include "platform/sys/settings.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

namespace {

constexpr unsigned kStrPort = 328;                // "Port"
constexpr unsigned kStrFailedToOpen = 329;        // "Failed to open!"
constexpr unsigned kStrMonitorOpenFailed = 301;   // "Open the serial failed!"
constexpr unsigned kStrReadFailed = 203;          // "Error in reading the serial parameters!"
constexpr unsigned kStrMonitorReadFailed = 302;   // "Read the serial parameters error!"
constexpr unsigned kStrSetFailed = 204;           // "Error in Serial port settings!"
constexpr unsigned kStrMonitorSetFailed = 303;    // "Serial port settings error!"
constexpr unsigned kStrGroupMayUse = 900;         // who may use a device that refused us
constexpr unsigned kStrOwnerMayUse = 901;
constexpr unsigned kStrNoPortListed = 902;        // how to add a port to the list
constexpr unsigned kStrPortNoLongerListed = 903;  // the chosen index is past the list

// Why a device refused this user, and what to do about it: the usual trouble with
// serial ports on Linux, where only the members of the device's group may use it.
std::string AccessAdvice(const std::string& path)
{
    const platform::DeviceAccess access = platform::DeviceAccessOf(path);
    if (access.group.empty())
        return {};
    if (access.groupMayUse)
        return res::FormatString(kStrGroupMayUse, {access.group, path});
    return res::FormatString(kStrOwnerMayUse, {access.owner, path});
}

// Step 3's message, naming the port as it is listed.
std::string OpenFailedText(const std::string& name, SerialLineUse use)
{
    if (use == SerialLineUse::Monitor)
        return res::LoadString(kStrMonitorOpenFailed);
    return res::LoadString(kStrPort) + " " + name + " " + res::LoadString(kStrFailedToOpen);
}

// The message of a port that could not be opened; when the device refused this user,
// a second paragraph says who may use it.
std::string FailureText(const std::string& name, SerialLineUse use, const platform::SerialPort& port,
                        const std::string& path)
{
    std::string text = OpenFailedText(name, use);
    if (port.LastOpenError() == platform::OpenError::AccessDenied) {
        const std::string advice = AccessAdvice(path);
        if (!advice.empty())
            text += "\n" + advice;
    }
    return text;
}

}  // namespace

void ApplyLineSettings(platform::LineSettings& dcb, SerialLineUse use)
{
    if (use == SerialLineUse::Monitor) {
        dcb.baudRate = 115200;
        dcb.dataBits = 8;
        dcb.parity = platform::Parity::None;
        dcb.stopBits = 1;
        return;
    }
    if (g_nBaudIndex >= 0 && g_nBaudIndex < kSerialBaudCount)
        dcb.baudRate = kSerialBaudRates[g_nBaudIndex];
    if (g_nDataBitsIndex >= 0 && g_nDataBitsIndex <= 2)
        dcb.dataBits = kSerialDataBits[g_nDataBitsIndex];
    // The parity code is the low byte of the index; a code beyond 4 is refused when
    // the settings are written.
    dcb.parity = static_cast<platform::Parity>(static_cast<std::uint8_t>(g_nParityIndex & 0xFF));
    dcb.stopBits = g_nStopBitsIndex != 0 ? 2 : 1;
}

std::string OpenChosenSerialPort(platform::SerialPort& port, platform::LineSettings& dcb,
                                 SerialLineUse use)
{
    const bool transfer = use == SerialLineUse::Transfer;
    port.Close();
    if (g_nPortIndex < 0)
        g_nPortIndex = 0;
    // No port listed at all (none on the machine and none in the settings file's
    // port map, or the list never filled): the user is told how to add one. A list
    // shorter than the stored index: the chosen port is gone from it.
    if (g_arrPortNames.empty())
        return res::FormatString(kStrNoPortListed, {platform::Settings::Instance().Path().string()});
    if (static_cast<std::size_t>(g_nPortIndex) >= g_arrPortNames.size())
        return res::LoadString(kStrPortNoLongerListed);

    const std::string& name = g_arrPortNames[static_cast<std::size_t>(g_nPortIndex)];
    const std::string path = SerialPortPath(name);
    if (!port.Open(path))
        return FailureText(name, use, port, path);

    if (!port.GetSettings(dcb)) {
        port.Close();
        return res::LoadString(transfer ? kStrReadFailed : kStrMonitorReadFailed);
    }
    ApplyLineSettings(dcb, use);
    if (!port.SetSettings(dcb)) {
        port.Close();
        return res::LoadString(transfer ? kStrSetFailed : kStrMonitorSetFailed);
    }
    port.Purge();
    return {};
}
