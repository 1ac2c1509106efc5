// Where and how the debug monitor talks to the gateway, from the settings file's
// [Monitor] section; each value has the gateway's usual default:
//
//   Port=18802               UDP port of the gateway's monitor
//   LocalPort=10002          our UDP port (0: any free one)
//   ReceiveTimeoutMs=1000    each receive of a record
//   UdpPeriodMs=100          polling period over UDP
//   SerialPeriodMs=200       polling period over the serial line
//
// A value that is missing or out of range keeps the default.
#pragma once

#include <cstdint>

struct StakeoutSettings {
    std::uint16_t port = 18802;
    std::uint16_t localPort = 10002;
    int receiveTimeoutMs = 1000;
    unsigned udpPeriodMs = 100;
    unsigned serialPeriodMs = 200;

    // The values of the settings file now.
    static StakeoutSettings Load();
};

inline constexpr char kStakeoutSettingsSection[] = "Monitor";
