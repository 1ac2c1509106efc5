// Qt's platform plugins on this machine, looked up before Qt starts, so that a
// platform whose plugin is missing can be told apart from a display that does not
// answer.
#pragma once

#include <string>
#include <vector>

namespace velmora::qt {

struct PlatformPlugins {
    std::vector<std::string> folders;  // where Qt looks for them (those that exist)
    std::vector<std::string> names;    // the platforms they provide ("xcb", "offscreen", ...)
};

// Whether `name` is one of `names`, in any case, as Qt matches a platform's name.
bool IsOneOfPlatforms(const std::string& name, const std::vector<std::string>& names);

// The plugins Qt would find when it starts with `args`: in the folder that a
// -platformpluginpath argument or QT_QPA_PLATFORM_PLUGIN_PATH names, and in platforms/
// of each of Qt's library paths (QT_PLUGIN_PATH, Qt's own plugin folder, the program's
// folder). Their names are read from the plugins' metadata; no plugin is loaded. The
// files whose names mention one of `wanted` are read first, and the reading stops at
// the first plugin for one of them: the lists are whole only when there is none.
PlatformPlugins InstalledPlatformPlugins(const std::vector<std::string>& args,
                                         const std::vector<std::string>& wanted);

}  // namespace velmora::qt
