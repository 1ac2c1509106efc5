// The link's hover colour is the desktop's highlight colour as the host tells it when
// the link is made (the About box's link here).
#include <gtest/gtest.h>

#include "app/about_dialog.h"
#include "app/hyperlink.h"
#include "platform/ui/focus_manager.h"
#include "tests/support/scripted_host.h"

namespace {

namespace ui = platform::ui;

TEST(LinkHighlight, HoverColourIsTheHostsHighlightWhenTheLinkIsMade)
{
    ui::FocusManager::Reset();
    testsupport::ScriptedHost host;
    host.SetSystemHighlightColour(app::RGB(10, 20, 30));
    host.ExpectDialog(app::CAboutDlg::IDD).Then([&host](ui::Dialog& d) {
        app::CHyperLink& link = *static_cast<app::CAboutDlg&>(d).m_link;
        EXPECT_EQ(link.m_clrHover, app::RGB(10, 20, 30));
        host.SetSystemHighlightColour(app::RGB(1, 2, 3));  // later changes do not reach it
        link.PersonMouseMove(true);
        EXPECT_EQ(link.TextColour(), app::RGB(10, 20, 30));
        link.PersonMouseMove(false);
        d.EndDialog(ui::IDOK);
    });
    app::CAboutDlg dialog;
    dialog.DoModal();
    ui::FocusManager::Reset();
}

}  // namespace
