// Dialog units to pixels, measured from the dialog's font as the desktop it was
// designed for does: the horizontal base unit is the average width of the Latin
// letters, the vertical one the font's full height; 4 horizontal and 8 vertical
// dialog units make one base unit.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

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

// The font of a dialog from its template's face name and point size; a face the
// machine does not have falls back to the desktop's sans-serif font of that size.
// A size of 0 or less takes the application's font.
QFont DialogFont(const char* faceName, int pointSize);

}  // namespace velmora::qt
