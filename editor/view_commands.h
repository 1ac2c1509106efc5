// ViewCommands: what the shell hands the main view for the commands whose windows
// live outside the editor. The view only calls them; an unset one does nothing.
#pragma once

#include <functional>

namespace editor {

struct ViewCommands {
    // Lists the serial ports a new project may use (g_arrPortNames, emptied by the
    // view before) and sets the family's baud index.
    std::function<void()> refreshSerialPorts;
    // Tool > Ethernet Connection: the target address dialog.
    std::function<void()> ethernetConnection;
    // Tool > Debug: the debug monitor.
    std::function<void()> debugMonitor;
    // Tool > Export EXCEL: the spreadsheet export of the live project.
    std::function<void()> exportExcel;
};

}  // namespace editor
