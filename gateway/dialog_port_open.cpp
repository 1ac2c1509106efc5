#include "gateway/dialog_port_open.h"

#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"

bool OpenSerialPort(platform::ui::Dialog& dialog, platform::SerialPort& port,
                    platform::LineSettings& dcb, SerialLineUse use)
{
    const std::string message = OpenChosenSerialPort(port, dcb, use);
    if (message.empty())
        return true;
    // The program's own message box: OK, the application's title, the exclamation icon.
    platform::ui::AfxMessageBox(message);
    dialog.EndDialog(platform::ui::IDCANCEL);
    return false;
}
