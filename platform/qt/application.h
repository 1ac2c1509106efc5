// The Qt side of the program's process, for the entry point: makes the Qt
// application (with the program's icon and the running language), installs the Qt
// host for the models, runs the event loop. Includes no Qt header itself, so the
// entry point stays free of Qt.
#pragma once

#include <memory>

namespace velmora::qt {

class Application {
public:
    Application(int& argc, char** argv);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Closes what is left of the windows and removes the host.
    ~Application();

    // Runs the event loop until the main window closes; returns its exit code.
    // Returns 0 at once when the main window has already closed.
    int Exec();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace velmora::qt
