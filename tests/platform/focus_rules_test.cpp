// The order of focus notifications that stored values depend on.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/message_box.h"
#include "tests/platform/ui_test_dialogs.h"
#include "tests/support/scripted_host.h"

namespace {

using namespace platform::ui;
using testsupport::ScriptedHost;
using uitest::RecordingDialog;
using Log = std::vector<std::string>;

class FocusRules : public ::testing::Test {
protected:
    FocusRules()
    {
        dlg.CreateControls();
        dlg.RecordAll();
        dlg.GetCombo(101).AddString("zero");
        dlg.GetCombo(101).AddString("one");
    }
    ScriptedHost host;
    RecordingDialog dlg;
};

// Rule 1: the old control's kill-focus runs to its end before the click handler,
// even when the kill-focus handler itself opens a message box.
TEST_F(FocusRules, KillFocusOfOldControlEndsBeforeClickHandler)
{
    dlg.MapNotify(100, EN_KILLFOCUS, [&](const Notification& n) {
        dlg.Record(n);
        AfxMessageBox("Value refused");
        dlg.log.push_back("100:killfocus-end");
    });
    host.ExpectMessageBox("Value refused").Answer(IDOK);
    ASSERT_TRUE(dlg.SetFocus(100));
    ASSERT_TRUE(dlg.TypeText(100, "12"));
    dlg.log.clear();

    ASSERT_TRUE(dlg.Click(103));
    EXPECT_EQ(dlg.log, (Log{"100:killfocus", "100:killfocus-end", "103:clicked"}));
    EXPECT_FALSE(dlg.GetEdit(100).HasFocus());
}

TEST_F(FocusRules, KillFocusRunsBeforeComboSelectionHandler)
{
    dlg.SetFocus(100);
    dlg.log.clear();
    ASSERT_TRUE(dlg.ChooseComboItem(101, 1));
    EXPECT_EQ(dlg.log, (Log{"100:killfocus", "101:setfocus", "101:selchange"}));
    EXPECT_TRUE(dlg.GetCombo(101).HasFocus());
    EXPECT_EQ(dlg.GetCombo(101).Text(), "one");
}

// Rule 2: a message box takes the focus; the kill-focus runs nested inside the
// caller before the box shows, and the focus comes back afterwards.
TEST_F(FocusRules, MessageBoxTakesFocusNestedInCaller)
{
    dlg.SetFocus(101);
    dlg.MapNotify(101, CBN_SELCHANGE, [&](const Notification& n) {
        dlg.Record(n);
        const int answer = dlg.MessageBox("Change the protocol?", {}, MB_OKCANCEL);
        dlg.log.push_back("answer " + std::to_string(answer));
    });
    host.ExpectMessageBox("Change the protocol?").Answer(IDOK).While([&] { dlg.log.push_back("box open"); });
    dlg.log.clear();

    dlg.ChooseComboItem(101, 0);
    EXPECT_EQ(dlg.log, (Log{"101:selchange", "101:killfocus", "box open", "101:setfocus", "answer 1"}));
    EXPECT_TRUE(dlg.GetCombo(101).HasFocus());
}

TEST_F(FocusRules, FocusDoesNotReturnToControlHiddenWhileBoxWasOpen)
{
    dlg.SetFocus(101);
    dlg.MapNotify(101, CBN_KILLFOCUS, [&](const Notification& n) {
        dlg.Record(n);
        dlg.GetCombo(101).Show(false);
    });
    host.ExpectMessageBox("Question");
    dlg.log.clear();

    AfxMessageBox("Question", MB_OKCANCEL);
    EXPECT_EQ(dlg.log, (Log{"101:killfocus"}));
    EXPECT_EQ(FocusManager::Current(), nullptr);
}

// Rule 3: hiding the focused control inside a handler defers its kill-focus until
// that handler has returned.
TEST_F(FocusRules, ControlHiddenByHandlerGetsKillFocusAfterHandlerReturns)
{
    dlg.MapNotify(101, CBN_SELCHANGE, [&](const Notification& n) {
        dlg.Record(n);
        dlg.GetCombo(101).Show(false);
        dlg.log.push_back("stored");
    });
    dlg.ChooseComboItem(101, 1);
    EXPECT_EQ(dlg.log, (Log{"101:setfocus", "101:selchange", "stored", "101:killfocus"}));
    EXPECT_FALSE(dlg.GetCombo(101).HasFocus());
}

TEST_F(FocusRules, ControlHiddenOutsideHandlersGetsKillFocusAtOnce)
{
    dlg.SetFocus(100);
    dlg.log.clear();
    dlg.GetEdit(100).Show(false);
    EXPECT_EQ(dlg.log, (Log{"100:killfocus"}));
    EXPECT_EQ(FocusManager::Current(), nullptr);
}

TEST_F(FocusRules, NestedHandlerDefersOnlyUntilItsOwnEnd)
{
    // The click handler of 103 hides the focused edit from inside a nested
    // notification; the kill-focus comes when that inner handler returns.
    dlg.MapNotify(103, BN_CLICKED, [&](const Notification&) {
        dlg.log.push_back("outer begin");
        dlg.GetEdit(114).Show(true);
        dlg.GetEdit(114).SetFocus();
        dlg.GetEdit(114).SetText("x");  // EN_CHANGE: the inner handler
        dlg.log.push_back("outer end");
    });
    dlg.MapNotify(114, EN_CHANGE, [&](const Notification& n) {
        dlg.Record(n);
        dlg.GetEdit(114).Show(false);
        dlg.log.push_back("inner end");
    });
    dlg.log.clear();
    dlg.Click(103);
    EXPECT_EQ(dlg.log, (Log{"outer begin", "114:setfocus", "114:change", "inner end", "114:killfocus", "outer end"}));
}

// Rule 4: entries filled or selected by code raise nothing; a person's choice does.
TEST_F(FocusRules, ComboReportsOnlyPersonsChoice)
{
    ComboBox& combo = dlg.GetCombo(101);
    dlg.log.clear();
    combo.ResetContent();
    combo.AddString("a");
    combo.AddString("b");
    combo.SetCurSel(1);
    combo.SetText("a");
    EXPECT_TRUE(dlg.log.empty());
    EXPECT_EQ(combo.GetCurSel(), 0);

    dlg.ChooseComboItem(101, 1);
    EXPECT_EQ(dlg.log, (Log{"101:setfocus", "101:selchange"}));
}

TEST_F(FocusRules, KillFocusHandlerThatMovesFocusKeepsItThere)
{
    dlg.SetFocus(100);
    dlg.MapNotify(100, EN_KILLFOCUS, [&](const Notification& n) {
        dlg.Record(n);
        dlg.GetEdit(100).SetFocus();  // refuses to let go, as a validator may
    });
    dlg.log.clear();
    dlg.Click(103);
    EXPECT_TRUE(dlg.GetEdit(100).HasFocus());
    EXPECT_FALSE(dlg.GetButton(103).HasFocus());
    // The click itself still reaches its handler.
    EXPECT_EQ(dlg.log.back(), "103:clicked");
}

TEST_F(FocusRules, DisabledOrHiddenControlsTakeNoInput)
{
    dlg.log.clear();
    EXPECT_FALSE(dlg.Click(115));
    EXPECT_FALSE(dlg.TypeText(114, "x"));
    EXPECT_FALSE(dlg.ChooseComboItem(101, 7));
    EXPECT_FALSE(dlg.Click(9999));
    EXPECT_TRUE(dlg.log.empty());
    EXPECT_EQ(FocusManager::Current(), nullptr);
}

TEST_F(FocusRules, DestroyedControlSendsNothingAfterwards)
{
    {
        RecordingDialog other;
        other.CreateControls();
        other.GetEdit(100).SetFocus();
        EXPECT_NE(FocusManager::Current(), nullptr);
    }
    EXPECT_EQ(FocusManager::Current(), nullptr);
    EXPECT_TRUE(dlg.SetFocus(100));
}

}  // namespace
