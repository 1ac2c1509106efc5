#include "platform/qt/message_box.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/qt/control_widget.h"
#include "platform/ui/message_box.h"
#include "res/string_table.h"

namespace velmora::qt {

using namespace platform::ui;

namespace {
QString ButtonText(int answer)
{
    const bool chinese = res::CurrentLanguage() == res::Language::Chinese;
    switch (answer) {
    case IDOK: return chinese ? QStringLiteral("确定") : QStringLiteral("OK");
    case IDCANCEL: return chinese ? QStringLiteral("取消") : QStringLiteral("Cancel");
    case IDYES: return chinese ? QStringLiteral("是(&Y)") : QStringLiteral("&Yes");
    case IDNO: return chinese ? QStringLiteral("否(&N)") : QStringLiteral("&No");
    case IDABORT: return chinese ? QStringLiteral("中止(&A)") : QStringLiteral("&Abort");
    case IDRETRY: return chinese ? QStringLiteral("重试(&R)") : QStringLiteral("&Retry");
    case IDIGNORE: return chinese ? QStringLiteral("忽略(&I)") : QStringLiteral("&Ignore");
    default: return QString::number(answer);
    }
}

QMessageBox::ButtonRole ButtonRole(int answer)
{
    switch (answer) {
    case IDOK: return QMessageBox::AcceptRole;
    case IDCANCEL: return QMessageBox::RejectRole;
    case IDYES: return QMessageBox::YesRole;
    case IDNO: return QMessageBox::NoRole;
    default: return QMessageBox::ActionRole;
    }
}
}  // namespace

std::vector<MessageBoxButton> MessageBoxButtons(const MessageBoxRequest& request)
{
    std::vector<MessageBoxButton> buttons;
    for (int answer : request.Answers())
        buttons.push_back({answer, ButtonText(answer), ButtonRole(answer)});
    return buttons;
}

QMessageBox::Icon MessageBoxIcon(unsigned type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int MessageBoxEscapeAnswer(const MessageBoxRequest& request)
{
    std::vector<int> answers = request.Answers();
    for (int answer : answers)
        if (answer == IDCANCEL)
            return IDCANCEL;
    if (answers.size() == 1 && answers[0] == IDOK)
        return IDOK;
    return 0;
}

namespace {
// A box without a Cancel answer cannot be dismissed: Escape and the close box do
// nothing there (Qt would take No or the only button for Escape).
class AnswerBox : public QMessageBox {
public:
    AnswerBox(QWidget* parent, bool dismissable) : QMessageBox(parent), m_dismissable(dismissable) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && !m_dismissable) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (!m_dismissable) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool m_dismissable;
};
}  // namespace

MessageBox::MessageBox(const MessageBoxRequest& request, QWidget* parent)
    : m_box(std::make_unique<AnswerBox>(parent, MessageBoxEscapeAnswer(request) != 0))
{
    m_box->setWindowTitle(ToQt(request.caption.empty() ? AppTitle() : request.caption));
    m_box->setText(ToQt(request.text));
    m_box->setTextFormat(Qt::PlainText);
    m_box->setIcon(MessageBoxIcon(request.type));
    std::vector<MessageBoxButton> buttons = MessageBoxButtons(request);
    const int defaultIndex = request.DefaultButton() < static_cast<int>(buttons.size()) ? request.DefaultButton() : 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* button = m_box->addButton(buttons[i].text, buttons[i].role);
        button->setAccessibleName(WithoutMnemonic(buttons[i].text));
        m_answers.emplace_back(button, buttons[i].answer);
        if (static_cast<int>(i) == defaultIndex)
            m_box->setDefaultButton(button);
    }
    m_escapeAnswer = MessageBoxEscapeAnswer(request);
    for (auto& [button, answer] : m_answers)
        if (answer == m_escapeAnswer)
            m_box->setEscapeButton(button);
    // Screen readers read the message as the box's description.
    m_box->setAccessibleName(m_box->windowTitle());
    m_box->setAccessibleDescription(m_box->text());
}

int MessageBox::AnswerOf(QAbstractButton* button) const
{
    for (const auto& [b, answer] : m_answers)
        if (b == button)
            return answer;
    return m_escapeAnswer;
}

int MessageBox::Exec()
{
    m_box->exec();
    return AnswerOf(m_box->clickedButton());
}

}  // namespace velmora::qt
