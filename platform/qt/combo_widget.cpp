#include "platform/qt/combo_widget.h"

#include <QAbstractItemView>
#include <QLineEdit>

#include "platform/qt/list_adapter.h"

namespace velmora::qt {

using platform::ui::Change;

// Opening the list asks the model first (its handler may fill the list).
class ComboWidget::Combo : public QComboBox {
public:
    Combo(ComboWidget& owner, QWidget* parent) : QComboBox(parent), m_owner(owner) {}

    void showPopup() override
    {
        if (!m_owner.Syncing())
            m_owner.Input([this] { m_owner.m_combo.PersonDropDown(); });
        if (m_owner.Alive() && m_owner.m_combo.IsEnabled())
            QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (!m_owner.Syncing() && m_owner.Alive() && m_owner.m_combo.GetDroppedState()) {
            ControlWidget::SyncGuard guard(m_owner);
            m_owner.m_combo.ShowDropDown(false);
        }
    }

private:
    ComboWidget& m_owner;
};

ComboWidget::ComboWidget(platform::ui::ComboBox& combo, QWidget* parent, const DialogUnits& units)
    : ControlWidget(combo, new Combo(*this, parent), units), m_combo(combo), m_qt(static_cast<QComboBox*>(Widget()))
{
    m_items = new ListAdapter({[&combo] { return combo.GetCount(); }, [&combo](int i) { return combo.GetLBText(i); }, {}},
                              m_qt);
    m_qt->setModel(m_items);
    m_qt->setEditable(combo.IsEditable());
    m_qt->setInsertPolicy(QComboBox::NoInsert);
    m_qt->setMaxVisibleItems(12);
    if (QLineEdit* edit = m_qt->lineEdit()) {
        // No completion of the typed text: the model decides what is selected.
        m_qt->setCompleter(nullptr);
        QObject::connect(edit, &QLineEdit::textEdited, m_qt,
                         [this](const QString& text) { Input([this, text] { m_combo.PersonType(FromQt(text)); }); });
    }
    // activated: a person's choice with the mouse or the keyboard, never one by code.
    QObject::connect(m_qt, &QComboBox::activated, m_qt,
                     [this](int index) { Input([this, index] { m_combo.PersonChoose(index); }); });
}

QRect ComboWidget::PixelGeometry() const
{
    QRect r = ControlWidget::PixelGeometry();
    r.setHeight(m_qt->sizeHint().height());
    return r;
}

void ComboWidget::SyncSelection()
{
    int selection = m_combo.GetCurSel();
    if (m_qt->currentIndex() != selection)
        m_qt->setCurrentIndex(selection);
    if (m_qt->isEditable() && m_qt->currentText() != ToQt(m_combo.Text())) {
        QLineEdit* edit = m_qt->lineEdit();
        int cursor = edit->cursorPosition();
        edit->setText(ToQt(m_combo.Text()));
        if (edit->hasFocus())
            edit->setCursorPosition(std::min<int>(cursor, static_cast<int>(edit->text().size())));
    }
}

void ComboWidget::SyncContent(Change what)
{
    switch (what) {
    case Change::Items:
        m_items->Reset();
        SyncSelection();
        break;
    case Change::Selection:
    case Change::Text:
        SyncSelection();
        break;
    case Change::Content:
        if (m_combo.GetDroppedState() && !m_qt->view()->isVisible())
            m_qt->showPopup();
        else if (!m_combo.GetDroppedState() && m_qt->view()->isVisible())
            m_qt->hidePopup();
        break;
    default:
        break;
    }
}

}  // namespace velmora::qt
