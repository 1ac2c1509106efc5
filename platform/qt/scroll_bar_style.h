// The desktop's widget style with scroll-bar thumbs that stand out from their track.
// Qt's Fusion style paints the thumb lighter than the track around it, so a thumb at
// the top reads as a dark thumb at the bottom; this style paints the thumb in the
// palette's mid tone over Fusion's own track and arrows.
#pragma once

#include <QProxyStyle>

namespace velmora::qt {

class ScrollBarStyle : public QProxyStyle {
public:
    // Takes `base` (nullptr: the application's current style's kind).
    explicit ScrollBarStyle(QStyle* base = nullptr);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

// Installs ScrollBarStyle over the application's style when that is Fusion (Qt's own
// style, which desktops without a platform theme get); another style is left alone.
void UseClearScrollBars();

}  // namespace velmora::qt
