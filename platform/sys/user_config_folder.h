// The program's folder among the user's configuration: the settings file and the
// user's own template workbooks lie there, where no install of the program writes.
#pragma once

#include <filesystem>

namespace platform {

// $XDG_CONFIG_HOME/velmora, or ~/.config/velmora when XDG_CONFIG_HOME is not set, empty
// or not an absolute path; empty when no home folder is known either.
std::filesystem::path UserConfigFolder();

}  // namespace platform
