#include "platform/serial/port_list.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "platform/sys/settings.h"

namespace platform {

namespace {

// "ttyS10" -> ("ttyS", 10): names compare by their letters, then by their number.
bool NaturalLess(const std::string& a, const std::string& b)
{
    auto split = [](const std::string& s) {
        std::size_t end = s.size();
        while (end > 0 && std::isdigit(static_cast<unsigned char>(s[end - 1])))
            --end;
        const std::string digits = s.substr(end);
        // Leading zeros and length decide nothing beyond the value; compare as text
        // of equal length so long numbers cannot overflow.
        const std::size_t nz = digits.find_first_not_of('0');
        return std::make_pair(s.substr(0, end),
                              nz == std::string::npos ? std::string() : digits.substr(nz));
    };
    const auto [pa, na] = split(a);
    const auto [pb, nb] = split(b);
    if (pa != pb)
        return pa < pb;
    if (na.size() != nb.size())
        return na.size() < nb.size();
    if (na != nb)
        return na < nb;
    return a < b;
}

std::string FirstLine(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.pop_back();
    return line;
}

}  // namespace

std::vector<SerialPortEntry> ListSerialDevices(const std::filesystem::path& sysRoot)
{
    std::vector<std::string> names;
    std::error_code ec;
    const std::filesystem::path classDir = sysRoot / "class" / "tty";
    for (std::filesystem::directory_iterator it(classDir, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::filesystem::path dir = it->path();
        // Virtual terminals, the console and pseudo-terminals have no driver.
        if (!std::filesystem::exists(dir / "device" / "driver", ec))
            continue;
        // The serial core registers a fixed number of legacy ports whether or not a
        // UART answers at their address; those read port type 0 (unknown).
        if (std::filesystem::exists(dir / "type", ec) && FirstLine(dir / "type") == "0")
            continue;
        names.push_back(dir.filename().string());
    }
    std::sort(names.begin(), names.end(), NaturalLess);
    std::vector<SerialPortEntry> ports;
    for (const std::string& name : names) {
        const std::string path = "/dev/" + name;
        ports.push_back({path, path});
    }
    return ports;
}

std::vector<SerialPortEntry> ListMappedPorts(const Settings& settings)
{
    std::vector<SerialPortEntry> ports;
    for (const auto& [name, path] : settings.Entries(kPortMapSection)) {
        if (!name.empty() && !path.empty())
            ports.push_back({name, path});
    }
    return ports;
}

std::vector<SerialPortEntry> ListSerialPorts(const std::filesystem::path& sysRoot,
                                             const Settings& settings)
{
    std::vector<SerialPortEntry> ports = ListSerialDevices(sysRoot);
    for (SerialPortEntry& entry : ListMappedPorts(settings)) {
        const bool listed = std::any_of(ports.begin(), ports.end(), [&](const SerialPortEntry& p) {
            return p.name == entry.name;
        });
        if (!listed)
            ports.push_back(std::move(entry));
    }
    return ports;
}

}  // namespace platform
