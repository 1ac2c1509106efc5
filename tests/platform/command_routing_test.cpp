// Commands: routing view, main window, application; update handlers; menus,
// toolbar, accelerators, context menus and the close request.
#include <gtest/gtest.h>

#include "platform/ui/command_route.h"
#include "platform/ui/form_view.h"
#include "platform/ui/frame_window.h"
#include "res/accelerator_table.h"
#include "res/menu_template.h"
#include "res/string_table.h"
#include "res/toolbar_template.h"
#include "tests/platform/ui_test_dialogs.h"
#include "tests/support/scripted_host.h"

namespace {

using namespace platform::ui;
using testsupport::ScriptedHost;
using Item = res::MenuItem;

constexpr unsigned kFrameId = 60100;
constexpr unsigned kContextMenu = 60101;
constexpr unsigned kViewOnly = 32800, kShared = 32801, kFrameOnly = 32802, kAppOnly = 32803, kNobody = 32804;

const res::MenuRegistration kMenu{{kFrameId, res::Language::English,
                                   {Item::Popup("&File", {Item::Command("&Shared\tCtrl+S", kShared),
                                                          Item::Separator(),
                                                          Item::Command("E&xit", ID_APP_EXIT)}),
                                    Item::Popup("&Tool", {Item::Command("&View", kViewOnly),
                                                          Item::Command("&Frame", kFrameOnly),
                                                          Item::Popup("&More", {Item::Command("&App", kAppOnly),
                                                                                Item::Command("&None", kNobody)})})}}};
const res::MenuRegistration kPopup{{kContextMenu, res::Language::English,
                                    {Item::Popup("Tree", {Item::Command("Add", kViewOnly),
                                                          Item::Command("Nothing", kNobody)})}}};
const res::ToolbarRegistration kToolbar{{kFrameId, 16, 15, {{kShared, "save"}, {0, ""}, {kFrameOnly, "frame"}}}};
const res::AcceleratorRegistration kAccel{{kFrameId,
                                           {{'S', res::mod::Ctrl, kShared},
                                            {res::key::F5, res::mod::None, kNobody},
                                            {'C', res::mod::Ctrl, kShared},
                                            {'V', res::mod::Ctrl, kShared},
                                            {'X', res::mod::Ctrl, kShared},
                                            {'Z', res::mod::Ctrl, kShared},
                                            {res::key::Insert, res::mod::Shift, kShared}}}};

std::vector<std::string> g_log;

class TestView : public FormView {
public:
    TestView() : FormView(0)
    {
        MapCommand(kViewOnly, &TestView::OnViewOnly);
        MapCommand(kShared, &TestView::OnShared);
        MapUpdate(kShared, &TestView::OnUpdateShared);
    }
    bool sharedEnabled = true;

private:
    void OnViewOnly() { g_log.push_back("view:viewonly"); }
    void OnShared() { g_log.push_back("view:shared"); }
    void OnUpdateShared(CommandState& s)
    {
        s.Enable(sharedEnabled);
        s.SetCheck(true);
    }
};

class TestFrame : public FrameWindow {
public:
    TestFrame()
    {
        MapCommand(kShared, &TestFrame::OnShared);
        MapCommand(kFrameOnly, &TestFrame::OnFrameOnly);
    }
    bool allowClose = false;
    int closeAsked = 0;

protected:
    bool OnClose() override
    {
        ++closeAsked;
        return allowClose;
    }

private:
    void OnShared() { g_log.push_back("frame:shared"); }
    void OnFrameOnly() { g_log.push_back("frame:frameonly"); }
};

class TestApp : public CommandTarget {
public:
    TestApp()
    {
        MapCommand(kAppOnly, [](unsigned) { g_log.push_back("app:apponly"); });
        MapCommand(kFrameOnly, [](unsigned) { g_log.push_back("app:frameonly"); });
        SetApplicationTarget(this);
    }
    ~TestApp() override { SetApplicationTarget(nullptr); }
};

class Commands : public ::testing::Test {
protected:
    Commands()
    {
        g_log.clear();
        frame.LoadFrame(kFrameId);
        view.Create(frame);
    }
    ScriptedHost host;
    TestApp app;
    TestFrame frame;
    TestView view;
};

TEST_F(Commands, RoutedViewFirstThenFrameThenApplication)
{
    EXPECT_TRUE(frame.RouteCommand(kShared));
    EXPECT_TRUE(frame.RouteCommand(kFrameOnly));
    EXPECT_TRUE(frame.RouteCommand(kAppOnly));
    EXPECT_FALSE(frame.RouteCommand(kNobody));
    EXPECT_EQ(g_log, (std::vector<std::string>{"view:shared", "frame:frameonly", "app:apponly"}));
}

TEST_F(Commands, DocumentIsAskedAfterViewAndBeforeFrame)
{
    class Doc : public CommandTarget {
    public:
        Doc()
        {
            MapCommand(kShared, [](unsigned) { g_log.push_back("doc:shared"); });
            MapCommand(kFrameOnly, [](unsigned) { g_log.push_back("doc:frameonly"); });
        }
    } doc;
    frame.SetDocumentTarget(&doc);
    frame.RouteCommand(kShared);
    frame.RouteCommand(kFrameOnly);
    frame.SetDocumentTarget(nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"view:shared", "doc:frameonly"}));
}

TEST_F(Commands, MenuStatesComeFromUpdateHandlersWhenPopupOpens)
{
    view.sharedEnabled = false;
    ASSERT_TRUE(frame.OpenMenu(0));
    const MenuEntry* shared = frame.GetMenu().FindCommand(kShared);
    EXPECT_FALSE(shared->enabled);
    EXPECT_TRUE(shared->checked);
    ASSERT_TRUE(frame.OpenMenu(1));  // nested popups too; no handler: greyed
    EXPECT_TRUE(frame.GetMenu().FindCommand(kAppOnly)->enabled);
    EXPECT_FALSE(frame.GetMenu().FindCommand(kNobody)->enabled);
    EXPECT_FALSE(frame.OpenMenu(7));
    EXPECT_EQ(frame.GetMenu().Entries()[0].entries[0].text, "&Shared\tCtrl+S");
}

TEST_F(Commands, DisabledCommandIsNotRoutedFromMenuToolbarOrAccelerator)
{
    view.sharedEnabled = false;
    EXPECT_FALSE(frame.ChooseMenuCommand(kShared));
    EXPECT_FALSE(frame.ClickToolbarButton(kShared));
    EXPECT_TRUE(frame.PressKey('S', res::mod::Ctrl));  // the key is used up all the same
    EXPECT_TRUE(g_log.empty());

    view.sharedEnabled = true;
    EXPECT_TRUE(frame.ChooseMenuCommand(kShared));
    EXPECT_TRUE(frame.ClickToolbarButton(kShared));
    EXPECT_TRUE(view.PressKey('S', res::mod::Ctrl));  // from the view up to the frame
    EXPECT_EQ(g_log, (std::vector<std::string>(3, "view:shared")));
    EXPECT_FALSE(frame.ChooseMenuCommand(99999));  // not in the menu
}

TEST_F(Commands, IdleUpdatesToolbarButtons)
{
    const auto& buttons = frame.GetToolbar().Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(buttons[1].IsSeparator());
    int notified = 0;
    frame.GetToolbar().Subscribe([&](Toolbar&) { ++notified; });
    view.sharedEnabled = false;
    frame.Idle();
    EXPECT_FALSE(frame.GetToolbar().Find(kShared)->enabled);
    EXPECT_TRUE(frame.GetToolbar().Find(kShared)->checked);
    frame.Idle();  // nothing changed: no notification
    EXPECT_EQ(notified, 1);
}

TEST_F(Commands, WithoutViewFrameAndApplicationStillAnswer)
{
    frame.SetActiveView(nullptr);
    EXPECT_TRUE(frame.RouteCommand(kShared));
    EXPECT_FALSE(frame.RouteCommand(kViewOnly));
    EXPECT_FALSE(frame.QueryCommand(kViewOnly).enabled);
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame:shared"}));
}

TEST_F(Commands, ContextMenuChoiceIsRoutedAndDisabledChoiceIsNot)
{
    host.ExpectPopupMenu().Inspect([](const MenuEntry& popup) {
        ASSERT_EQ(popup.entries.size(), 2u);
        EXPECT_TRUE(popup.entries[0].enabled);
        EXPECT_FALSE(popup.entries[1].enabled);
    }).Choose(kViewOnly);
    host.ExpectPopupMenu().Choose(kNobody);
    host.ExpectPopupMenu().Choose(0);
    EXPECT_EQ(frame.TrackPopupMenu(kContextMenu, 0, {10, 20}), kViewOnly);
    EXPECT_EQ(frame.TrackPopupMenu(kContextMenu, 0, {10, 20}), 0u);
    EXPECT_EQ(frame.TrackPopupMenu(kContextMenu, 0, {10, 20}), 0u);
    EXPECT_EQ(g_log, (std::vector<std::string>{"view:viewonly"}));
}

TEST_F(Commands, CloseRequestAsksFrameAndExitCommandDoesTheSame)
{
    frame.ShowWindow(FrameWindow::ShowState::Normal);
    frame.CloseBox();
    EXPECT_FALSE(frame.IsClosed());
    frame.allowClose = true;
    EXPECT_TRUE(frame.ChooseMenuCommand(ID_APP_EXIT));
    EXPECT_EQ(frame.closeAsked, 2);
    EXPECT_TRUE(frame.IsClosed());
    EXPECT_TRUE(host.FrameWasClosed());
    frame.CloseBox();  // closed already: not asked again
    EXPECT_EQ(frame.closeAsked, 2);
}

TEST_F(Commands, StatusBarPanesReportChanges)
{
    StatusBar& bar = frame.GetStatusBar();
    int notified = 0;
    bar.Subscribe([&](StatusBar&) { ++notified; });
    bar.SetIndicators({ID_SEPARATOR, 59137});
    ASSERT_EQ(bar.Panes().size(), 2u);
    EXPECT_TRUE(bar.SetPaneText(0, "Downloading"));
    EXPECT_TRUE(bar.SetPaneText(0, "Downloading"));  // unchanged: no notification
    EXPECT_FALSE(bar.SetPaneText(5, "x"));
    EXPECT_EQ(bar.GetPaneText(0), "Downloading");
    EXPECT_EQ(bar.GetPaneText(5), "");
    EXPECT_EQ(notified, 2);
}

TEST(MenuTemplate, LabelAcceleratorAndMnemonic)
{
    const Item item = Item::Command("Save &As && Close\tCtrl+Shift+S", 1);
    EXPECT_EQ(item.Label(), "Save &As && Close");
    EXPECT_EQ(item.AcceleratorText(), "Ctrl+Shift+S");
    EXPECT_EQ(item.Mnemonic(), 'A');
    EXPECT_EQ(Item::Command("a && b", 2).Mnemonic(), 0);
}

// The main window's clipboard and undo keys reach a focused text field (the grid's
// in-place edit, a dialog's edit, an editable combo box) instead of the accelerator;
// on any other control, and for other keys, the accelerator runs as before.
TEST_F(Commands, TextFieldWithTheFocusKeepsItsClipboardAndUndoKeys)
{
    uitest::RecordingDialog dialog;
    dialog.SetParent(&view);
    dialog.Create();
    struct Case {
        int focus;
        unsigned key;
        std::uint8_t modifiers;
        bool accelerator;
    };
    const Case cases[] = {
        {100, 'C', res::mod::Ctrl, false},  {100, 'V', res::mod::Ctrl, false},
        {100, 'X', res::mod::Ctrl, false},  {100, 'Z', res::mod::Ctrl, false},
        {100, res::key::Insert, res::mod::Shift, false},
        {102, 'V', res::mod::Ctrl, false},  // the edit field of an editable combo box
        {100, 'S', res::mod::Ctrl, true},   // not a text key: the accelerator
        {101, 'C', res::mod::Ctrl, true},   // a drop-down list has no text to copy
        {103, 'V', res::mod::Ctrl, true},   // a button
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.focus << " key " << c.key);
        g_log.clear();
        ASSERT_TRUE(dialog.SetFocus(c.focus));
        EXPECT_EQ(dialog.PressKey(c.key, c.modifiers), c.accelerator);
        EXPECT_EQ(g_log, c.accelerator ? std::vector<std::string>{"view:shared"} : std::vector<std::string>{});
    }
    dialog.DestroyWindow();
}

// Hovering a command shows its prompt in the message pane; the program's own
// commands have none (their string is "\nTooltip") and leave the pane empty, not
// "Ready"; the idle prompt comes back when the menu closes.
TEST_F(Commands, HoveredCommandShowsItsPromptEvenAnEmptyOne)
{
    StatusBar& bar = frame.GetStatusBar();
    bar.SetIndicators({ID_SEPARATOR, ID_INDICATOR_CAPS});
    const std::string ready = bar.GetPaneText(0);
    ASSERT_EQ(ready, "Ready");
    frame.ShowCommandPrompt(ID_FILE_NEW);
    EXPECT_EQ(bar.GetPaneText(0), "New document");
    frame.ShowCommandPrompt(32771);  // "\nAdd Node"
    EXPECT_EQ(bar.GetPaneText(0), "");
    EXPECT_EQ(bar.GetPaneText(1), res::LoadString(ID_INDICATOR_CAPS));
    frame.ShowIdlePrompt();
    EXPECT_EQ(bar.GetPaneText(0), ready);
}

}  // namespace
