#include "platform/qt/button_widget.h"

#include <algorithm>
#include <functional>

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/ui/window.h"

namespace velmora::qt {

using platform::ui::Change;
using res::ControlKind;

namespace {
// The radio button an arrow key moves to: the next (or previous) visible, enabled
// radio button of the same group, the group running from a control with the group
// style to the next one, wrapping around inside it; nullptr when there is none.
platform::ui::Button* NeighbourInGroup(platform::ui::Button& from, bool forward)
{
    const auto& controls = from.Owner().Controls();
    std::size_t index = 0;
    while (index < controls.size() && controls[index].get() != &from)
        ++index;
    if (index == controls.size())
        return nullptr;
    std::size_t first = index;
    while (first > 0 && !controls[first]->HasStyle(res::cs::Group))
        --first;
    std::size_t end = index + 1;
    while (end < controls.size() && !controls[end]->HasStyle(res::cs::Group))
        ++end;
    const std::size_t size = end - first;
    for (std::size_t step = 1; step < size; ++step) {
        std::size_t i = first + (index - first + (forward ? step : size - step)) % size;
        auto* radio = dynamic_cast<platform::ui::Button*>(controls[i].get());
        if (radio && radio->Kind() == ControlKind::RadioButton && radio->IsVisible() && radio->IsEnabled())
            return radio;
    }
    return nullptr;
}

// Arrow keys move among the radio buttons of a group, choosing the one they reach,
// as the desktop's dialogs do.
class RadioButton : public QRadioButton {
public:
    RadioButton(std::function<void(bool)> move, QWidget* parent) : QRadioButton(parent), m_move(std::move(move)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right: m_move(true); return;
        case Qt::Key_Up:
        case Qt::Key_Left: m_move(false); return;
        default: QRadioButton::keyPressEvent(event);
        }
    }

private:
    std::function<void(bool)> m_move;
};

QAbstractButton* MakeButton(platform::ui::Button& button, QWidget* parent)
{
    switch (button.Kind()) {
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(parent);
        box->setTristate(false);
        return box;
    }
    case ControlKind::RadioButton: {
        auto* radio = new RadioButton(
            [&button](bool forward) {
                if (platform::ui::Button* next = NeighbourInGroup(button, forward))
                    next->PersonClick();
            },
            parent);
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

int ButtonWidget::WidthLack() const
{
    if (!m_qt->icon().isNull())
        return 0;
    // Room for the text it has and for those it is given later.
    int lack = TextLack(m_button.Text());
    for (const std::string& later : m_button.TextsToFit())
        lack = std::max(lack, TextLack(later));
    return lack;
}

int ButtonWidget::TextLack(const std::string& modelText) const
{
    const QString text = ToQt(modelText);
    if (WithoutMnemonic(text).isEmpty())
        return 0;
    const QSize place = ControlWidget::PixelGeometry().size();
    QStyleOptionButton option;
    option.initFrom(m_qt);
    option.rect = QRect(QPoint(0, 0), place);
    option.text = text;
    const QFontMetrics metrics = m_qt->fontMetrics();
    const int line = metrics.horizontalAdvance(WithoutMnemonic(text));
    QStyle* style = m_qt->style();
    if (auto* push = qobject_cast<QPushButton*>(m_qt)) {
        // The text with the margins and the frame the style puts around a push button's
        // text (a text as wide as the button's inside touches the frame, which cuts its
        // first and last letters). They are measured on a text wider than any button,
        // so that a style's least width for a button with a short text (Fusion's
        // 80 pixels) does not widen a button whose template gives it less.
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        constexpr int kProbe = 1000;
        const int frame =
            style->sizeFromContents(QStyle::CT_PushButton, &option, QSize(kProbe, metrics.height()), push).width() -
            kProbe;
        return std::max(0, line + frame - place.width());
    }
    const QRect room = style->subElementRect(qobject_cast<QCheckBox*>(m_qt) ? QStyle::SE_CheckBoxContents
                                                                            : QStyle::SE_RadioButtonContents,
                                             &option, m_qt);
    return std::max(0, line - room.width());
}

}  // namespace velmora::qt
