#include "app/shell_view_commands.h"

#include "analysis/spreadsheet_export.h"
#include "gateway/debug_monitor_dialog.h"
#include "gateway/ethernet_connection_dialog.h"
#include "gateway/serial_ports.h"

namespace app {

editor::ViewCommands ShellViewCommands(LiveProject& project)
{
    editor::ViewCommands commands;
    commands.refreshSerialPorts = [] { EnumSerialPorts(); };
    // The target address dialog, without a parent; what it returns is not needed
    // here, the dialog sets the target itself.
    commands.ethernetConnection = [] {
        CEthernetConfig dialog;
        dialog.DoModal();
    };
    commands.debugMonitor = [] {
        CStakeout dialog;
        dialog.DoModal();
    };
    commands.exportExcel = [&project] { analysis::SpreadsheetExport(project).Run(); };
    return commands;
}

}  // namespace app
