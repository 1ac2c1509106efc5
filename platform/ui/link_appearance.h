// A static text that draws itself as a link in a web page implements this next to
// StaticText; a backend that finds it on a static control (dynamic_cast) draws the
// text in TextColour() (0x00BBGGRR) on a transparent background, underlined when
// Underlined(), shows the pointing-hand cursor when HandCursor(), ToolTip() when the
// mouse rests on it, shrinks the control to its text (keeping its alignment) when
// FitToText(), and reports the mouse entering and leaving through PersonMouseMove.
// Any change of these is announced as Change::Style.
#pragma once

#include <cstdint>
#include <string>

namespace platform::ui {

class LinkAppearance {
public:
    virtual ~LinkAppearance() = default;
    virtual std::uint32_t TextColour() const = 0;
    virtual bool Underlined() const = 0;
    virtual bool HandCursor() const = 0;
    virtual std::string ToolTip() const = 0;
    virtual bool FitToText() const = 0;
    // The mouse moved over the control (inside) or out of it.
    virtual void PersonMouseMove(bool inside) = 0;
};

}  // namespace platform::ui
