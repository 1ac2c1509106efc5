// The status bar's lock panes on a real X server (run under Xvfb): each lock key
// pressed with xdotool shows its pane's text at once, and pressing it again blanks it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>

#include <cstdlib>
#include <string>

#include "platform/qt/frame_widget.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/host.h"

namespace {

using namespace platform::ui;

// Runs a command against the test's X server; true when it succeeded.
bool Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

class LockKeysTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_x11";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QApplication(argc, argv);
    }

    LockKeysTest()
    {
        FocusManager::Reset();
        previous = SetHost(&host);
        frame.GetStatusBar().SetIndicators({ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL});
        frame.SetGeometry({0, 0, 640, 480});
        frame.ShowWindow(FrameWindow::ShowState::Normal);
    }
    ~LockKeysTest() override
    {
        frame.CloseBox();
        SetHost(previous);
        FocusManager::Reset();
    }

    // The texts the three lock panes show.
    std::string Panes() const
    {
        std::string shown;
        for (int i = 1; i <= 3; ++i) {
            auto* pane = host.Frame()->statusBar()->findChild<QLabel*>(QStringLiteral("pane_%1").arg(i));
            shown += (i > 1 ? "|" : "") + (pane ? pane->text().toStdString() : std::string("?"));
        }
        return shown;
    }
    // Waits (at most five seconds) until the panes show `expected`; the key events
    // of the X server arrive through Qt's event loop.
    bool Shows(const std::string& expected) const
    {
        QElapsedTimer clock;
        clock.start();
        while (Panes() != expected && clock.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        return Panes() == expected;
    }

    velmora::qt::QtHost host;
    Host* previous = nullptr;
    FrameWindow frame;
};

TEST_F(LockKeysTest, EachLockKeyShowsItsPaneWhileItIsOn)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "this test needs an X server";
    ASSERT_NE(host.Frame(), nullptr);
    // The X server's keymap gives Scroll Lock no modifier of its own; desktops that
    // light its indicator map it to one, as this does.
    ASSERT_TRUE(Shell("xmodmap -e 'add mod3 = Scroll_Lock'"));
    EXPECT_TRUE(Shows("||")) << Panes();

    ASSERT_TRUE(Shell("xdotool key Caps_Lock"));
    EXPECT_TRUE(Shows("CAP||")) << Panes();
    EXPECT_EQ(host.LockKeys(), lock::Caps);
    ASSERT_TRUE(Shell("xdotool key Num_Lock"));
    EXPECT_TRUE(Shows("CAP|NUM|")) << Panes();
    ASSERT_TRUE(Shell("xdotool key Scroll_Lock"));
    EXPECT_TRUE(Shows("CAP|NUM|SCRL")) << Panes();
    EXPECT_EQ(host.LockKeys(), lock::Caps | lock::Num | lock::Scroll);

    ASSERT_TRUE(Shell("xdotool key Caps_Lock"));
    EXPECT_TRUE(Shows("|NUM|SCRL")) << Panes();
    ASSERT_TRUE(Shell("xdotool key Num_Lock Scroll_Lock"));
    EXPECT_TRUE(Shows("||")) << Panes();
    EXPECT_EQ(host.LockKeys(), 0u);
}

}  // namespace
