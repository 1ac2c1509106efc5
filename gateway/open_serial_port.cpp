#include "gateway/open_serial_port.h"

#include "platform/ui/dialog.h"

bool OpenSerialPort(platform::ui::Dialog& dialog, platform::SerialPort& port,
                    platform::LineSettings& dcb, SerialLineUse use)
{
    const std::string message = OpenChosenSerialPort(port, dcb, use);
    if (message.empty())
        return true;
    dialog.MessageBox(message);
    dialog.EndDialog(platform::ui::IDCANCEL);
    return false;
}
