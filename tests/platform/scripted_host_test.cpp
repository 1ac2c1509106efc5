// The test host fails a test on anything unexpected and on leftovers.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/ui/message_box.h"
#include "tests/platform/ui_test_dialogs.h"
#include "tests/support/scripted_host.h"

namespace {

using namespace platform::ui;
using testsupport::ScriptedHost;
using uitest::kTestDialog;

TEST(ScriptedHost, RecordsWhatWasShownAndAnswersInOrder)
{
    ScriptedHost host;
    host.ExpectMessageBox("First").Answer(IDNO).Buttons(MB_YESNO).Icon(MB_ICONQUESTION).Caption("Velmora");
    host.ExpectDialog(kTestDialog).Then([](Dialog& d) {
        EXPECT_EQ(AfxMessageBox("Nested", MB_OKCANCEL | MB_DEFBUTTON2), IDOK);
        d.Click(IDOK);
    });
    host.ExpectMessageBox("Nested").DefaultButton(1);
    host.ExpectSaveFile().Filter("Config File(*.chg)|*.chg||").DefaultExt("chg").Answer("/tmp/a.chg");
    host.ExpectOpenFile().Cancel();

    EXPECT_EQ(AfxMessageBox("First", MB_YESNO), IDNO);
    uitest::RecordingDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    FileDialogRequest save;
    save.open = false;
    save.filter = "Config File(*.chg)|*.chg||";
    save.defaultExt = "chg";
    EXPECT_EQ(GetHost().FileDialog(save), "/tmp/a.chg");
    EXPECT_EQ(GetHost().FileDialog(FileDialogRequest{}), std::nullopt);

    ASSERT_EQ(host.MessageBoxes().size(), 2u);
    EXPECT_EQ(host.MessageBoxes()[1].Icon(), MB_ICONEXCLAMATION);  // the framework's default
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"First", "Nested"}));
    EXPECT_EQ(host.PendingExpectations(), 0u);
}

TEST(ScriptedHost, UnexpectedMessageBoxFailsAndIsCancelled)
{
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedHost host;
            answer = AfxMessageBox("Surprise", MB_YESNO);
        },
        "unexpected message box \"Surprise\"");
    EXPECT_EQ(answer, IDNO);  // no Cancel button: the last one
}

TEST(ScriptedHost, WrongTextFails)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedHost host;
            host.ExpectMessageBox("To re create a project?");
            AfxMessageBox("To recreate a project?", MB_OKCANCEL);
        },
        "message box text");
}

TEST(ScriptedHost, LeftoverExpectationFails)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedHost host;
            host.ExpectDialog(161);
        },
        "expected dialog 161 was never shown");
}

TEST(ScriptedHost, DialogLeftOpenFailsAndIsCancelled)
{
    int result = 0;
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedHost host;
            host.ExpectDialog(kTestDialog).Then([](Dialog&) {});
            uitest::RecordingDialog dlg;
            result = dlg.DoModal();
        },
        "left open");
    EXPECT_EQ(result, IDCANCEL);
}

TEST(ScriptedHost, AnswerWithoutSuchButtonFails)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedHost host;
            host.ExpectMessageBox("Saved").Answer(IDYES);
            AfxMessageBox("Saved");
        },
        "has no such button");
}

TEST(ScriptedHost, OutOfOrderFails)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedHost host;
            host.ExpectDialog(kTestDialog).EndWith(IDOK);
            AfxMessageBox("After");
            uitest::RecordingDialog dlg;
            EXPECT_EQ(dlg.DoModal(), IDOK);
        },
        "the script expects dialog");
}

}  // namespace
