// The Qt host's services: window timers by QTimer, killed also from their own tick,
// and gone with their window.
#include <gtest/gtest.h>

#include <QTimer>

#include "platform/qt/qt_host.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/window.h"
#include "tests/qt/qt_test_support.h"

namespace {

using namespace platform::ui;

class TickingWindow : public Window {
public:
    int ticks = 0;
    int stopAfter = 0;

protected:
    void OnTimer(unsigned id) override
    {
        ++ticks;
        if (ticks == stopAfter)
            KillTimer(id);
    }
};

class QtHostTest : public ::testing::Test {
protected:
    QtHostTest()
    {
        velmora::qt::testing::EnsureApplication();
        FocusManager::Reset();
        previous = SetHost(&host);
    }
    ~QtHostTest() override { SetHost(previous); }

    // Lets due zero-interval timers tick, once per round.
    static void Rounds(int count)
    {
        for (int i = 0; i < count; ++i)
            QCoreApplication::processEvents();
    }

    velmora::qt::QtHost host;
    Host* previous = nullptr;
};

TEST_F(QtHostTest, ATimerTicksIntoTheWindowUntilItsOwnTickKillsIt)
{
    TickingWindow window;
    window.stopAfter = 2;
    window.SetTimer(1, 0);
    ASSERT_EQ(host.findChildren<QTimer*>().size(), 1);
    Rounds(5);
    EXPECT_EQ(window.ticks, 2);
    EXPECT_FALSE(window.HasTimer(1));
}

TEST_F(QtHostTest, TimersGoWithTheirWindow)
{
    int ticksBefore = 0;
    {
        TickingWindow window;
        window.SetTimer(1, 0);
        window.SetTimer(2, 0);
        Rounds(1);
        ticksBefore = window.ticks;
    }
    Rounds(3);  // the timers of the destroyed window must not tick into it
    EXPECT_GE(ticksBefore, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(host.findChildren<QTimer*>().isEmpty());
}

}  // namespace
