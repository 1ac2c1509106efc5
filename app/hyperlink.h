// CHyperLink: a static text drawn like a link in a web page (colours, underline,
// hand cursor, hover, tooltip, visited state) that opens its target when clicked.
// Only web addresses (http, https) are opened, through the desktop's opener with the
// address as one argument; nothing else is ever started, and no command line is
// built or run.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sys/opener.h"
#include "platform/ui/link_appearance.h"
#include "platform/ui/static_text.h"

namespace app {

using COLORREF = std::uint32_t;  // 0x00BBGGRR
constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// The link's colour under the mouse when the desktop tells no highlight colour (the
// host's SystemHighlightColour() is taken when the link is made).
inline constexpr COLORREF kHighlightColour = RGB(0, 120, 215);

// Launch codes in the shell's numbering: above 32 is success, 0..32 the failures of
// the error table.
inline constexpr int kLaunchStarted = 42;
inline constexpr int kLaunchNoAssociation = 31;
// The program's own failure code, outside the shell's table: no opener program is
// installed. Reported with the message that names the package that brings one.
inline constexpr int kLaunchNoOpener = -1;

// True for an absolute http or https address with a host, free of blanks and
// control characters.
bool IsWebAddress(const std::string& target);

// The launch code of an opener's answer.
int LaunchCodeOf(platform::OpenResult result);

// The reason shown after "Unable to open hyperlink:\n\n" for a launch code.
std::string LaunchErrorText(int code);

class CHyperLink : public platform::ui::StaticText, public platform::ui::LinkAppearance {
public:
    CHyperLink(platform::ui::Window& owner, const res::ControlTemplate& tmpl);

    // Attaches the link to its static control: its clicks come to OnClicked through
    // the window (reflected, as in any window it is placed in), an empty target
    // is taken from the text (an empty text shows the target), the font gets its
    // underline, and the hand cursor and the tooltip are set up.
    void PreSubclassWindow();
    bool IsSubclassed() const { return m_bSubclassed; }

    // The colour the text is drawn in now.
    COLORREF CtlColor() const;
    // The mouse moved over the control (inside) or, while captured, out of it.
    void OnMouseMove(bool inside);
    bool HasCapture() const { return m_bCapture; }
    // The static control was clicked: opens the target; a failure beeps and tells why.
    void OnClicked();
    void MarkVisited(bool visited);
    // Opens `target` and returns the launch code (above 32 on success).
    static int OpenLinkTarget(const std::string& target);
    // "Unable to open hyperlink:" and the reason of `code`; a missing opener program
    // gets its own message, which names the target.
    void ShowLaunchError(int code);
    // The backend measures the text and fits the control to it (FitToText()).
    void FitWindowToText();
    void LoadHandCursor();

    // LinkAppearance.
    std::uint32_t TextColour() const override { return CtlColor(); }
    bool Underlined() const override { return m_bUnderlined; }
    bool HandCursor() const override { return m_hCursorHand; }
    std::string ToolTip() const override { return m_bTipMade ? m_strUrl : std::string(); }
    bool FitToText() const override { return m_bFitToText && m_bSubclassed; }
    void PersonMouseMove(bool inside) override { OnMouseMove(inside); }

    COLORREF m_clrLink = RGB(0, 0, 238);
    COLORREF m_clrVisited = RGB(85, 26, 139);
    COLORREF m_clrHover = kHighlightColour;
    bool m_bHover = false;
    bool m_bWasVisited = false;
    bool m_bUnderlined = true;
    bool m_bFitToText = true;
    std::string m_strUrl;

private:
    void Redraw() { Changed(platform::ui::Change::Style); }

    bool m_hCursorHand = false;  // the link cursor is set
    bool m_bTipMade = false;     // the tooltip shows the target
    bool m_bCapture = false;
    bool m_bSubclassed = false;
};

}  // namespace app
