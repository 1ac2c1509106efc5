#include "platform/qt/control_widget.h"

#include <QApplication>

#include "platform/ui/window.h"

namespace velmora::qt {

using platform::ui::Change;

QString ToQt(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string FromQt(const QString& text) { return text.toStdString(); }

QString WithoutMnemonic(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

ControlWidget::ControlWidget(platform::ui::Control& control, QWidget* widget, const DialogUnits& units)
    : m_control(&control), m_life(control.LifeToken()), m_widget(widget), m_units(units)
{
    m_widget->setObjectName(QStringLiteral("control_%1").arg(control.Id()));
    m_token = control.Subscribe([this](platform::ui::Control&, Change what) { Sync(what); });
}

ControlWidget::~ControlWidget()
{
    if (Alive())
        m_control->Unsubscribe(m_token);
}

QRect ControlWidget::TemplateGeometry() const
{
    const platform::ui::Rect& r = m_control->Position();
    return m_units.Rect(r.x, r.y, r.cx, r.cy);
}

QRect ControlWidget::PixelGeometry() const
{
    return TemplateGeometry().translated(m_fitShift).adjusted(0, 0, m_fitGrow.width(), m_fitGrow.height());
}

void ControlWidget::SetFit(QPoint shift, QSize grow)
{
    if (shift == m_fitShift && grow == m_fitGrow)
        return;
    m_fitShift = shift;
    m_fitGrow = grow;
    Sync(Change::Geometry);
}

void ControlWidget::Sync(Change what)
{
    if (!m_widget || !Alive())
        return;
    SyncGuard guard(*this);
    switch (what) {
    case Change::Enabled:
        if (!m_control->IsEnabled())
            ParkFocus();
        m_widget->setEnabled(m_control->IsEnabled());
        break;
    case Change::Visible:
        // A widget without a window is hidden by Qt until its window is shown, so
        // setVisible is only called for a real change.
        if (m_widget->isVisibleTo(m_widget->parentWidget()) != m_control->IsVisible()) {
            if (!m_control->IsVisible())
                ParkFocus();
            m_widget->setVisible(m_control->IsVisible());
        }
        break;
    case Change::Geometry:
        m_widget->setGeometry(PixelGeometry());
        break;
    case Change::Focus:
        if (m_control->HasFocus()) {
            QWidget* focus = FocusWidget();
            if (focus && !focus->hasFocus())
                focus->setFocus(Qt::OtherFocusReason);
        }
        break;
    case Change::Text:
        SyncText();
        SyncContent(what);
        break;
    default:
        SyncContent(what);
        break;
    }
}

void ControlWidget::ParkFocus()
{
    // The model has taken the focus from the control (no control has it now); Qt
    // would hand it to the next widget of its chain. It goes to the window around the
    // control instead, where no control's widget holds it.
    QWidget* focus = QApplication::focusWidget();
    QWidget* parent = m_widget->parentWidget();
    if (parent && focus && (focus == m_widget || m_widget->isAncestorOf(focus)))
        parent->setFocus(Qt::OtherFocusReason);
}

void ControlWidget::SyncAll()
{
    for (Change what : {Change::Geometry, Change::Style, Change::Items, Change::Selection, Change::Check,
                        Change::Value, Change::Content, Change::Text, Change::Enabled, Change::Visible,
                        Change::Focus})
        Sync(what);
}

void ControlWidget::SetAccessibleLabel(const QString& label)
{
    if (m_widget)
        m_widget->setAccessibleName(WithoutMnemonic(label));
}

}  // namespace velmora::qt
