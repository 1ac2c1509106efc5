// The Qt host's services: window timers by QTimer, killed also from their own tick,
// and gone with their window; file dialogs with each filter shown once, in the
// program's language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QStatusBar>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/qt_host.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/window.h"
#include "res/string_table.h"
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

TEST(NameFilterTest, AFilterNameWithItsOwnPatternsIsShownOnce)
{
    using velmora::qt::NameFilter;
    const struct {
        const char* name;
        const char* patterns;
        const char* shown;
    } cases[] = {
        {"Config File(*.chg)", "*.chg", "Config File(*.chg)"},
        {"Config File(*.chg)", " *.chg", "Config File(*.chg)"},  // the save prompt's blank
        {"Excel File(*.xlsx)", "*.xlsx", "Excel File(*.xlsx)"},
        {"Text files", "*.txt;*.log", "Text files (*.txt *.log)"},
        {"Log (*.txt)", "*.log", "Log (*.txt) (*.log)"},  // other patterns: Qt takes the last ones
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameFilter(c.name, c.patterns), QString::fromUtf8(c.shown)) << c.name;
}

// The file dialog as File > Open shows it: its filter reads once, and under the
// Chinese interface Qt's own texts are Chinese.
TEST_F(QtHostTest, FileDialogShowsItsFilterOnceInEitherLanguage)
{
    for (res::Language language : {res::Language::English, res::Language::Chinese}) {
        res::SetLanguage(language);
        FileDialogRequest request;
        request.filter = "Config File(*.chg)|*.chg||";
        request.defaultExt = "chg";
        QStringList filters;
        QString cancel;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            for (int i = 0; i < types->count(); ++i)
                filters << types->itemText(i);
            if (auto* box = dialog->findChild<QDialogButtonBox*>())
                cancel = box->button(QDialogButtonBox::Cancel)->text();
            dialog->reject();
        });
        EXPECT_FALSE(host.FileDialog(request).has_value());
        EXPECT_EQ(filters, QStringList{QStringLiteral("Config File(*.chg)")});
        EXPECT_EQ(cancel, language == res::Language::Chinese ? QStringLiteral("取消") : QStringLiteral("Cancel"));
    }
    res::SetLanguage(res::Language::English);
}

// Without an X server (here the offscreen platform; Wayland likewise) the lock keys
// cannot be read: no key counts as on and the lock panes stay blank.
TEST_F(QtHostTest, LockPanesStayBlankWhereTheKeysCannotBeRead)
{
    FrameWindow frame;
    frame.GetStatusBar().SetIndicators({ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL});
    frame.ShowWindow(FrameWindow::ShowState::Normal);
    ASSERT_NE(host.Frame(), nullptr);
    frame.Idle();
    EXPECT_EQ(host.LockKeys(), 0u);
    for (int i = 1; i <= 3; ++i) {
        auto* pane = host.Frame()->statusBar()->findChild<QLabel*>(QStringLiteral("pane_%1").arg(i));
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->text(), QString());
        EXPECT_GT(pane->minimumWidth(), pane->fontMetrics().horizontalAdvance(QStringLiteral("NUM")));
    }
    frame.CloseBox();
}

}  // namespace
