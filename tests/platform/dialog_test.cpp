// Dialogs: modal run through the host, end codes, keys, the close box, data
// exchange and the notification table.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/edit.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/message_box.h"
#include "res/accelerator_table.h"
#include "tests/platform/ui_test_dialogs.h"
#include "tests/support/scripted_host.h"

namespace {

using namespace platform::ui;
using testsupport::ScriptedHost;
using uitest::kTestDialog;
using uitest::RecordingDialog;
using Log = std::vector<std::string>;

TEST(Dialog, ModalRunInitialisesFocusesFirstTabStopAndReturnsEndCode)
{
    ScriptedHost host;
    RecordingDialog dlg;
    dlg.RecordAll();
    host.ExpectDialog(kTestDialog).Then([](Dialog& d) {
        EXPECT_TRUE(d.IsVisible());
        EXPECT_EQ(d.Caption(), "Test");
        EXPECT_EQ(d.GetFocusedControl(), &d.GetEdit(100));
        d.EndDialog(42);
    });
    EXPECT_EQ(dlg.DoModal(), 42);
    EXPECT_EQ(dlg.initCalls, 1);
    EXPECT_EQ(dlg.log, (Log{"100:setfocus"}));  // leaving the finished dialog sends nothing
    EXPECT_FALSE(dlg.IsVisible());
}

TEST(Dialog, RunAgainStartsWithFreshControls)
{
    ScriptedHost host;
    RecordingDialog dlg;
    host.ExpectDialog(kTestDialog).Then([](Dialog& d) {
        d.GetCombo(101).AddString("left over");
        d.TypeText(100, "typed");
        d.PressEnter();
    });
    host.ExpectDialog(kTestDialog).Then([](Dialog& d) {
        EXPECT_EQ(d.GetCombo(101).GetCount(), 0);
        EXPECT_EQ(d.GetEdit(100).Text(), "");
        d.PressEscape();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetEdit(100).Text(), "typed");  // readable after the run
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.initCalls, 2);
}

class FocusingDialog : public Dialog {
public:
    explicit FocusingDialog(bool result) : Dialog(kTestDialog), m_result(result) {}

protected:
    bool OnInitDialog() override
    {
        Dialog::OnInitDialog();
        GetCombo(102).SetFocus();
        return m_result;
    }

private:
    bool m_result;
};

TEST(Dialog, InitialFocusFollowsWhatOnInitDialogReturns)
{
    ScriptedHost host;
    for (bool platformFocus : {true, false}) {
        FocusingDialog dlg(platformFocus);
        host.ExpectDialog(kTestDialog).Then([platformFocus](Dialog& d) {
            EXPECT_EQ(d.GetFocusedControl(), platformFocus ? static_cast<Control*>(&d.GetEdit(100))
                                                           : static_cast<Control*>(&d.GetCombo(102)));
            d.PressEscape();
        });
        dlg.DoModal();
    }
}

TEST(Dialog, TemplateFollowsRunningLanguage)
{
    ScriptedHost host;
    res::SetLanguage(res::Language::Chinese);
    RecordingDialog dlg;
    dlg.CreateControls();
    res::SetLanguage(res::Language::English);
    EXPECT_EQ(dlg.Caption(), "测试");
    EXPECT_EQ(dlg.Controls().size(), 13u);
    EXPECT_FALSE(dlg.GetEdit(114).IsVisible());
    EXPECT_FALSE(dlg.GetButton(115).IsEnabled());
    EXPECT_THROW(dlg.GetCombo(100), std::out_of_range);
}

struct KeyCase {
    const char* name;
    std::function<void(Dialog&)> act;
    int result;
    bool killFocusBeforeEnd;
};

class DialogKeys : public ::testing::TestWithParam<KeyCase> {};

// Enter presses the default button without moving the focus (so no kill-focus);
// Escape and the close box cancel; a click on OK moves the focus first.
TEST_P(DialogKeys, EndTheDialog)
{
    ScriptedHost host;
    RecordingDialog dlg;
    dlg.RecordAll();
    host.ExpectDialog(kTestDialog).Then([&](Dialog& d) {
        d.TypeText(100, "5");
        dlg.log.clear();
        GetParam().act(d);
    });
    EXPECT_EQ(dlg.DoModal(), GetParam().result);
    const bool killed = !dlg.log.empty() && dlg.log.front() == "100:killfocus";
    EXPECT_EQ(killed, GetParam().killFocusBeforeEnd);
}

INSTANTIATE_TEST_SUITE_P(
    All, DialogKeys,
    ::testing::Values(KeyCase{"Enter", [](Dialog& d) { d.PressEnter(); }, IDOK, false},
                      KeyCase{"Escape", [](Dialog& d) { d.PressEscape(); }, IDCANCEL, false},
                      KeyCase{"CloseBox", [](Dialog& d) { d.CloseBox(); }, IDCANCEL, false},
                      KeyCase{"ClickOk", [](Dialog& d) { d.Click(IDOK); }, IDOK, true},
                      KeyCase{"ClickCancel", [](Dialog& d) { d.Click(IDCANCEL); }, IDCANCEL, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Dialog, EnterOnFocusedPushButtonPressesThatButton)
{
    ScriptedHost host;
    RecordingDialog dlg;
    dlg.RecordAll();
    host.ExpectDialog(kTestDialog).Then([&](Dialog& d) {
        d.SetFocus(103);
        d.PressEnter();
        EXPECT_FALSE(d.IsEnded());
        d.PressEscape();
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.log.back(), "103:clicked");
}

TEST(Dialog, EnterBeepsWhenDefaultButtonIsDisabled)
{
    ScriptedHost host;
    RecordingDialog dlg;
    host.ExpectDialog(kTestDialog).Then([](Dialog& d) {
        d.GetButton(IDOK).Enable(false);
        d.PressEnter();
        EXPECT_FALSE(d.IsEnded());
        d.SetDefID(103);
        EXPECT_TRUE(d.GetButton(103).IsDefault());
        EXPECT_FALSE(d.GetButton(IDOK).IsDefault());
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(host.BeepCount(), 1);
}

class OverridingDialog : public Dialog {
public:
    OverridingDialog() : Dialog(kTestDialog)
    {
        MapNotify(IDOK, BN_CLICKED, &OverridingDialog::OnMyOk);
        MapCommand(103, &OverridingDialog::OnApplyCommand);
    }
    int okCalls = 0, applyCalls = 0, cancelCalls = 0;

protected:
    void OnCancel() override
    {
        ++cancelCalls;
        Dialog::OnCancel();
    }

private:
    void OnMyOk() { ++okCalls; }
    void OnApplyCommand() { ++applyCalls; }
};

TEST(Dialog, NotificationTableReplacesPlatformEntriesAndFallsBackToCommands)
{
    ScriptedHost host;
    OverridingDialog dlg;
    host.ExpectDialog(kTestDialog).Then([](Dialog& d) {
        d.Click(IDOK);      // mapped to OnMyOk: the dialog stays open
        d.PressEnter();     // the same entry
        d.Click(103);       // no notification entry: the command handler
        d.PressEscape();    // the virtual OnCancel
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.okCalls, 2);
    EXPECT_EQ(dlg.applyCalls, 1);
    EXPECT_EQ(dlg.cancelCalls, 1);
}

TEST(Dialog, FocusGoesBackToCallerControlAfterModalDialog)
{
    ScriptedHost host;
    RecordingDialog outer;
    outer.CreateControls();
    outer.RecordAll();
    outer.SetFocus(100);
    outer.log.clear();

    RecordingDialog inner;
    host.ExpectDialog(kTestDialog).Then([](Dialog& d) { d.PressEnter(); });
    EXPECT_EQ(inner.DoModal(), IDOK);
    EXPECT_EQ(outer.log, (Log{"100:killfocus", "100:setfocus"}));
    EXPECT_TRUE(outer.GetEdit(100).HasFocus());
}

TEST(Dialog, RadioGroupAndCheckBoxFollowClicks)
{
    ScriptedHost host;
    RecordingDialog dlg;
    dlg.CreateControls();
    dlg.RecordAll();
    dlg.Click(110);
    dlg.Click(112);
    dlg.Click(113);
    EXPECT_EQ(dlg.GetButton(110).GetCheck(), 0);
    EXPECT_EQ(dlg.GetButton(112).GetCheck(), 1);
    EXPECT_EQ(dlg.GetButton(113).GetCheck(), 1);  // another group: untouched by radios
    dlg.Click(113);
    EXPECT_EQ(dlg.GetButton(113).GetCheck(), 0);
    EXPECT_EQ(dlg.log, (Log{"110:clicked", "112:clicked", "113:clicked", "113:clicked"}));
}

TEST(Dialog, TabMovesAlongVisibleEnabledTabStops)
{
    ScriptedHost host;
    RecordingDialog dlg;
    dlg.CreateControls();
    dlg.SetFocus(113);
    dlg.PressKey(res::key::Tab);  // 114 is hidden, 115 disabled: round to the first
    EXPECT_TRUE(dlg.GetEdit(100).HasFocus());
    dlg.PressKey(res::key::Tab, res::mod::Shift);
    EXPECT_TRUE(dlg.GetButton(113).HasFocus());
}

class ExchangeDialog : public Dialog {
public:
    ExchangeDialog() : Dialog(kTestDialog) {}
    std::string text = "abc";
    int index = 1;
    int radio = 2;
    int check = 1;
    std::string typed = "Beta";
    Edit* edit = nullptr;

protected:
    bool OnInitDialog() override
    {
        GetCombo(101).AddString("x");
        GetCombo(101).AddString("y");
        GetCombo(102).AddString("Alpha");
        GetCombo(102).AddString("beta");
        return Dialog::OnInitDialog();
    }
    void DoDataExchange(DataExchange& dx) override
    {
        DDX_Control(dx, 100, edit);
        DDX_Text(dx, 100, text);
        DDX_CBIndex(dx, 101, index);
        DDX_CBString(dx, 102, typed);
        DDX_Radio(dx, 110, radio);
        DDX_Check(dx, 113, check);
    }
};

TEST(Dialog, DataExchangeWritesMembersAtInitAndReadsThemOnOk)
{
    ScriptedHost host;
    ExchangeDialog dlg;
    host.ExpectDialog(kTestDialog).Then([](Dialog& d) {
        EXPECT_EQ(d.GetEdit(100).Text(), "abc");
        EXPECT_EQ(d.GetCombo(101).GetCurSel(), 1);
        EXPECT_EQ(d.GetCombo(102).GetCurSel(), 1);  // "Beta" found without case
        EXPECT_EQ(d.GetButton(112).GetCheck(), 1);
        d.TypeText(100, "typed");
        d.ChooseComboItem(101, 0);
        d.TypeText(102, "free text");
        d.Click(111);
        d.Click(113);
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.edit, &dlg.GetEdit(100));
    EXPECT_EQ(dlg.text, "typed");
    EXPECT_EQ(dlg.index, 0);
    EXPECT_EQ(dlg.typed, "free text");
    EXPECT_EQ(dlg.radio, 1);
    EXPECT_EQ(dlg.check, 0);
}

TEST(Dialog, ModelessDialogIsShownByHostAndLetsFocusGoQuietly)
{
    ScriptedHost host;
    RecordingDialog dlg;
    dlg.RecordAll();
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.initCalls, 1);
    EXPECT_TRUE(dlg.IsVisible());
    EXPECT_TRUE(dlg.GetEdit(100).HasFocus());
    ASSERT_EQ(host.Events().size(), 1u);
    EXPECT_EQ(host.Events()[0].kind, ScriptedHost::Event::Kind::Modeless);
    dlg.DestroyWindow();
    EXPECT_FALSE(dlg.IsVisible());
    EXPECT_EQ(FocusManager::Current(), nullptr);
    EXPECT_EQ(dlg.log, (Log{"100:setfocus"}));
}

class TimerDialog : public Dialog {
public:
    TimerDialog() : Dialog(kTestDialog) {}
    std::vector<unsigned> fired;

protected:
    void OnTimer(unsigned id) override
    {
        fired.push_back(id);
        if (fired.size() == 3)
            KillTimer(1);
    }
};

TEST(Dialog, TimersFireOnHostsClockUntilKilled)
{
    ScriptedHost host;
    TimerDialog dlg;
    dlg.CreateControls();
    dlg.SetTimer(1, 100);
    dlg.SetTimer(2, 250);
    host.AdvanceTime(99);
    EXPECT_TRUE(dlg.fired.empty());
    host.AdvanceTime(201);  // t=300: 1@100, 1@200, 2@250 (then 1 is killed)
    EXPECT_EQ(dlg.fired, (std::vector<unsigned>{1, 1, 2}));
    EXPECT_FALSE(host.HasTimer(dlg, 1));
    host.FireTimers();
    EXPECT_EQ(dlg.fired.back(), 2u);
    EXPECT_EQ(dlg.fired.size(), 4u);
}

}  // namespace
