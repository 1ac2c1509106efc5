// The widgets of one window's controls inside a Qt container (a dialog, or the
// main window's central area for a form view). It makes them in template order
// (which is the tab order), adds those the model adds later, mirrors the focus both
// ways and passes Tab, Enter, Escape and accelerator keys to the window model, so
// the keyboard works as the model's dialogs expect.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QMouseEvent;

#include <memory>
#include <vector>

#include "platform/qt/control_widget.h"
#include "platform/ui/window.h"

namespace velmora::qt {

class ControlSurface : public QObject {
public:
    ControlSurface(platform::ui::Window& window, QWidget* container, const DialogUnits& units);
    ~ControlSurface() override;

    platform::ui::Window& Model() const { return m_window; }
    const DialogUnits& Units() const { return m_units; }
    // The widget of control `id`, nullptr when none.
    ControlWidget* Find(int id) const;
    QWidget* WidgetOf(int id) const;
    const std::vector<std::unique_ptr<ControlWidget>>& Widgets() const { return m_widgets; }

    // Gives the Qt focus to the widget of the model's focused control.
    void ShowModelFocus();

    // The controls were laid out for another font: each one whose text lacks room
    // widens by what it lacks, the controls beside it on its rows move right, and a
    // group box around them widens with them; a short list that lacks rows grows
    // down likewise. Returns how much larger than `size` (the window's client size
    // from its template) the window must be to keep its margins.
    QSize GrowToFit(QSize size);

    // The model's key number of a Qt key (0 when the model has none) and modifiers.
    static unsigned ModelKey(int qtKey);
    static std::uint8_t ModelModifiers(Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddWidget(platform::ui::Control& control);
    void Watch(QWidget* widget);
    void FocusChanged(QWidget* now);
    // A right-button press on a control passes the window's message filter first;
    // true when the filter used it up.
    bool FilterMousePress(QObject* watched, QMouseEvent* event);
    ControlWidget* Owning(QWidget* widget) const;
    bool Alive() const { return !m_windowGone; }

    platform::ui::Window& m_window;
    QPointer<QWidget> m_container;
    DialogUnits m_units;
    std::vector<std::unique_ptr<ControlWidget>> m_widgets;
    int m_token = 0;
    bool m_windowGone = false;
    ControlWidget* m_lastLabel = nullptr;  // a static text just before
    const QEvent* m_lastPress = nullptr;   // the press the filter saw last
    quint64 m_lastPressTime = 0;
};

}  // namespace velmora::qt
