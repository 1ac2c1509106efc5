// Where and how long the Ethernet operations talk to a gateway, from the settings
// file's [Ethernet] section; each value has the gateway's usual default:
//
//   BroadcastAddress=255.255.255.255   the device search's broadcast address
//   ConfigPort=18801                   TCP port of the configuration protocol
//   SearchPort=18801                   UDP port the gateways answer searches on
//   SearchLocalPort=10002              our UDP port for the search (0: any free one)
//   SearchTimeoutMs=350                each receive of a broadcast search
//   FixedSearchTimeoutMs=1000          the receive of a search of one address
//   TransferTimeoutMs=1000             send and receive of the TCP transfers
//   ConnectWaitMs=3000                 how long a transfer waits for its connection
//
// A value that is missing or out of range keeps the default.
#pragma once

#include <cstdint>
#include <string>

#include "gateway/logic/ipv4_text.h"

struct EthernetSettings {
    IPv4Bytes broadcastAddress{255, 255, 255, 255};
    std::uint16_t configPort = 18801;
    std::uint16_t searchPort = 18801;
    std::uint16_t searchLocalPort = 10002;
    int searchTimeoutMs = 350;
    int fixedSearchTimeoutMs = 1000;
    int transferTimeoutMs = 1000;
    int connectWaitMs = 3000;

    // The values of the settings file now.
    static EthernetSettings Load();
};

inline constexpr char kEthernetSettingsSection[] = "Ethernet";
