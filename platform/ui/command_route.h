// Routing of a command along a chain of targets: the active view, the document, the
// main window, then the application. The first target that handles it wins.
#pragma once

#include <vector>

#include "platform/ui/command_target.h"

namespace platform::ui {

using CommandChain = std::vector<CommandTarget*>;  // null entries are skipped

// Runs the command at the first target that handles it; false when none does.
bool RouteCommand(const CommandChain& chain, unsigned id);

// The state of a command: from the update handler of the first target that has one;
// without one, enabled exactly when some target handles the command (a menu item
// without a handler is greyed).
CommandState QueryCommand(const CommandChain& chain, unsigned id);

// The application object, last in every chain.
CommandTarget* GetApplicationTarget();
void SetApplicationTarget(CommandTarget* target);

}  // namespace platform::ui
