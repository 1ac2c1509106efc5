// The Serial Connection dialog (template 151): the user picks the port; the line
// settings show their stored values. OK stores the position of each box's entry in
// the process-wide serial settings (g_nPortIndex, g_nBaudIndex, ...).
#pragma once

#include "platform/ui/dialog.h"

namespace platform::ui {
class ComboBox;
}

// The next construction of CDConfig is the first of the run and sets the default
// baud index for the gateway family.
extern bool g_bBaudDefaultPending;

class CDConfig : public platform::ui::Dialog {
public:
    explicit CDConfig(platform::ui::Window* parent = nullptr);
    ~CDConfig() override;

    platform::ui::ComboBox* m_cbStopBits = nullptr;  // 1021
    platform::ui::ComboBox* m_cbPort = nullptr;      // 1022
    platform::ui::ComboBox* m_cbDataBits = nullptr;  // 1020
    platform::ui::ComboBox* m_cbParity = nullptr;    // 1019
    platform::ui::ComboBox* m_cbBaud = nullptr;      // 1018

protected:
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
};

// The serial download, the serial upload and the debug monitor show the Serial
// Connection dialog before their first use of the port in a run: while
// g_bSerialConfigured is clear they run it, then set the flag whatever it returned,
// so a cancelled dialog keeps the stored settings and is not offered again by them.
void ShowSerialConfigOnce(platform::ui::Window* parent);
