// Message boxes: buttons, texts, icon and default button of the request; Enter
// answers with the default button, Escape only where there is a Cancel answer.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/message_box.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/ui_constants.h"
#include "res/string_table.h"
#include "tests/qt/qt_test_support.h"

namespace {

using namespace platform::ui;
using velmora::qt::MessageBoxButtons;
using velmora::qt::MessageBoxEscapeAnswer;
using velmora::qt::MessageBoxIcon;

MessageBoxRequest Request(unsigned type, std::string text = "To re create a project?")
{
    MessageBoxRequest r;
    r.text = std::move(text);
    r.caption = "Velmora";
    r.type = type;
    return r;
}

TEST(MessageBoxMapping, ButtonsIconsAndEscapeFollowTheRequest)
{
    struct Case {
        unsigned type;
        std::vector<int> answers;
        QMessageBox::Icon icon;
        int escape;
    };
    for (const Case& c : {
             Case{MB_OK, {IDOK}, QMessageBox::NoIcon, IDOK},
             Case{MB_OKCANCEL | MB_ICONQUESTION, {IDOK, IDCANCEL}, QMessageBox::Question, IDCANCEL},
             Case{MB_YESNO | MB_ICONEXCLAMATION, {IDYES, IDNO}, QMessageBox::Warning, 0},
             Case{MB_YESNOCANCEL | MB_ICONHAND, {IDYES, IDNO, IDCANCEL}, QMessageBox::Critical, IDCANCEL},
             Case{MB_ABORTRETRYIGNORE | MB_ICONASTERISK, {IDABORT, IDRETRY, IDIGNORE}, QMessageBox::Information, 0},
             Case{MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, QMessageBox::NoIcon, IDCANCEL},
         }) {
        const MessageBoxRequest request = Request(c.type);
        std::vector<int> answers;
        for (const auto& b : MessageBoxButtons(request))
            answers.push_back(b.answer);
        EXPECT_EQ(answers, c.answers) << c.type;
        EXPECT_EQ(MessageBoxIcon(c.type), c.icon) << c.type;
        EXPECT_EQ(MessageBoxEscapeAnswer(request), c.escape) << c.type;
    }
}

TEST(MessageBoxMapping, ButtonTextsInTheRunningLanguage)
{
    res::SetLanguage(res::Language::Chinese);
    auto chinese = MessageBoxButtons(Request(MB_YESNO));
    res::SetLanguage(res::Language::English);
    auto english = MessageBoxButtons(Request(MB_YESNO));
    EXPECT_EQ(chinese[0].text, QStringLiteral("是(&Y)"));
    EXPECT_EQ(english[1].text, QStringLiteral("&No"));
}

class MessageBoxRun : public ::testing::Test {
protected:
    MessageBoxRun() { velmora::qt::testing::EnsureApplication(); }

    // Shows the box through the host; `keys` are typed into it once it is up.
    int Run(const MessageBoxRequest& request, std::vector<int> keys, QString* shownText = nullptr,
            QString* defaultText = nullptr)
    {
        QTimer::singleShot(0, [keys, shownText, defaultText] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            velmora::qt::testing::Activate(box);
            if (shownText)
                *shownText = box->text();
            if (defaultText && box->defaultButton())
                *defaultText = box->defaultButton()->text();
            for (int key : keys)
                velmora::qt::testing::Type(box, key);
        });
        return host.MessageBox(request);
    }

    velmora::qt::QtHost host;
};

TEST_F(MessageBoxRun, EnterAnswersWithTheDefaultButton)
{
    QString text, defaultText;
    EXPECT_EQ(Run(Request(MB_YESNOCANCEL | MB_DEFBUTTON2), {Qt::Key_Return}, &text, &defaultText), IDNO);
    EXPECT_EQ(text, QStringLiteral("To re create a project?"));
    EXPECT_EQ(defaultText, QStringLiteral("&No"));
    EXPECT_EQ(Run(Request(MB_OKCANCEL), {Qt::Key_Return}), IDOK);
}

TEST_F(MessageBoxRun, EscapeCancelsOnlyWhereThereIsACancelAnswer)
{
    EXPECT_EQ(Run(Request(MB_OKCANCEL | MB_DEFBUTTON1), {Qt::Key_Escape}), IDCANCEL);
    EXPECT_EQ(Run(Request(MB_OK), {Qt::Key_Escape}), IDOK);
    // A Yes/No box stays open on Escape; Enter then answers Yes.
    EXPECT_EQ(Run(Request(MB_YESNO), {Qt::Key_Escape, Qt::Key_Return}), IDYES);
}

}  // namespace
