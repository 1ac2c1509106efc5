#include "gateway/serial_ports.h"

#include <vector>

#include "platform/serial/port_list.h"
#include "platform/sys/settings.h"
#include "project/runtime_state.h"

namespace {

// The devices of the names listed by EnumSerialPorts, so a port-map entry opens the
// device it names.
std::vector<platform::SerialPortEntry>& ListedPorts()
{
    static std::vector<platform::SerialPortEntry> ports;
    return ports;
}

const bool kResetRegistered = RegisterRuntimeReset([] { ListedPorts().clear(); });

}  // namespace

void EnumSerialPorts() { EnumSerialPorts("/sys"); }

void EnumSerialPorts(const std::filesystem::path& sysRoot)
{
    (void)kResetRegistered;
    const auto ports = platform::ListSerialPorts(sysRoot, platform::Settings::Instance());
    auto& listed = ListedPorts();
    for (const platform::SerialPortEntry& port : ports) {
        g_arrPortNames.push_back(port.name);
        std::erase_if(listed, [&](const platform::SerialPortEntry& p) { return p.name == port.name; });
        listed.push_back(port);
    }
    g_nBaudIndex = g_nFieldbusType == 2 ? 7 : 6;
}

std::string SerialPortPath(const std::string& name)
{
    for (const platform::SerialPortEntry& port : ListedPorts()) {
        if (port.name == name)
            return port.path;
    }
    return name;
}
