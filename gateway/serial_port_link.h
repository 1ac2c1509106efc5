// The serial exchange engine on a real port: platform::SerialPort as the engine's
// SerialLink, and the steady clock with a real sleep as its ExchangeClock. The
// transfer dialogs and the debug monitor hand these two to RunExchange.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "gateway/logic/serial_exchange.h"

namespace platform {
class SerialPort;
}

class SerialPortLink : public SerialLink {
public:
    explicit SerialPortLink(platform::SerialPort& port) : m_port(port) {}

    // A terminal device reports a line fault with the call that meets it and keeps
    // no error state between calls, so there is nothing to clear.
    void ClearErrors() override {}
    void DiscardInput() override;
    bool Write(const uint8_t* data, std::size_t size) override;  // false on a closed port
    std::size_t QueuedBytes() override;
    std::size_t Read(uint8_t* dest, std::size_t max) override;

private:
    platform::SerialPort& m_port;
};

// Milliseconds since the clock was made, from the monotonic clock (never set back),
// and a sleep of the calling thread.
class SteadyExchangeClock : public ExchangeClock {
public:
    uint64_t NowMs() override;
    void SleepMs(uint32_t ms) override;

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};
