// A pipe that wakes a simulator's thread out of poll(): Wake() writes one byte, the
// thread polls ReadFd() beside its own descriptors and calls Drain() when it is readable.
// StopThread() sets the thread's stop flag under its mutex, wakes it and joins it.
#pragma once

#include <mutex>
#include <thread>

namespace testsupport {

class WakePipe {
public:
    WakePipe();
    ~WakePipe();
    WakePipe(const WakePipe&) = delete;
    WakePipe& operator=(const WakePipe&) = delete;

    int ReadFd() const { return m_fds[0]; }
    void Wake() const;
    void Drain() const;

    // Sets `stop` under `mutex`, wakes the thread and waits for it to end.
    void StopThread(std::mutex& mutex, bool& stop, std::thread& thread) const;

private:
    int m_fds[2] = {-1, -1};
};

}  // namespace testsupport
