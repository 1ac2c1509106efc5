// A signal one thread raises to end another thread's wait at once (a connect that
// is still pending). It stays raised until Reset.
#pragma once

namespace platform::net {

class CancelSignal {
public:
    CancelSignal();
    ~CancelSignal();
    CancelSignal(const CancelSignal&) = delete;
    CancelSignal& operator=(const CancelSignal&) = delete;

    // False when the system gave no event descriptor (then nothing can be cancelled).
    bool IsValid() const { return m_fd >= 0; }
    void Raise();
    void Reset();
    bool IsRaised() const;
    // Readable while raised; for poll.
    int Fd() const { return m_fd; }

private:
    int m_fd = -1;
};

}  // namespace platform::net
