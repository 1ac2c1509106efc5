// Ends a simulator's thread: sets its stop flag under its mutex, raises the signal its
// poll() waits on and waits for the thread to end.
#pragma once

#include <mutex>
#include <thread>

#include "platform/net/cancel_signal.h"

namespace testsupport {

void StopThread(std::mutex& mutex, bool& stop, platform::net::CancelSignal& wake, std::thread& thread);

}  // namespace testsupport
