// A person's click at one point of a widget (a tree item, a grid cell), for the tests
// of the main view's Qt views.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace velmora::qt::testing {

inline void ClickAt(QWidget* widget, QPoint pos)
{
    const QPointF local(pos);
    const QPointF global(widget->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

}  // namespace velmora::qt::testing
