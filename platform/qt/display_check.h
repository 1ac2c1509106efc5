// Whether the program has a display to open its windows on, asked before Qt starts:
// without one, Qt's platform plugin would end the process with an abort (and a core
// file) and advice to reinstall the program.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora::qt {

// The line to print, in the running language, when no display is named for the Qt
// platform that will be used (a `-platform` argument, else QT_QPA_PLATFORM, else the
// desktop's own: X11 or Wayland); empty when one is, or when the platform chosen
// needs none (offscreen, for example) or finds its own (Wayland's default socket).
// `args` starts with the program's name; `environment` gives a variable's value,
// empty when it is not set.
std::string MissingDisplay(const std::vector<std::string>& args,
                           const std::function<std::string(const char*)>& environment);
// The same for this process.
std::string MissingDisplay(int argc, char** argv);

// While it lives (around the making of the Qt application), a platform that cannot
// start, such as a display that does not answer, ends the process with status 1 and
// one line saying so, in place of Qt's abort. Qt's own lines on the cause still show.
class PlatformStartGuard {
public:
    explicit PlatformStartGuard(std::string programName);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace velmora::qt
