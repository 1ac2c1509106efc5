#include "platform/qt/scroll_bar_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace velmora::qt {

ScrollBarStyle::ScrollBarStyle(QStyle* base) : QProxyStyle(base) {}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider))
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    QStyleOptionSlider rest(*bar);
    rest.subControls &= ~SC_ScrollBarSlider;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
    if (bar->maximum <= bar->minimum)
        return;  // nothing to scroll: no thumb, as the base style shows it
    const QRect thumb = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget).adjusted(1, 1, -1, -1);
    if (thumb.isEmpty())
        return;
    QColor colour = bar->palette.color(QPalette::Mid);
    if (bar->activeSubControls & SC_ScrollBarSlider) {
        if (bar->state & State_Sunken)
            colour = colour.darker(125);
        else if (bar->state & State_MouseOver)
            colour = colour.darker(110);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(colour.darker(120));
    painter->setBrush(colour);
    painter->drawRoundedRect(QRectF(thumb).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter->restore();
}

void UseClearScrollBars()
{
    QStyle* current = QApplication::style();
    if (!current || current->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        return;
    QApplication::setStyle(new ScrollBarStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
}

}  // namespace velmora::qt
