#include "app/about_dialog.h"

#include "platform/ui/data_exchange.h"

namespace app {

namespace ui = platform::ui;

CAboutDlg::CAboutDlg() : Dialog(IDD) {}

std::unique_ptr<ui::Control> CAboutDlg::CreateControl(const res::ControlTemplate& tmpl)
{
    if (tmpl.id == IDC_LINK)
        return std::make_unique<CHyperLink>(*this, tmpl);
    return Dialog::CreateControl(tmpl);
}

void CAboutDlg::DoDataExchange(ui::DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    ui::DDX_Control(dx, IDC_LINK, m_link);
    if (!m_link->IsSubclassed())
        m_link->PreSubclassWindow();
}

}  // namespace app
