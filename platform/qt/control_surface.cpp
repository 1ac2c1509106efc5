#include "platform/qt/control_surface.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "platform/qt/widget_factory.h"
#include "res/accelerator_table.h"

namespace velmora::qt {

using platform::ui::Control;
using platform::ui::WindowChange;
using platform::ui::WindowEvent;

ControlSurface::ControlSurface(platform::ui::Window& window, QWidget* container, const DialogUnits& units)
    : QObject(container), m_window(window), m_container(container), m_units(units)
{
    // What the window computes in dialog units from pixels (an editor laid over a
    // grid cell) comes out where its controls are drawn.
    window.SetDialogBaseUnits(units.BaseX(), units.BaseY());
    for (const auto& control : window.Controls())
        AddWidget(*control);
    m_token = window.Subscribe([this](platform::ui::Window&, const WindowEvent& event) {
        if (event.what == WindowChange::ControlAdded && event.control)
            AddWidget(*event.control);
        else if (event.what == WindowChange::Destroyed)
            m_windowGone = true;
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
    Watch(container);
}

ControlSurface::~ControlSurface()
{
    if (!m_windowGone)
        m_window.Unsubscribe(m_token);
}

void ControlSurface::AddWidget(Control& control)
{
    if (!m_container)
        return;
    std::unique_ptr<ControlWidget> widget = MakeControlWidget(control, m_container, m_units);
    QWidget* w = widget->Widget();
    // Tab stops are the model's; Qt's own Tab chain is not used (see eventFilter),
    // but a click still gives a focusable control the focus.
    if (!control.CanTakeFocus())
        w->setFocusPolicy(Qt::NoFocus);
    else if (w->focusPolicy() == Qt::NoFocus || w->focusPolicy() == Qt::TabFocus)
        w->setFocusPolicy(Qt::StrongFocus);
    widget->SyncAll();
    // The label in front of a field names it for screen readers, and its mnemonic
    // takes the focus there.
    if (control.Kind() == res::ControlKind::Static) {
        m_lastLabel = widget.get();
    } else if (control.Kind() != res::ControlKind::GroupBox && control.Kind() != res::ControlKind::Picture) {
        if (m_lastLabel && m_lastLabel->Alive()) {
            const QString label = ToQt(m_lastLabel->Model().Text());
            if (control.Text().empty() || control.Kind() == res::ControlKind::ComboBox ||
                control.Kind() == res::ControlKind::Edit)
                widget->SetAccessibleLabel(label);
            auto* qlabel = qobject_cast<QLabel*>(m_lastLabel->Widget());
            if (qlabel && control.CanTakeFocus() && WithoutMnemonic(label) != label) {
                qlabel->setBuddy(widget->FocusWidget());
                m_lastLabel->Sync(platform::ui::Change::Text);
            }
        }
        m_lastLabel = nullptr;
    }
    if (m_container->isVisible() && control.IsVisible())
        w->show();
    Watch(w);
    for (QWidget* child : w->findChildren<QWidget*>())
        Watch(child);
    m_widgets.push_back(std::move(widget));
}

void ControlSurface::Watch(QWidget* widget) { widget->installEventFilter(this); }

ControlWidget* ControlSurface::Find(int id) const
{
    for (const auto& w : m_widgets)
        if (w->Alive() && w->Model().Id() == id)
            return w.get();
    return nullptr;
}

QWidget* ControlSurface::WidgetOf(int id) const
{
    ControlWidget* w = Find(id);
    return w ? w->Widget() : nullptr;
}

ControlWidget* ControlSurface::Owning(QWidget* widget) const
{
    for (; widget && widget != m_container; widget = widget->parentWidget())
        for (const auto& w : m_widgets)
            if (w->Widget() == widget)
                return w->Alive() ? w.get() : nullptr;
    return nullptr;
}

namespace {
// One direction of ControlSurface::GrowToFit, along x (across) or y (down): `lack`
// says what each control lacks, and `beside` whether one control stands in the way
// of another's growth (after it along the axis, on the same rows or columns).
struct Axis {
    int (*start)(const QRect&);
    int (*end)(const QRect&);
    bool (*overlap)(const QRect&, const QRect&);
};
constexpr Axis kAcross{[](const QRect& r) { return r.left(); }, [](const QRect& r) { return r.right(); },
                       [](const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }};
constexpr Axis kDown{[](const QRect& r) { return r.top(); }, [](const QRect& r) { return r.bottom(); },
                     [](const QRect& a, const QRect& b) { return a.left() <= b.right() && b.left() <= a.right(); }};

// Fills `shift` and `grow` along one axis; returns how far the controls now reach.
int Grow(const std::vector<std::unique_ptr<ControlWidget>>& widgets, const std::vector<QRect>& place,
         const Axis& axis, int (ControlWidget::*lackOf)() const, std::vector<int>& shift, std::vector<int>& grow)
{
    const std::size_t n = widgets.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!widgets[i]->Alive() || !widgets[i]->Model().IsVisible())
            continue;
        const int lack = (widgets[i].get()->*lackOf)();
        if (lack <= 0)
            continue;
        grow[i] += lack;
        for (std::size_t j = 0; j < n; ++j)
            if (j != i && axis.start(place[j]) > axis.end(place[i]) && axis.overlap(place[i], place[j]))
                shift[j] += lack;
    }
    // A group box keeps what it holds inside it, with its own margin.
    for (std::size_t g = 0; g < n; ++g) {
        if (!widgets[g]->Alive() || widgets[g]->Model().Kind() != res::ControlKind::GroupBox)
            continue;
        int inner = -1, moved = 0;
        for (std::size_t c = 0; c < n; ++c)
            if (c != g && place[g].contains(place[c])) {
                inner = std::max(inner, axis.end(place[c]));
                moved = std::max(moved, axis.end(place[c]) + shift[c] + grow[c]);
            }
        const int need = moved + (axis.end(place[g]) - inner) - (axis.end(place[g]) + shift[g] + grow[g]);
        if (inner >= 0 && need > 0)
            grow[g] += need;
    }
    int reach = 0;
    for (std::size_t i = 0; i < n; ++i)
        reach = std::max(reach, axis.end(place[i]) + 1 + shift[i] + grow[i]);
    return reach;
}
}  // namespace

QSize ControlSurface::GrowToFit(QSize size)
{
    const std::size_t n = m_widgets.size();
    std::vector<QRect> place(n);
    int right = 0, bottom = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Where the control stands now (a combo box by its closed height, not its
        // template's open list).
        m_widgets[i]->SetFit({}, {});
        place[i] = m_widgets[i]->Widget()->geometry();
        right = std::max(right, place[i].right() + 1);
        bottom = std::max(bottom, place[i].bottom() + 1);
    }
    std::vector<int> shiftX(n, 0), growX(n, 0), shiftY(n, 0), growY(n, 0);
    const int reachX = Grow(m_widgets, place, kAcross, &ControlWidget::WidthLack, shiftX, growX);
    const int reachY = Grow(m_widgets, place, kDown, &ControlWidget::HeightLack, shiftY, growY);
    for (std::size_t i = 0; i < n; ++i)
        m_widgets[i]->SetFit(QPoint(shiftX[i], shiftY[i]), QSize(growX[i], growY[i]));
    return QSize(std::max(0, reachX + std::max(0, size.width() - right) - size.width()),
                 std::max(0, reachY + std::max(0, size.height() - bottom) - size.height()));
}

void ControlSurface::ShowModelFocus()
{
    if (!Alive())
        return;
    if (Control* focus = m_window.GetFocusedControl())
        if (ControlWidget* w = Find(focus->Id()))
            w->Sync(platform::ui::Change::Focus);
}

void ControlSurface::FocusChanged(QWidget* now)
{
    if (!Alive() || !now)
        return;
    ControlWidget* w = Owning(now);
    if (!w || ControlWidget::AnySyncing() || w->Model().HasFocus())
        return;
    // A click (or Qt) gave the widget the focus: the model moves its focus, the old
    // control's kill-focus running first.
    const int id = w->Model().Id();
    m_window.SetFocus(id);
}

unsigned ControlSurface::ModelKey(int qtKey)
{
    namespace key = res::key;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<unsigned>('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<unsigned>('0' + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return key::F1 + static_cast<unsigned>(qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return key::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::Return;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Space: return key::Space;
    case Qt::Key_PageUp: return key::PageUp;
    case Qt::Key_PageDown: return key::PageDown;
    case Qt::Key_End: return key::End;
    case Qt::Key_Home: return key::Home;
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Down: return key::Down;
    case Qt::Key_Insert: return key::Insert;
    case Qt::Key_Delete: return key::Delete;
    default: return 0;
    }
}

std::uint8_t ControlSurface::ModelModifiers(Qt::KeyboardModifiers modifiers)
{
    std::uint8_t m = res::mod::None;
    if (modifiers & Qt::ShiftModifier)
        m |= res::mod::Shift;
    if (modifiers & Qt::ControlModifier)
        m |= res::mod::Ctrl;
    if (modifiers & Qt::AltModifier)
        m |= res::mod::Alt;
    return m;
}

bool ControlSurface::FilterMousePress(QObject* watched, QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        return false;
    // A press a child left goes on to its parent as the same event: the window's
    // filter sees it once.
    if (event == m_lastPress && event->timestamp() == m_lastPressTime)
        return false;
    ControlWidget* w = Owning(qobject_cast<QWidget*>(watched));
    if (!w)
        return false;
    m_lastPress = event;
    m_lastPressTime = event->timestamp();
    return m_window.PressMouseButton(w->Model().Id(), platform::ui::WM_RBUTTONDOWN);
}

bool ControlSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && Alive())
        return FilterMousePress(watched, static_cast<QMouseEvent*>(event)) || QObject::eventFilter(watched, event);
    if (event->type() != QEvent::KeyPress || !Alive())
        return QObject::eventFilter(watched, event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int qtKey = keyEvent->key();
    const unsigned key = ModelKey(qtKey);
    std::uint8_t modifiers = ModelModifiers(keyEvent->modifiers() & ~Qt::KeypadModifier);
    if (qtKey == Qt::Key_Backtab)
        modifiers |= res::mod::Shift;
    const bool dialogKey = key == res::key::Tab || key == res::key::Return || key == res::key::Escape;
    const bool commandKey = (modifiers & (res::mod::Ctrl | res::mod::Alt)) != 0 ||
                            (key >= res::key::F1 && key <= res::key::F12);
    if (key == 0 || (!dialogKey && !commandKey))
        return QObject::eventFilter(watched, event);
    // A multi-line edit that keeps Enter types a line break.
    if (key == res::key::Return && modifiers == res::mod::None) {
        ControlWidget* w = Owning(qobject_cast<QWidget*>(watched));
        if (w && w->Model().HasStyle(res::cs::Multiline) && w->Model().HasStyle(res::cs::WantReturn))
            return QObject::eventFilter(watched, event);
    }
    if (m_window.PressKey(key, modifiers))
        return true;
    // Keys the model leaves (a menu's Alt+letter, Escape with no Cancel) go on to Qt,
    // except Tab, which only ever moves the model's focus.
    return key == res::key::Tab;
}

}  // namespace velmora::qt
