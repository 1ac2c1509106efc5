// The commands the shell hands the main view: the serial port list of a new project,
// Tool > Ethernet Connection and Tool > Debug, whose windows live in gateway/.
#pragma once

#include "editor/view_commands.h"

namespace app {

// Tool > Export EXCEL is left unset: it does nothing yet.
editor::ViewCommands ShellViewCommands();

}  // namespace app
