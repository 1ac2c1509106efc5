#include "platform/qt/button_widget.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace velmora::qt {

using platform::ui::Change;
using res::ControlKind;

namespace {
QAbstractButton* MakeButton(const platform::ui::Button& button, QWidget* parent)
{
    switch (button.Kind()) {
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(parent);
        box->setTristate(false);
        return box;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(parent);
        // The model unchecks the other buttons of the group itself.
        radio->setAutoExclusive(false);
        return radio;
    }
    default: {
        auto* push = new QPushButton(parent);
        // Enter is the dialog's (it presses the model's default button).
        push->setAutoDefault(false);
        return push;
    }
    }
}
}  // namespace

ButtonWidget::ButtonWidget(platform::ui::Button& button, QWidget* parent, const DialogUnits& units)
    : ControlWidget(button, MakeButton(button, parent), units), m_button(button),
      m_qt(static_cast<QAbstractButton*>(Widget()))
{
    // The check state is the model's: the widget's own toggle is undone by the
    // mirror after the click has reached the model.
    QObject::connect(m_qt, &QAbstractButton::clicked, m_qt, [this] { Input([this] { m_button.PersonClick(); }); });
}

void ButtonWidget::SyncContent(Change what)
{
    switch (what) {
    case Change::Text:
        m_qt->setText(ToQt(m_button.Text()));
        break;
    case Change::Check:
        if (auto* box = qobject_cast<QCheckBox*>(m_qt)) {
            if (m_button.GetCheck() == 2)
                box->setTristate(true);
            box->setCheckState(m_button.GetCheck() == 2   ? Qt::PartiallyChecked
                               : m_button.GetCheck() == 1 ? Qt::Checked
                                                          : Qt::Unchecked);
        } else if (m_qt->isCheckable()) {
            m_qt->setChecked(m_button.GetCheck() != 0);
        }
        break;
    case Change::Style:
        if (auto* push = qobject_cast<QPushButton*>(m_qt))
            push->setDefault(m_button.IsDefault());
        break;
    default:
        break;
    }
}

GroupBoxWidget::GroupBoxWidget(platform::ui::Control& control, QWidget* parent, const DialogUnits& units)
    : ControlWidget(control, new QGroupBox(parent), units), m_box(static_cast<QGroupBox*>(Widget()))
{
    m_box->setFocusPolicy(Qt::NoFocus);
}

void GroupBoxWidget::SyncContent(Change what)
{
    if (what == Change::Text)
        m_box->setTitle(ToQt(Model().Text()));
}

}  // namespace velmora::qt
