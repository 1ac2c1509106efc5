#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/main_frame.h"
#include "app/save_changes_dialog.h"
#include "app/velmora_doc.h"
#include "platform/sys/opener.h"
#include "platform/ui/ui_constants.h"
#include "project/runtime_state.h"
#include "res/menu_182.h"
#include "res/string_table.h"
#include "tests/support/scripted_host.h"

namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
using app::CMainFrame;

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRuntimeState();
        folder = fs::temp_directory_path() /
                 ("velmora-frame-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        host.VerifyAllUsed();
        res::SetLanguage(res::Language::English);
        ResetRuntimeState();
        fs::remove_all(folder);
    }
    // The window as the start-up makes it.
    void Make()
    {
        ASSERT_TRUE(frame.Create());
        frame.SetDocument(&doc);
        frame.SetHelpFolder(folder.string());
        frame.ShowWindow(ui::FrameWindow::ShowState::Normal);
    }

    testsupport::ScriptedHost host;
    platform::RecordingOpener opener;
    platform::ScopedOpener scopedOpener{opener};
    fs::path folder;
    CVelmoraDoc doc;
    CMainFrame frame;
};

TEST_F(MainFrameTest, MadeWithItsSizeMenuToolbarAndStatusBar)
{
    Make();
    EXPECT_EQ(frame.Geometry().cx, 1034);
    EXPECT_EQ(frame.Geometry().cy, 778);
    EXPECT_EQ(frame.ResourceId(), 182u);
    ASSERT_EQ(frame.GetMenu().Entries().size(), 4u);
    EXPECT_EQ(frame.GetMenu().Entries()[0].text, "File(&F)");
    EXPECT_EQ(frame.GetMenu().Entries()[3].text, "Help(&H)");
    ASSERT_NE(frame.GetMenu().FindCommand(57600), nullptr);
    EXPECT_EQ(frame.GetMenu().FindCommand(57600)->text, "New(&N)\tCtrl+N");
    EXPECT_EQ(frame.GetToolbar().Buttons().size(), 14u);  // twelve buttons, two separators
    EXPECT_EQ(frame.GetToolbar().Buttons()[0].tooltip, "New");
    ASSERT_NE(frame.Accelerators(), nullptr);
    EXPECT_EQ(frame.Accelerators()->Lookup('S', res::mod::Ctrl), 57603u);
    ASSERT_EQ(frame.GetStatusBar().Panes().size(), 4u);  // the message pane, three locks
    EXPECT_EQ(frame.GetStatusBar().Panes()[0].id, ui::ID_SEPARATOR);
    EXPECT_EQ(frame.GetStatusBar().GetPaneText(0), "Ready");  // the idle prompt
    EXPECT_EQ(frame.GetStatusBar().Panes()[1].id, ui::ID_INDICATOR_CAPS);
    EXPECT_EQ(frame.GetStatusBar().Panes()[2].id, ui::ID_INDICATOR_NUM);
    EXPECT_EQ(frame.GetStatusBar().Panes()[3].id, ui::ID_INDICATOR_SCRL);
    EXPECT_EQ(frame.m_hIcon, "velmora");
    EXPECT_EQ(host.Frame(), &frame);
}

TEST_F(MainFrameTest, TheMenuIsInTheRunningLanguage)
{
    res::SetLanguage(res::Language::Chinese);
    Make();
    EXPECT_EQ(frame.GetMenu().Entries()[2].text, "工具(&T)");
    EXPECT_EQ(frame.GetMenu().FindCommand(res::cmd::ConflictDetection)->text, "冲突检测(&T)");
    EXPECT_EQ(frame.GetToolbar().Buttons()[0].tooltip, "新建");
    EXPECT_EQ(frame.GetStatusBar().GetPaneText(0), "就绪");
}

// Each lock pane shows its text while its key is on, and stays blank otherwise (also
// where the session cannot tell, which reports no key on).
TEST_F(MainFrameTest, LockPanesFollowTheKeysAtIdleTime)
{
    Make();
    const ui::StatusBar& bar = frame.GetStatusBar();
    auto shown = [&bar] {
        std::vector<std::string> texts;
        for (const ui::StatusPane& pane : bar.Panes())
            texts.push_back(pane.Shown());
        return texts;
    };
    frame.Idle();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Ready", "", "", ""}));
    host.SetLockKeys(ui::lock::Caps | ui::lock::Scroll);
    frame.Idle();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Ready", "CAP", "", "SCRL"}));
    host.SetLockKeys(ui::lock::Num);
    frame.UpdateKeyIndicators();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Ready", "", "NUM", ""}));
    EXPECT_EQ(bar.Panes()[1].text, "CAP");  // the text stays, so the pane keeps its width
}

TEST_F(MainFrameTest, HelpContextOpensTheHelpFileOfTheRunningLanguage)
{
    Make();
    std::ofstream(folder / "VQ-550_V11_EN.chm") << "help";
    opener.result = platform::OpenResult::NoViewer;  // nothing of ours is shown
    EXPECT_TRUE(frame.ChooseMenuCommand(res::cmd::HelpContents));
    EXPECT_EQ(opener.calls, std::vector<std::string>{(folder / "VQ-550_V11_EN.chm").string()});
    EXPECT_TRUE(host.Events().size() == 1);  // the frame only
}

TEST_F(MainFrameTest, HelpContextWithoutTheFileShowsNothing)
{
    Make();
    EXPECT_TRUE(frame.ChooseMenuCommand(res::cmd::HelpContents));
    EXPECT_TRUE(opener.calls.empty());
    EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(MainFrameTest, ClosingWithoutChangesAsksNothing)
{
    Make();
    frame.CloseBox();
    EXPECT_TRUE(frame.IsClosed());
    EXPECT_TRUE(host.FrameWasClosed());
}

TEST_F(MainFrameTest, ClosingWithChangesShowsTheSavePromptWhichDecides)
{
    Make();
    g_bModified = true;
    host.ExpectDialog(CDSave::IDD).Then([](ui::Dialog& d) { d.Click(ui::IDCANCEL); });
    frame.CloseBox();
    EXPECT_FALSE(frame.IsClosed());
    // File > Exit asks the same; NO closes without saving.
    host.ExpectDialog(CDSave::IDD).Then([](ui::Dialog& d) { d.Click(ui::IDOK); });
    EXPECT_TRUE(frame.ChooseMenuCommand(ui::ID_APP_EXIT));
    EXPECT_TRUE(frame.IsClosed());
    EXPECT_TRUE(host.FrameWasClosed());
}

TEST_F(MainFrameTest, CommandsWithoutAHandlerAreGreyed)
{
    // Until a target handles a command, its menu item and button are disabled; the
    // main window handles the Tool commands itself.
    Make();
    EXPECT_FALSE(frame.QueryCommand(res::cmd::EditUndo).enabled);
    EXPECT_TRUE(frame.QueryCommand(res::cmd::Download).enabled);
    EXPECT_TRUE(frame.QueryCommand(res::cmd::HelpContents).enabled);
    EXPECT_TRUE(frame.QueryCommand(ui::ID_APP_EXIT).enabled);
}

}  // namespace
