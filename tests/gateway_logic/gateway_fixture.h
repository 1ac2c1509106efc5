// Shared pieces of the gateway logic tests: the English vocabulary, a new project's
// records, hexadecimal byte strings, and a scripted serial port on a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "editor/logic/project_defaults.h"
#include "gateway/logic/serial_exchange.h"
#include "gateway/logic/serial_frame.h"
#include "project/runtime_state.h"
#include "tests/support/project_fixture.h"

using Bytes = std::vector<uint8_t>;

// "03 0E 00" -> {0x03, 0x0E, 0x00}
inline Bytes Hex(const std::string& text)
{
    Bytes bytes;
    std::istringstream in(text);
    std::string part;
    while (in >> part)
        bytes.push_back(static_cast<uint8_t>(std::stoul(part, nullptr, 16)));
    return bytes;
}

// A whole serial frame with its length byte and checksum.
inline Bytes Frame(uint8_t command, const Bytes& data)
{
    return MakeSerialFrame(command, data);
}

template <typename Container>
std::string ToHex(const Container& bytes)
{
    std::string text;
    char part[4];
    for (auto b : bytes) {
        std::snprintf(part, sizeof part, text.empty() ? "%02X" : " %02X", static_cast<unsigned>(b));
        text += part;
    }
    return text;
}

// The texts of one Modbus command.
inline void SetCommand(INSTRUCTION& c, const char* slave, const char* function, const char* start, const char* count,
                       const char* map, const char* bit, const CString& scan, const CString& swap)
{
    c.slaveAddress = slave;
    c.functionCode = function;
    c.startAddress = start;
    c.count = count;
    c.mapAddress = map;
    c.mapBit = bit;
    c.scanType = scan;
    c.swap = swap;
}

// A clean run-time state, the English labels, and a new project of family 2.
using GatewayTest = testsupport::ProjectFixture;

class VirtualClock : public ExchangeClock {
public:
    uint64_t NowMs() override { return now; }
    void SleepMs(uint32_t ms) override { now += ms; }
    uint64_t now = 0;
};

// A serial port whose replies arrive at scripted moments of the virtual clock. Each
// write takes the next scripted reply: a list of (delay after the write, bytes).
class ScriptedLink : public SerialLink {
public:
    using Reply = std::vector<std::pair<uint32_t, Bytes>>;

    explicit ScriptedLink(VirtualClock& clock) : clock_(clock) {}

    void Script(Reply reply) { replies_.push_back(std::move(reply)); }
    void Answer(const Bytes& bytes, uint32_t delay = 0) { Script({{delay, bytes}}); }
    void Silence() { Script({}); }
    void LeaveStale(const Bytes& bytes) { queue_.insert(queue_.end(), bytes.begin(), bytes.end()); }

    void ClearErrors() override {}
    void DiscardInput() override
    {
        Arrive();
        queue_.clear();
    }
    bool Write(const uint8_t* data, std::size_t size) override
    {
        writes.emplace_back(data, data + size);
        if (!replies_.empty()) {
            for (auto& [delay, bytes] : replies_.front())
                pending_.push_back({clock_.now + delay, bytes});
            replies_.pop_front();
        }
        return true;
    }
    std::size_t QueuedBytes() override
    {
        Arrive();
        return queue_.size();
    }
    std::size_t Read(uint8_t* dest, std::size_t max) override
    {
        Arrive();
        const std::size_t n = std::min(max, queue_.size());
        std::copy(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n), dest);
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n));
        ++reads;
        return n;
    }

    std::vector<Bytes> writes;
    int reads = 0;

private:
    struct Chunk {
        uint64_t at;
        Bytes bytes;
    };
    void Arrive()
    {
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (it->at <= clock_.now) {
                queue_.insert(queue_.end(), it->bytes.begin(), it->bytes.end());
                it = pending_.erase(it);
            } else {
                ++it;
            }
        }
    }

    VirtualClock& clock_;
    std::deque<Reply> replies_;
    std::deque<Chunk> pending_;
    Bytes queue_;
};
