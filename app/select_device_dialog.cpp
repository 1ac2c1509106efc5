#include "app/select_device_dialog.h"

#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/data_exchange.h"
#include "project/runtime_state.h"

namespace app {

namespace ui = platform::ui;

CDDevice::CDDevice() : Dialog(IDD, nullptr)
{
    MapNotify(IDC_CANCEL_BUTTON, ui::BN_CLICKED, &CDDevice::OnCancelButton);
}

CDDevice::~CDDevice() = default;

void CDDevice::DoDataExchange(ui::DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    ui::DDX_Control(dx, IDC_CANCEL_BUTTON, m_btnCancel);
    ui::DDX_Control(dx, IDC_DEVICE, m_cbDevice);
}

bool CDDevice::OnInitDialog()
{
    Dialog::OnInitDialog();
    // The model names are the program's own, the same in every language.
    m_cbDevice->InsertString(-1, "KT-712");
    m_cbDevice->InsertString(-1, "KT-713");
    m_cbDevice->SetCurSel(0);
    return true;
}

void CDDevice::OnOK()
{
    switch (m_cbDevice->GetCurSel()) {
    case 0:
        g_nFieldbusType = 2;
        g_nDeviceModel = 1;
        break;
    case 1:
        g_nFieldbusType = 2;
        g_nDeviceModel = 2;
        break;
    default:  // nothing selected: neither is set
        break;
    }
    Dialog::OnOK();
}

void CDDevice::OnCancelButton() { EndDialog(ui::IDCANCEL); }

}  // namespace app
