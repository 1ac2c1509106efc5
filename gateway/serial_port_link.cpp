#include "gateway/serial_port_link.h"

#include <thread>

#include "platform/serial/serial_port.h"

void SerialPortLink::DiscardInput()
{
    m_port.DiscardInput();
}

bool SerialPortLink::Write(const uint8_t* data, std::size_t size)
{
    return m_port.IsOpen() && m_port.Write(data, size);
}

std::size_t SerialPortLink::QueuedBytes()
{
    return m_port.BytesQueued();
}

std::size_t SerialPortLink::Read(uint8_t* dest, std::size_t max)
{
    return m_port.Read(dest, max);
}

uint64_t SteadyExchangeClock::NowMs()
{
    const auto elapsed = std::chrono::steady_clock::now() - m_start;
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void SteadyExchangeClock::SleepMs(uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
