// The folder of the running program's own file, where the files it ships lie beside
// it (the help file, the template workbooks of the build tree).
#pragma once

#include <string>

namespace platform {

// The folder of the running executable, without a closing '/' (except for "/").
// Empty when it cannot be read.
std::string ExecutableFolder();

}  // namespace platform
