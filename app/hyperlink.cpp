#include "app/hyperlink.h"

#include <cctype>
#include <cstdio>

#include "platform/ui/host.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"

namespace app {

namespace {
bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    std::size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= text.size() ||
            std::tolower(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(prefix[i]))
            return false;
    return true;
}
}  // namespace

bool IsWebAddress(const std::string& target)
{
    std::size_t rest;
    if (StartsWithNoCase(target, "http://"))
        rest = 7;
    else if (StartsWithNoCase(target, "https://"))
        rest = 8;
    else
        return false;
    for (unsigned char c : target)
        if (c <= 0x20 || c == 0x7F)
            return false;
    const std::size_t hostEnd = target.find_first_of("/?#", rest);
    return (hostEnd == std::string::npos ? target.size() : hostEnd) > rest;
}

int LaunchCodeOf(platform::OpenResult result)
{
    switch (result) {
    case platform::OpenResult::Started:
        return kLaunchStarted;
    case platform::OpenResult::NoViewer:
        return kLaunchNoOpener;
    case platform::OpenResult::Refused:
        return kLaunchNoAssociation;
    case platform::OpenResult::Denied:
        return 5;
    case platform::OpenResult::NoResources:
        return 0;
    case platform::OpenResult::Failed:
        break;
    }
    return 27;
}

std::string LaunchErrorText(int code)
{
    switch (code) {
    case 0: return "The operating system is out\nof memory or resources.";
    case 2: return "The specified file was not found.";
    case 3: return "The specified path was not found.";
    case 5: return "The operating system denied\naccess to the specified file.";
    case 8: return "There was not enough memory to complete the operation.";
    case 11: return "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
    case 26: return "A sharing violation occurred. ";
    case 27: return "The filename association is\nincomplete or invalid.";
    case 28: return "The DDE transaction could not\nbe completed because the request timed out.";
    case 29: return "The DDE transaction failed.";
    case 30:
        return "The DDE transaction could not\nbe completed because other DDE transactions\n"
               "were being processed.";
    case 31: return "There is no application associated\nwith the given filename extension.";
    case 32: return "The specified dynamic-link library was not found.";
    default: break;
    }
    char text[64];
    std::snprintf(text, sizeof text, "Unknown Error (%d) occurred.", code);
    return text;
}

}  // namespace app

namespace app {

namespace ui = platform::ui;

CHyperLink::CHyperLink(ui::Window& owner, const res::ControlTemplate& tmpl) : StaticText(owner, tmpl)
{
    // The hover colour is the desktop's highlight colour as it is when the link is made.
    if (ui::HasHost())
        m_clrHover = ui::GetHost().SystemHighlightColour();
}

void CHyperLink::PreSubclassWindow()
{
    // The static control reports clicks, and its window hands them back to the link.
    ModifyStyle(0, res::cs::Notify);
    Owner().MapNotify(Id(), ui::STN_CLICKED, [this](const ui::Notification&) { OnClicked(); });
    if (m_strUrl.empty())
        m_strUrl = Text();
    if (Text().empty())
        SetText(m_strUrl);
    m_bSubclassed = true;
    FitWindowToText();
    LoadHandCursor();
    m_bTipMade = true;
    Redraw();
}

COLORREF CHyperLink::CtlColor() const
{
    if (m_bHover)
        return m_clrHover;
    return m_bWasVisited ? m_clrVisited : m_clrLink;
}

void CHyperLink::OnMouseMove(bool inside)
{
    if (!m_bHover) {
        if (!inside)
            return;
        m_bHover = true;
        Redraw();
        m_bCapture = true;
    } else if (!inside) {
        m_bHover = false;
        m_bCapture = false;
        Redraw();
    }
}

void CHyperLink::OnClicked()
{
    const int result = OpenLinkTarget(m_strUrl);
    const bool opened = result > 32;
    MarkVisited(opened);
    if (!opened) {
        ui::MessageBeep(ui::MB_ICONEXCLAMATION);
        ShowLaunchError(result);
    }
}

void CHyperLink::MarkVisited(bool visited)
{
    m_bWasVisited = visited;
    Redraw();
}

int CHyperLink::OpenLinkTarget(const std::string& target)
{
    // Only web addresses go to the desktop's opener, as its one argument; anything
    // else (files, programs, other schemes) is refused without running anything.
    if (!IsWebAddress(target))
        return kLaunchNoAssociation;
    return LaunchCodeOf(platform::CurrentOpener().Open(target));
}

void CHyperLink::ShowLaunchError(int code)
{
    if (code == kLaunchNoOpener) {
        Owner().MessageBox(platform::NoOpenerMessage(m_strUrl), {}, ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return;
    }
    Owner().MessageBox("Unable to open hyperlink:\n\n" + LaunchErrorText(code), {},
                       ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

void CHyperLink::FitWindowToText()
{
    if (m_bSubclassed && m_bFitToText)
        Redraw();
}

void CHyperLink::LoadHandCursor()
{
    // The platform always has a pointing hand.
    m_hCursorHand = true;
}

}  // namespace app
