// Feeds arbitrary gateway bytes to every parser of serial replies and to the exchange
// engine. The first byte chooses the wire subnet, the reply form and how the bytes are
// cut into arrivals; the rest is what the gateway sends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gateway/logic/serial_exchange.h"
#include "gateway/logic/serial_reply.h"

namespace {

class Clock : public ExchangeClock {
public:
    uint64_t NowMs() override { return now; }
    void SleepMs(uint32_t ms) override { now += ms; }
    uint64_t now = 0;
};

// Delivers the reply in pieces, one piece more at every look at the queue.
class Link : public SerialLink {
public:
    Link(const uint8_t* data, std::size_t size, std::size_t piece) : data_(data, data + size), piece_(piece) {}
    void ClearErrors() override {}
    void DiscardInput() override { queue_.clear(); }
    bool Write(const uint8_t*, std::size_t) override { return true; }
    std::size_t QueuedBytes() override
    {
        const std::size_t n = std::min(piece_, data_.size() - sent_);
        queue_.insert(queue_.end(), data_.begin() + static_cast<std::ptrdiff_t>(sent_),
                      data_.begin() + static_cast<std::ptrdiff_t>(sent_ + n));
        sent_ += n;
        return queue_.size();
    }
    std::size_t Read(uint8_t* dest, std::size_t max) override
    {
        const std::size_t n = std::min(max, queue_.size());
        std::copy(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n), dest);
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n));
        return n;
    }

private:
    std::vector<uint8_t> data_;
    std::vector<uint8_t> queue_;
    std::size_t piece_;
    std::size_t sent_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t control = data[0];
    const int wire = control & 0x07;  // 4..7 are no wire subnets
    const bool longForm = (control & 0x08) != 0;
    const std::size_t piece = 1 + (control >> 4);
    // An exact copy, so a read past the reply is seen.
    const std::vector<uint8_t> reply(data + 1, data + size);
    const uint8_t* bytes = reply.empty() ? nullptr : reply.data();

    ParseDownloadReply(bytes, reply.size());
    const uint8_t accepted = ParseUploadReply(bytes, reply.size(), wire, longForm);
    if (accepted == 0x15 && g_arrUpCmdCount[static_cast<std::size_t>(wire)] > 48)
        std::abort();
    ParseUserFrameCountReply(bytes, reply.size(), wire);
    USERFRAME frame;
    ParseUserFrameReply(bytes, reply.size(), wire, frame);

    Clock clock;
    Link link(reply.data(), reply.size(), piece);
    std::vector<uint8_t> buffer(wire % 2 ? kRxBlockBufferSize : kRxBufferSize);
    const std::vector<uint8_t> request = {0x16, 0x02, static_cast<uint8_t>(wire), 0x00, 0x18};
    const ExchangeResult result =
        RunExchange(link, clock, wire % 2 ? ExchangeStep::Upload16 : ExchangeStep::Upload04, request, buffer,
                    ExpectUploadReply(wire % 2 ? 0x16 : 0x04, wire, longForm), longForm ? 26 : 0);
    if (result.received > buffer.size() || clock.now > 2000)
        std::abort();
    ClearUploadTables();
    return 0;
}
