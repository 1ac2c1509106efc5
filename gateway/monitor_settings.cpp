#include "gateway/monitor_settings.h"

#include "platform/sys/settings.h"

namespace {

constexpr int kLongestMs = 60000;

int ReadInt(const platform::Settings& settings, const char* key, int value, int lowest, int highest)
{
    const int read = settings.GetInt(kStakeoutSettingsSection, key, value);
    return read >= lowest && read <= highest ? read : value;
}

}  // namespace

StakeoutSettings StakeoutSettings::Load()
{
    const platform::Settings& settings = platform::Settings::Instance();
    StakeoutSettings s;
    s.port = static_cast<std::uint16_t>(ReadInt(settings, "Port", s.port, 1, 65535));
    s.localPort = static_cast<std::uint16_t>(ReadInt(settings, "LocalPort", s.localPort, 0, 65535));
    s.receiveTimeoutMs = ReadInt(settings, "ReceiveTimeoutMs", s.receiveTimeoutMs, 1, kLongestMs);
    s.udpPeriodMs = static_cast<unsigned>(ReadInt(settings, "UdpPeriodMs", static_cast<int>(s.udpPeriodMs), 1, kLongestMs));
    s.serialPeriodMs =
        static_cast<unsigned>(ReadInt(settings, "SerialPeriodMs", static_cast<int>(s.serialPeriodMs), 1, kLongestMs));
    return s;
}
