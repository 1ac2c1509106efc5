// The first dialog of the program drawn by Qt and used with the keyboard alone:
// Enter takes the preselected KT-712, Down then Enter KT-713, Escape cancels; the
// Chinese template reads in Chinese.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/select_device_dialog.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/focus_manager.h"
#include "project/runtime_state.h"
#include "res/string_table.h"
#include "tests/qt/qt_test_support.h"

namespace {

using namespace platform::ui;
using velmora::qt::DialogWindow;

struct Shown {
    int result = 0;
    QString caption, combo, label, cancel;
};

class SelectDeviceTest : public ::testing::Test {
protected:
    SelectDeviceTest()
    {
        velmora::qt::testing::EnsureApplication();
        FocusManager::Reset();
        ResetRuntimeState();
        previous = SetHost(&host);
    }
    ~SelectDeviceTest() override
    {
        SetHost(previous);
        res::SetLanguage(res::Language::English);
        ResetRuntimeState();
        FocusManager::Reset();
    }

    Shown Choose(std::vector<int> keys)
    {
        Shown run;
        host.SetDialogShownHook([&run, keys](DialogWindow& window) {
            QTimer::singleShot(0, &window, [&run, &window, keys] {
                velmora::qt::testing::Activate(&window);
                run.caption = window.windowTitle();
                run.combo = window.findChild<QComboBox*>()->currentText();
                run.label = window.findChild<QLabel*>()->text();
                run.cancel = static_cast<QPushButton*>(window.Surface().WidgetOf(1032))->text();
                for (int key : keys)
                    velmora::qt::testing::Type(&window, key);
            });
        });
        app::CDDevice dialog;
        run.result = dialog.DoModal();
        return run;
    }

    velmora::qt::QtHost host;
    Host* previous = nullptr;
};

TEST_F(SelectDeviceTest, EnterTakesThePreselectedKt712)
{
    Shown run = Choose({Qt::Key_Return});
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(run.caption, QStringLiteral("Select Device"));
    EXPECT_EQ(run.combo, QStringLiteral("KT-712"));
    EXPECT_EQ(g_nFieldbusType, 2);
    EXPECT_EQ(g_nDeviceModel, 1);
}

TEST_F(SelectDeviceTest, DownThenEnterTakesKt713)
{
    Shown run = Choose({Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(g_nDeviceModel, 2);
}

TEST_F(SelectDeviceTest, EscapeCancelsAndSetsNothing)
{
    Shown run = Choose({Qt::Key_Escape});
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(g_nDeviceModel, 0);
    EXPECT_EQ(g_nFieldbusType, 0);
}

TEST_F(SelectDeviceTest, ReadsInChineseUnderAChineseLanguage)
{
    res::SetLanguage(res::Language::Chinese);
    Shown run = Choose({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return});  // to 取消, pressed
    EXPECT_EQ(run.caption, QStringLiteral("选择设备"));
    EXPECT_EQ(run.label, QStringLiteral("设备:"));
    EXPECT_EQ(run.cancel, QStringLiteral("取消"));
    EXPECT_EQ(run.result, IDCANCEL);
}

}  // namespace
