// Whether the program has a display to open its windows on, and Qt a platform plugin
// to open them with, asked before Qt starts: without either, Qt would end the process
// with an abort (and a core file) and advice to reinstall the program.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/qt/platform_plugins.h"

namespace velmora::qt {

// The line to print, in the running language, when no display is named for the Qt
// platform that will be used (a `-platform` argument, else QT_QPA_PLATFORM, else the
// desktop's own: X11 or Wayland); empty when one is, or when the platform chosen
// needs none (offscreen, for example) or finds its own (Wayland's default socket).
// `args` starts with the program's name; `environment` gives a variable's value,
// empty when it is not set.
std::string MissingDisplay(const std::vector<std::string>& args,
                           const std::function<std::string(const char*)>& environment);

// The platforms Qt will try that could open a window here: those chosen (as above),
// or Qt's own choice, Wayland where WAYLAND_DISPLAY names a display and X11 (xcb)
// where DISPLAY does; xcb without DISPLAY does not count, as it cannot open a window
// either way.
std::vector<std::string> PlatformsThatCouldServe(const std::vector<std::string>& args,
                                                 const std::function<std::string(const char*)>& environment);

// The line to print, in the running language, when none of those platforms has its
// plugin in `installed`; empty when one of them has.
std::string MissingPlatformPlugin(const std::vector<std::string>& args,
                                  const std::function<std::string(const char*)>& environment,
                                  const PlatformPlugins& installed);

// For this process, before Qt starts: the line of MissingDisplay, else that of
// MissingPlatformPlugin with the plugins installed here; empty when Qt may start.
std::string StartProblem(int argc, char** argv);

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
