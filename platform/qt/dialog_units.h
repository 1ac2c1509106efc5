// Dialog units to pixels, measured from the dialog's font as the desktop it was
// designed for does: the horizontal base unit is the average width of the Latin
// letters, the vertical one the font's full height; 4 horizontal and 8 vertical
// dialog units make one base unit.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "res/dialog_template.h"

namespace velmora::qt {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseX, int baseY);

    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }

    int X(int dluX) const;
    int Y(int dluY) const;
    QRect Rect(int x, int y, int cx, int cy) const;
    QSize Size(int cx, int cy) const;

private:
    int m_baseX;
    int m_baseY;
};

// The font of a dialog from its template's face name, point size and language. A
// face the machine does not have is replaced: in a Chinese template by the desktop's
// Chinese sans-serif font, so that the dialog units come from the font that draws
// the text; otherwise "MS Shell Dlg", "MS Sans Serif" and "System" (the templates'
// names for the dialog font) by the application's font, and any other face by what the font
// configuration offers for it ("Times New Roman": a serif face). A size of 0 or
// less takes the application's font.
QFont DialogFont(const char* faceName, int pointSize, res::Language language = res::Language::English);
// The font of a template (the application's font without one).
QFont TemplateFont(const res::DialogTemplate* tmpl);

}  // namespace velmora::qt
