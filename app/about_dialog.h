// CAboutDlg: the About box (template 100), shown modally by Help > About. Control
// 1035 holds the maker's web address and is a CHyperLink.
#pragma once

#include <memory>

#include "app/hyperlink.h"
#include "platform/ui/dialog.h"

namespace app {

class CAboutDlg : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 100;
    static constexpr int IDC_LINK = 1035;

    CAboutDlg();

    CHyperLink* m_link = nullptr;

protected:
    std::unique_ptr<platform::ui::Control> CreateControl(const res::ControlTemplate& tmpl) override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
};

}  // namespace app
