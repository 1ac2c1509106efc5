// CDDevice: the Select Device dialog (template 161), asked at every start before any
// window exists. OK takes the selected model: KT-712 (family 2, model 1) or KT-713
// (family 2, model 2). CANCEL, Escape and the close box end it as cancelled.
#pragma once

#include "platform/ui/dialog.h"

namespace platform::ui {
class Button;
class ComboBox;
}  // namespace platform::ui

namespace app {

class CDDevice : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 161;
    static constexpr int IDC_DEVICE = 1030;
    static constexpr int IDC_CANCEL_BUTTON = 1032;

    CDDevice();  // no parent: no window exists yet
    ~CDDevice() override;

    platform::ui::Button* m_btnCancel = nullptr;
    platform::ui::ComboBox* m_cbDevice = nullptr;

protected:
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnCancelButton();
};

}  // namespace app
