#include "platform/qt/dialog_window.h"

#include <QCloseEvent>
#include <QScreen>

#include <optional>

namespace velmora::qt {

using platform::ui::WindowChange;
using platform::ui::WindowEvent;

DialogUnits TemplateUnits(const res::DialogTemplate* tmpl)
{
    return DialogUnits(TemplateFont(tmpl));
}

DialogWindow::DialogWindow(platform::ui::Dialog& dialog, QWidget* parent) : QDialog(parent), m_dialog(dialog)
{
    const res::DialogTemplate* tmpl = dialog.Template();
    if (tmpl)
        setFont(TemplateFont(tmpl));
    DialogUnits units(font());
    setObjectName(QStringLiteral("dialog_%1").arg(dialog.TemplateId()));
    setWindowTitle(ToQt(dialog.Caption()));
    if (dialog.IsPopup()) {
        // A popup has no frame and no caption, and showing it leaves the activation
        // (and the mouse a person holds down) where they are.
        setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
    } else {
        // A fixed-size dialog with a close box and no help button, as the template says.
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (!tmpl || (tmpl->style & res::ds::SysMenu))
            flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
        setWindowFlags(flags);
    }
    m_surface = new ControlSurface(dialog, this, units);
    m_extraSize = m_surface->GrowToFit(units.Size(dialog.Geometry().cx, dialog.Geometry().cy));
    ApplyGeometry();
    m_token = dialog.Subscribe([this](platform::ui::Window&, const WindowEvent& event) { ModelChanged(event); });
    setEnabled(dialog.IsEnabled());
}

DialogWindow::~DialogWindow()
{
    if (!m_modelGone)
        m_dialog.Unsubscribe(m_token);
}

void DialogWindow::ModelChanged(const WindowEvent& event)
{
    switch (event.what) {
    case WindowChange::Caption:
        setWindowTitle(ToQt(m_dialog.Caption()));
        break;
    case WindowChange::Enabled:
        setEnabled(m_dialog.IsEnabled());
        break;
    case WindowChange::Geometry:
        ApplyGeometry();
        break;
    case WindowChange::Visible:
        if (!m_dialog.IsVisible() && isVisible() && !m_dialog.IsModal())
            hide();
        else if (m_dialog.IsVisible() && !isVisible() && !m_dialog.IsModal())
            show();
        break;
    case WindowChange::Ended:
        if (isVisible()) {
            m_ending = true;
            QDialog::done(m_dialog.Result());
            m_ending = false;
        }
        break;
    case WindowChange::Destroyed:
        m_modelGone = true;
        break;
    default:
        break;
    }
}

void DialogWindow::ApplyGeometry()
{
    if (const std::optional<platform::ui::Rect>& screen = m_dialog.ScreenPlacement()) {
        // Placed in screen pixels: the outside of the window stands there.
        const QSize frame = frameGeometry().size() - size();
        setFixedSize(screen->cx - frame.width(), screen->cy - frame.height());
        move(screen->x, screen->y);
        return;
    }
    const platform::ui::Rect& r = m_dialog.Geometry();
    setFixedSize(m_surface->Units().Size(r.cx, r.cy) + m_extraSize);
}

void DialogWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_modelGone)
        return;
    m_surface->ShowModelFocus();
    if (m_dialog.IsEnded())  // ended while Qt was opening it
        QMetaObject::invokeMethod(this, [this] { done(m_dialog.Result()); }, Qt::QueuedConnection);
}

void DialogWindow::RunModal()
{
    if (m_dialog.IsEnded())
        return;
    // Centred on the owner (or the screen), as a dialog with the centre style is.
    if (QWidget* owner = parentWidget()) {
        QRect area = owner->window()->frameGeometry();
        move(area.center() - rect().center());
    } else if (QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    setModal(true);
    while (!m_modelGone && !m_dialog.IsEnded())
        exec();
}

void DialogWindow::done(int result)
{
    // Qt ends a dialog only when the model has.
    if (m_ending || m_modelGone || m_dialog.IsEnded())
        QDialog::done(result);
}

void DialogWindow::accept() {}

void DialogWindow::reject()
{
    // Escape reaches the model through the control surface; what is left here is
    // Qt's own Escape when no control had the focus.
    if (!m_modelGone && !m_dialog.IsEnded())
        m_dialog.PressEscape();
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!m_modelGone && !m_dialog.IsEnded())
        m_dialog.CloseBox();
}

}  // namespace velmora::qt
