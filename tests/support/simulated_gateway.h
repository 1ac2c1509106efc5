// A gateway at the far end of a serial line, for tests that run the serial
// configuration protocol over a real port (the peer side of a pseudo-terminal).
//
// A thread reads the request frames that arrive and answers each with the reply set
// for its command byte. A reply is a list of pieces, each sent a given time after its
// request has arrived whole, so a reply can come at once, late, in parts or not at
// all, and may hold any bytes (garbage included). A command with no reply set gets
// none, and a request whose checksum is wrong is recorded but never answered, as the
// gateway does. Every request is recorded in the order it came.
//
//     SimulatedGateway gateway(pty.Peer());
//     gateway.Answer(0x01, SimulatedGateway::Now(MakeSerialFrame(0x01, info)));
//     gateway.AnswerOnce(0x03, SimulatedGateway::Split(MakeAcknowledgement(0x03), {1}, 120ms));
//     gateway.AcknowledgeWrites();   // 03, 10, 14, 17, 18 answered [cmd 00 cmd]
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/cancel_signal.h"

namespace testsupport {

class SimulatedGateway {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Ms = std::chrono::milliseconds;
    struct Piece {
        Ms after;  // after the request arrived whole
        Bytes bytes;
    };
    using Reply = std::vector<Piece>;

    // `peerFd` is the peer side of the line; it is not owned and must stay open until
    // the gateway is stopped. The thread starts at once.
    explicit SimulatedGateway(int peerFd);
    ~SimulatedGateway();
    SimulatedGateway(const SimulatedGateway&) = delete;
    SimulatedGateway& operator=(const SimulatedGateway&) = delete;

    // Every request with this command byte gets `reply` (until set again).
    void Answer(std::uint8_t command, Reply reply);
    // The next request with this command byte gets `reply`, ahead of what Answer set;
    // several are used in the order given.
    void AnswerOnce(std::uint8_t command, Reply reply);
    // Requests with this command byte get no reply.
    void Ignore(std::uint8_t command);
    // The writing requests of a download (03, 10, 14, 17, 18) get [cmd 00 cmd].
    void AcknowledgeWrites();
    // Sends `bytes` now, unasked.
    void Send(Bytes bytes);

    // Replies made of pieces.
    static Reply Now(Bytes bytes) { return {{Ms(0), std::move(bytes)}}; }
    static Reply After(Ms delay, Bytes bytes) { return {{delay, std::move(bytes)}}; }
    // `bytes` cut before each position of `cuts`; the first part at once, each further
    // part `gap` after the one before.
    static Reply Split(const Bytes& bytes, std::initializer_list<std::size_t> cuts, Ms gap);

    // The whole request frames received so far, answered or not.
    std::vector<Bytes> Requests() const;
    // Waits until `count` requests have arrived (at most `limit`); true when they have.
    bool WaitForRequests(std::size_t count, Ms limit = Ms(5000)) const;
    // Requests refused for their checksum.
    std::size_t BadRequests() const;

    // Stops the thread; replies still pending are not sent.
    void Stop();

private:
    struct Due {
        std::chrono::steady_clock::time_point at;
        Bytes bytes;
    };
    void Run();
    void TakeFrames(std::chrono::steady_clock::time_point now);
    void Schedule(const Reply& reply, std::chrono::steady_clock::time_point from);

    int m_peer;
    platform::net::CancelSignal m_wake;  // wakes the thread out of poll()
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    std::map<std::uint8_t, Reply> m_answers;
    std::map<std::uint8_t, std::deque<Reply>> m_once;
    std::vector<Due> m_due;
    std::vector<Bytes> m_requests;
    std::size_t m_bad = 0;
    bool m_stop = false;
    Bytes m_input;  // received bytes not yet a whole frame (thread only)
    std::thread m_thread;
};

}  // namespace testsupport
