// One request/reply exchange of the serial configuration protocol: write the request,
// wait, poll the bytes queued, read, judge the reply. It runs on a port interface and an
// injectable clock, so the transfer dialogs use the real port and tests a scripted one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

// What the exchange needs of a serial port.
class SerialLink {
public:
    virtual ~SerialLink() = default;
    virtual void ClearErrors() = 0;                                // clear the line's error state
    virtual void DiscardInput() = 0;                               // drop every byte received so far
    virtual bool Write(const uint8_t* data, std::size_t size) = 0; // one write that finishes
    virtual std::size_t QueuedBytes() = 0;                         // bytes waiting to be read
    virtual std::size_t Read(uint8_t* dest, std::size_t max) = 0;  // reads up to `max` queued bytes
};

// Millisecond tick count and sleep.
class ExchangeClock {
public:
    virtual ~ExchangeClock() = default;
    virtual uint64_t NowMs() = 0;
    virtual void SleepMs(uint32_t ms) = 0;
};

// The exchanges of the serial download and upload, each with its own waits.
enum class ExchangeStep {
    Download01,
    Download03,
    Download10,
    Download14,
    Download17,
    Download18,
    Upload01,
    Upload04,
    Upload15,
    Upload16,
    Upload19,
    Upload1A,
};

struct ExchangeTiming {
    uint32_t preClockSleepMs;  // sleep before the clock starts
    uint32_t firstWaitMs;      // the first wait (sleep-first: the first poll's sleep)
    uint32_t intervalMs;       // between polls
    uint32_t limitMs;          // give up at the first poll later than this
    bool checkFirst;           // each poll takes the count before its sleep
    bool shortReplyRule;       // a partial reply at the limit gets one more interval
    bool earlyRead;            // look at the queue right after the write
    bool readAnyway;           // nothing at the limit is a wrong reply, not a time-out
};

const ExchangeTiming& TimingOf(ExchangeStep step);

// The receive buffers of the transfer dialogs.
constexpr std::size_t kRxBufferSize = 26;        // every reply but command blocks and frames
constexpr std::size_t kRxBlockBufferSize = 250;  // replies to 16
constexpr std::size_t kRxFrameBufferSize = 128;  // user-defined-frame exchanges
extern std::array<uint8_t, kRxBufferSize> g_arrRxBuffer;
extern std::array<uint8_t, kRxBlockBufferSize> g_arrRxBlockBuffer;

enum class ExchangeStatus {
    Accepted,    // the judge took the reply
    NoReply,     // nothing arrived (or the request could not be written): the step's time-out
    WrongReply,  // a reply that is short, malformed, refused by the judge, or overflows the buffer
};

struct ExchangeResult {
    ExchangeStatus status = ExchangeStatus::NoReply;
    std::size_t received = 0;  // bytes in the buffer
};

// Decides whether the received bytes are the reply the step waits for.
using ReplyJudge = std::function<bool(const uint8_t* reply, std::size_t size)>;

// Runs one exchange. Bytes left in the port from an earlier exchange are dropped before
// the request goes out; the buffer is cleared and never written past its end. A reply is
// judged once the bytes its own length byte announces have arrived (`fixedReplySize`,
// when not 0, names the size of a positive reply instead), or when the limit has passed.
// More bytes than the buffer holds make a wrong reply.
ExchangeResult RunExchange(SerialLink& link, ExchangeClock& clock, ExchangeStep step,
                           std::span<const uint8_t> request, std::span<uint8_t> buffer,
                           const ReplyJudge& judge, std::size_t fixedReplySize = 0);

// Judges for the steps of the download and the upload. The long form of the reply to 04
// is known by its size, not by its length byte: its exchange passes kLongSubnetFrameSize
// as `fixedReplySize`.
ReplyJudge ExpectDownloadReply(uint8_t command);
ReplyJudge ExpectUploadReply(uint8_t command, int wireSubnet, bool longForm);
ReplyJudge ExpectAcknowledgement(uint8_t command);
