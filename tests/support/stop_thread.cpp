#include "tests/support/stop_thread.h"

namespace testsupport {

void StopThread(std::mutex& mutex, bool& stop, platform::net::CancelSignal& wake, std::thread& thread)
{
    {
        std::lock_guard lock(mutex);
        stop = true;
    }
    wake.Raise();
    if (thread.joinable())
        thread.join();
}

}  // namespace testsupport
