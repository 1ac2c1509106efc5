// The commands the shell hands the main view: the serial port list of a new project,
// Tool > Ethernet Connection and Tool > Debug, whose windows live in gateway/, and
// Tool > Export EXCEL, which lives in analysis/.
#pragma once

#include "editor/view_commands.h"

class LiveProject;

namespace app {

// `project` is the view's live project; it must outlive the commands.
editor::ViewCommands ShellViewCommands(LiveProject& project);

}  // namespace app
