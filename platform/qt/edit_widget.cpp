#include "platform/qt/edit_widget.h"

#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace velmora::qt {

using platform::ui::Change;

namespace {
QWidget* MakeEdit(const platform::ui::Edit& edit, QWidget* parent)
{
    if (edit.HasStyle(res::cs::Multiline))
        return new QPlainTextEdit(parent);
    return new QLineEdit(parent);
}

void SetLineText(QLineEdit* line, const QString& text)
{
    if (line->text() == text)
        return;
    int cursor = line->cursorPosition();
    bool focused = line->hasFocus();
    line->setText(text);
    if (focused)
        line->setCursorPosition(std::min<int>(cursor, static_cast<int>(text.size())));
}
}  // namespace

EditWidget::EditWidget(platform::ui::Edit& edit, QWidget* parent, const DialogUnits& units)
    : ControlWidget(edit, MakeEdit(edit, parent), units), m_edit(edit)
{
    if (edit.HasStyle(res::cs::Multiline)) {
        m_multi = static_cast<QPlainTextEdit*>(Widget());
        m_multi->setTabChangesFocus(true);
        m_multi->setLineWrapMode(edit.HasStyle(res::cs::AutoHScroll) ? QPlainTextEdit::NoWrap
                                                                     : QPlainTextEdit::WidgetWidth);
        QObject::connect(m_multi, &QPlainTextEdit::textChanged, m_multi, [this] {
            if (!Syncing())
                Input([this] { m_edit.PersonType(FromQt(m_multi->toPlainText())); });
        });
    } else {
        m_line = static_cast<QLineEdit*>(Widget());
        if (edit.HasStyle(res::cs::Password))
            m_line->setEchoMode(QLineEdit::Password);
        if (edit.HasStyle(res::cs::Number))
            m_line->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_line));
        QObject::connect(m_line, &QLineEdit::textEdited, m_line,
                         [this](const QString& text) { Input([this, text] { m_edit.PersonType(FromQt(text)); }); });
    }
}

void EditWidget::SyncContent(Change what)
{
    switch (what) {
    case Change::Text:
        if (m_line) {
            SetLineText(m_line, ToQt(m_edit.Text()));
        } else if (m_multi->toPlainText() != ToQt(m_edit.Text())) {
            QScrollBar* bar = m_multi->verticalScrollBar();
            bool atEnd = bar->value() == bar->maximum();
            m_multi->setPlainText(ToQt(m_edit.Text()));
            if (atEnd)
                bar->setValue(bar->maximum());
        }
        break;
    case Change::Style:
        if (m_line) {
            m_line->setReadOnly(m_edit.IsReadOnly());
            // Setting the length sets the text again, which forgets what Ctrl+Z undoes.
            const int limit = m_edit.GetLimitText() > 0 ? m_edit.GetLimitText() : 32767;
            if (m_line->maxLength() != limit)
                m_line->setMaxLength(limit);
        } else {
            m_multi->setReadOnly(m_edit.IsReadOnly());
        }
        break;
    case Change::Selection:
        if (m_line) {
            int length = static_cast<int>(m_line->text().size());
            int start = std::clamp(m_edit.SelStart(), 0, length);
            int end = m_edit.SelEnd() < 0 ? length : std::clamp(m_edit.SelEnd(), 0, length);
            if (start != end)
                m_line->setSelection(start, end - start);
            else
                m_line->setCursorPosition(start);
        } else {
            QTextCursor cursor = m_multi->textCursor();
            int length = static_cast<int>(m_multi->toPlainText().size());
            int start = m_edit.SelStart() < 0 ? length : std::clamp(m_edit.SelStart(), 0, length);
            int end = m_edit.SelEnd() < 0 ? length : std::clamp(m_edit.SelEnd(), 0, length);
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            m_multi->setTextCursor(cursor);
            m_multi->ensureCursorVisible();
        }
        break;
    default:
        break;
    }
}

std::string IpAddressWidget::Normalised(const QString& typed)
{
    QStringList parts = typed.split(QLatin1Char('.'));
    std::string out;
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            out += '.';
        QString field = i < parts.size() ? parts[i].trimmed() : QString();
        bool ok = false;
        int value = field.toInt(&ok);
        if (ok && value >= 0)
            out += std::to_string(std::min(value, 255));
    }
    return out;
}

IpAddressWidget::IpAddressWidget(platform::ui::IpAddress& address, QWidget* parent, const DialogUnits& units)
    : ControlWidget(address, new QLineEdit(parent), units), m_address(address), m_line(static_cast<QLineEdit*>(Widget()))
{
    m_line->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}(\\.[0-9]{0,3}){0,3}")), m_line));
    QObject::connect(m_line, &QLineEdit::textEdited, m_line,
                     [this](const QString& text) { Input([this, text] { m_address.PersonType(FromQt(text)); }); });
}

void IpAddressWidget::SyncContent(Change what)
{
    if (what != Change::Text && what != Change::Value)
        return;
    // While the person types, "192.168." stays as typed; it means what the model holds.
    if (Normalised(m_line->text()) == m_address.Text())
        return;
    SetLineText(m_line, ToQt(m_address.Text()));
}

}  // namespace velmora::qt
