#include "platform/sys/user_config_folder.h"

#include <cstdlib>

namespace platform {

std::filesystem::path UserConfigFolder()
{
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "velmora";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".config" / "velmora";
    return {};
}

}  // namespace platform
