// The opening step of the serial download, the serial upload and the debug monitor,
// run inside their OnInitDialog.
#pragma once

#include "gateway/chosen_serial_port.h"

namespace platform::ui {
class Dialog;
}

// On success the port (the dialog's m_hComm) is open, set up with the line settings
// of `use` (in `dcb`, the dialog's m_dcb) and purged, and true returns. Otherwise the
// dialog shows the one message that says why, ends as cancelled (IDCANCEL) and false
// returns, with no port left open.
bool OpenSerialPort(platform::ui::Dialog& dialog, platform::SerialPort& port,
                    platform::LineSettings& dcb, SerialLineUse use);
