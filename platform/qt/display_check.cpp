#include "platform/qt/display_check.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <QtGlobal>

#include "res/string_table.h"

namespace velmora::qt {

namespace {
constexpr unsigned kNoDisplay = 904;      // neither DISPLAY nor WAYLAND_DISPLAY
constexpr unsigned kNoX11Display = 905;   // the xcb platform without DISPLAY
constexpr unsigned kPlatformFailed = 906;  // Qt could not start its platform
constexpr unsigned kNoPlugin = 909;        // no plugin for the platforms that could serve

std::string BaseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The platform names Qt will try, in order: the last `-platform` (or `--platform`)
// argument, else QT_QPA_PLATFORM; empty when neither chooses one.
std::vector<std::string> ChosenPlatforms(const std::vector<std::string>& args, const std::string& fromEnvironment)
{
    std::string chosen = fromEnvironment;
    for (std::size_t i = 1; i + 1 < args.size(); ++i)
        if (args[i] == "-platform" || args[i] == "--platform")
            chosen = args[++i];
    std::vector<std::string> names;
    std::istringstream list(chosen);
    for (std::string name; std::getline(list, name, ';');) {
        // "name:option,option" passes options to the plugin.
        name = name.substr(0, name.find(':'));
        if (!name.empty())
            names.push_back(name);
    }
    return names;
}
}  // namespace

std::string MissingDisplay(const std::vector<std::string>& args,
                           const std::function<std::string(const char*)>& environment)
{
    const std::string program = BaseName(args.empty() ? std::string("velmora") : args.front());
    const bool x11 = !environment("DISPLAY").empty();
    const bool wayland = !environment("WAYLAND_DISPLAY").empty();
    const std::vector<std::string> platforms = ChosenPlatforms(args, environment("QT_QPA_PLATFORM"));
    if (platforms.empty())
        return x11 || wayland ? std::string() : res::FormatString(kNoDisplay, {program});
    // Only X11 is sure to fail without its variable: every other platform is tried.
    for (const std::string& name : platforms)
        if (!IsOneOfPlatforms(name, {"xcb"}) || x11)
            return {};
    return res::FormatString(kNoX11Display, {program});
}

std::vector<std::string> PlatformsThatCouldServe(const std::vector<std::string>& args,
                                                 const std::function<std::string(const char*)>& environment)
{
    std::vector<std::string> platforms = ChosenPlatforms(args, environment("QT_QPA_PLATFORM"));
    if (platforms.empty()) {
        if (!environment("WAYLAND_DISPLAY").empty())
            platforms.push_back("wayland");
        platforms.push_back("xcb");
    }
    if (environment("DISPLAY").empty())
        std::erase_if(platforms, [](const std::string& name) { return IsOneOfPlatforms(name, {"xcb"}); });
    return platforms;
}

std::string MissingPlatformPlugin(const std::vector<std::string>& args,
                                  const std::function<std::string(const char*)>& environment,
                                  const PlatformPlugins& installed)
{
    std::string missing;
    for (const std::string& name : PlatformsThatCouldServe(args, environment)) {
        if (IsOneOfPlatforms(name, installed.names))
            return {};
        missing += (missing.empty() ? "" : ", ") + name;
    }
    if (missing.empty())
        return {};
    std::string folders;
    for (const std::string& folder : installed.folders)
        folders += (folders.empty() ? "" : ", ") + folder;
    const std::string program = BaseName(args.empty() ? std::string("velmora") : args.front());
    return res::FormatString(kNoPlugin, {program, missing, folders});
}

std::string StartProblem(int argc, char** argv)
{
    const std::vector<std::string> args(argv, argv + argc);
    const auto environment = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    if (std::string line = MissingDisplay(args, environment); !line.empty())
        return line;
    return MissingPlatformPlugin(args, environment,
                                 InstalledPlatformPlugins(args, PlatformsThatCouldServe(args, environment)));
}

namespace {
std::string g_program;
QtMessageHandler g_previous = nullptr;

void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        g_previous(type, context, message);
        return;
    }
    // The process cannot go on, but it has done nothing yet that needs ending.
    const std::string line = res::FormatString(kPlatformFailed, {g_program}) + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}
}  // namespace

PlatformStartGuard::PlatformStartGuard(std::string programName)
{
    g_program = BaseName(programName);
    g_previous = qInstallMessageHandler(OnStartMessage);
}

PlatformStartGuard::~PlatformStartGuard() { qInstallMessageHandler(g_previous); }

}  // namespace velmora::qt
