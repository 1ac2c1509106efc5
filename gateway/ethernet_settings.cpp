#include "gateway/ethernet_settings.h"

#include "platform/sys/settings.h"

namespace {

constexpr int kLongestTimeoutMs = 60000;

void ReadPort(const platform::Settings& settings, const char* key, std::uint16_t& port, bool zeroAllowed)
{
    const int value = settings.GetInt(kEthernetSettingsSection, key, port);
    if (value >= (zeroAllowed ? 0 : 1) && value <= 65535)
        port = static_cast<std::uint16_t>(value);
}

void ReadTimeout(const platform::Settings& settings, const char* key, int& milliseconds)
{
    const int value = settings.GetInt(kEthernetSettingsSection, key, milliseconds);
    if (value > 0 && value <= kLongestTimeoutMs)
        milliseconds = value;
}

}  // namespace

EthernetSettings EthernetSettings::Load()
{
    const platform::Settings& settings = platform::Settings::Instance();
    EthernetSettings s;
    if (auto address = ParseDottedIPv4(settings.GetString(kEthernetSettingsSection, "BroadcastAddress")))
        s.broadcastAddress = *address;
    ReadPort(settings, "ConfigPort", s.configPort, false);
    ReadPort(settings, "SearchPort", s.searchPort, false);
    ReadPort(settings, "SearchLocalPort", s.searchLocalPort, true);
    ReadTimeout(settings, "SearchTimeoutMs", s.searchTimeoutMs);
    ReadTimeout(settings, "FixedSearchTimeoutMs", s.fixedSearchTimeoutMs);
    ReadTimeout(settings, "TransferTimeoutMs", s.transferTimeoutMs);
    ReadTimeout(settings, "ConnectWaitMs", s.connectWaitMs);
    return s;
}
