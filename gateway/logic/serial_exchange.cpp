#include "gateway/logic/serial_exchange.h"

#include <algorithm>

#include "gateway/logic/serial_frame.h"
#include "gateway/logic/serial_reply.h"
#include "project/runtime_state.h"

std::array<uint8_t, kRxBufferSize> g_arrRxBuffer{};
std::array<uint8_t, kRxBlockBufferSize> g_arrRxBlockBuffer{};

namespace {

const bool registered = RegisterRuntimeReset([] {
    g_arrRxBuffer = {};
    g_arrRxBlockBuffer = {};
});

//                                       pre  first interval limit check-first short early  anyway
constexpr ExchangeTiming kDownload01 = {0, 50, 50, 300, false, false, true, false};
constexpr ExchangeTiming kDownload03 = {0, 0, 50, 300, true, true, true, false};
constexpr ExchangeTiming kDownload17 = {0, 50, 50, 300, false, false, false, true};
constexpr ExchangeTiming kUpload01 = {0, 100, 50, 300, false, false, true, false};
constexpr ExchangeTiming kUpload04 = {0, 100, 100, 300, true, true, true, false};
constexpr ExchangeTiming kUpload16 = {0, 100, 100, 1000, false, false, true, false};
constexpr ExchangeTiming kUpload19 = {100, 100, 100, 300, false, false, true, true};
constexpr ExchangeTiming kUpload1A = {0, 100, 100, 300, false, false, true, true};

// Reads what is queued into the free part of the buffer.
class Receiver {
public:
    Receiver(SerialLink& link, std::span<uint8_t> buffer, std::size_t fixedSize)
        : link_(link), buffer_(buffer), fixedSize_(fixedSize)
    {
    }

    void Take()
    {
        const std::size_t queued = link_.QueuedBytes();
        if (queued == 0)
            return;
        const std::size_t room = buffer_.size() - have_;
        const std::size_t wanted = std::min(queued, room);
        if (wanted > 0)
            have_ += std::min(link_.Read(buffer_.data() + have_, wanted), wanted);
        if (queued > room)
            overflow_ = true;
    }

    // The size of the reply, once its first two bytes are there; 0 before.
    std::size_t Expected() const
    {
        const std::size_t announced = AnnouncedFrameSize(buffer_.data(), have_);
        if (announced == 0)
            return 0;
        const bool negative = (buffer_[0] & kNegativeReplyBit) != 0;
        return (fixedSize_ != 0 && !negative) ? fixedSize_ : announced;
    }
    bool Complete() const { return Expected() != 0 && have_ >= Expected(); }
    // A reply longer than the buffer is refused without waiting for the rest.
    bool TooLong() const { return Expected() > buffer_.size(); }

    bool Done() const { return overflow_ || TooLong() || Complete(); }
    bool Overflow() const { return overflow_; }
    std::size_t Have() const { return have_; }

private:
    SerialLink& link_;
    std::span<uint8_t> buffer_;
    std::size_t fixedSize_;
    std::size_t have_ = 0;
    bool overflow_ = false;
};

}  // namespace

const ExchangeTiming& TimingOf(ExchangeStep step)
{
    switch (step) {
    case ExchangeStep::Download01:
        return kDownload01;
    case ExchangeStep::Download03:
    case ExchangeStep::Download10:
    case ExchangeStep::Download14:
        return kDownload03;
    case ExchangeStep::Download17:
    case ExchangeStep::Download18:
        return kDownload17;
    case ExchangeStep::Upload01:
        return kUpload01;
    case ExchangeStep::Upload04:
    case ExchangeStep::Upload15:
        return kUpload04;
    case ExchangeStep::Upload16:
        return kUpload16;
    case ExchangeStep::Upload19:
        return kUpload19;
    case ExchangeStep::Upload1A:
        return kUpload1A;
    }
    return kDownload03;
}

ExchangeResult RunExchange(SerialLink& link, ExchangeClock& clock, ExchangeStep step,
                           std::span<const uint8_t> request, std::span<uint8_t> buffer,
                           const ReplyJudge& judge, std::size_t fixedReplySize)
{
    const ExchangeTiming& t = TimingOf(step);
    std::fill(buffer.begin(), buffer.end(), uint8_t{0});

    // Whatever an earlier exchange left behind is not part of this reply.
    link.DiscardInput();
    link.ClearErrors();
    if (!link.Write(request.data(), request.size()))
        return {ExchangeStatus::NoReply, 0};

    Receiver rx(link, buffer, fixedReplySize);
    if (t.earlyRead)
        rx.Take();

    if (!rx.Done()) {
        if (t.preClockSleepMs)
            clock.SleepMs(t.preClockSleepMs);
        const uint64_t start = clock.NowMs();
        if (t.checkFirst && t.firstWaitMs)
            clock.SleepMs(t.firstWaitMs);
        for (bool first = true;; first = false) {
            if (!t.checkFirst) {
                clock.SleepMs(first && t.firstWaitMs ? t.firstWaitMs : t.intervalMs);
                link.ClearErrors();
            }
            rx.Take();
            if (rx.Done() || clock.NowMs() - start > t.limitMs)
                break;
            if (t.checkFirst) {
                clock.SleepMs(t.intervalMs);
                link.ClearErrors();
            }
        }
        // A reply still arriving at the limit gets one more interval.
        if (!rx.Done() && rx.Have() > 0 && t.shortReplyRule) {
            clock.SleepMs(t.intervalMs);
            rx.Take();
        }
    }

    if (rx.Overflow() || rx.TooLong()) {
        link.DiscardInput();
        return {ExchangeStatus::WrongReply, rx.Have()};
    }
    if (rx.Have() == 0)
        return {t.readAnyway ? ExchangeStatus::WrongReply : ExchangeStatus::NoReply, 0};
    if (!rx.Complete() || !judge || !judge(buffer.data(), rx.Have()))
        return {ExchangeStatus::WrongReply, rx.Have()};
    return {ExchangeStatus::Accepted, rx.Have()};
}

ReplyJudge ExpectDownloadReply(uint8_t command)
{
    return [command](const uint8_t* reply, std::size_t size) {
        return ParseDownloadReply(reply, size) == command;
    };
}

ReplyJudge ExpectUploadReply(uint8_t command, int wireSubnet, bool longForm)
{
    return [=](const uint8_t* reply, std::size_t size) {
        return ParseUploadReply(reply, size, wireSubnet, longForm) == command;
    };
}

ReplyJudge ExpectAcknowledgement(uint8_t command)
{
    return [command](const uint8_t* reply, std::size_t size) { return IsAcknowledgement(reply, size, command); };
}
