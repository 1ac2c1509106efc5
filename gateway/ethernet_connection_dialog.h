// The target address dialog (template 187, "Ethernet Connection"): either the device
// search stays on (the check box, checked whenever the dialog opens) or the user types
// the one address that the search asks. OK and Cancel set g_strTargetIP and
// g_bUseFixedIP.
#pragma once

#include "platform/ui/dialog.h"

namespace platform::ui {
class Button;
class IpAddress;
}  // namespace platform::ui

class CEthernetConfig : public platform::ui::Dialog {
public:
    explicit CEthernetConfig(platform::ui::Window* parent = nullptr);
    ~CEthernetConfig() override;

    platform::ui::IpAddress* m_ipTarget = nullptr;       // 2044
    platform::ui::Button* m_btnEnableSearch = nullptr;   // 1043 "Enable search function"

    // The check box was clicked: unchecked enables the address, checked disables it.
    void OnEnableSearch();

protected:
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
};
