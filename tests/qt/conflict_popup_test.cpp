// The Conflict Detection dialog drawn by Qt: a held byte cell shows the bit popup,
// a frameless window at the mouse pointer that takes neither the activation nor the
// mouse, so the release still reaches the grid and hides it; cells keep their colours
// when pressed, the popup shows all eight bits, the row labels show whole; a
// right-button press on any control passes the dialog's message filter; the legend
// swatches are painted in the colours the dialog gives them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QWindow>

#include "analysis/conflict_detection_dialog.h"
#include "analysis/logic/occupancy_maps.h"
#include "analysis/occupancy_colours.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/focus_manager.h"
#include "project/runtime_state.h"
#include "tests/qt/qt_test_support.h"

namespace {

using namespace platform::ui;
using velmora::qt::DialogWindow;

// A press or release at `local` in `target`, delivered to its window as the window
// system does: Qt gives the release to the widget that had the press.
void Mouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button)
{
    QWidget* top = target->window();
    const QPointF inWindow = target->mapTo(top, local);
    const QPointF global = target->mapToGlobal(local);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, inWindow, inWindow, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(top->windowHandle(), &event);
}

QColor Pixel(QWidget* widget) { return widget->grab().toImage().pixelColor(2, 2); }

class ConflictPopupTest : public ::testing::Test {
protected:
    ConflictPopupTest()
    {
        velmora::qt::testing::EnsureApplication();
        FocusManager::Reset();
        ResetRuntimeState();
        previous = SetHost(&host);
    }
    ~ConflictPopupTest() override
    {
        SetHost(previous);
        g_pCmdFunc.clear();
        ResetRuntimeState();
        FocusManager::Reset();
    }

    // Runs the dialog; `drive` works it once it is shown, then Escape ends it.
    void Run(std::function<void(DialogWindow&, CDTest&)> drive)
    {
        host.SetDialogShownHook([drive](DialogWindow& window) {
            QTimer::singleShot(0, &window, [drive, &window] {
                velmora::qt::testing::Activate(&window);
                drive(window, static_cast<CDTest&>(window.Model()));
                window.Model().PressEscape();
            });
        });
        CDTest dialog;
        dialog.DoModal();
    }

    velmora::qt::QtHost host;
    Host* previous = nullptr;
};

TEST_F(ConflictPopupTest, HeldCellShowsAFramelessPopupAtThePointerUntilRelease)
{
    bool ran = false;
    Run([this, &ran](DialogWindow& window, CDTest& d) {
        ran = true;
        QCursor::setPos(400, 300);
        auto* grid = qobject_cast<QTableView*>(window.Surface().WidgetOf(IDC_GRID_IN));
        ASSERT_NE(grid, nullptr);
        const QPoint cell = grid->visualRect(grid->model()->index(2, 3)).center();
        Mouse(grid->viewport(), QEvent::MouseButtonPress, cell, Qt::LeftButton);
        QApplication::processEvents();

        QPointer<QWidget> popup = host.WidgetOf(&d.m_bitShow);
        ASSERT_TRUE(popup);
        EXPECT_EQ(g_nBitShowRow, 2);
        EXPECT_EQ(g_nBitShowCol, 3);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->windowType(), Qt::ToolTip);
        EXPECT_TRUE(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(popup->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        // At the pointer, 165 x 23 pixels, the pointer's place asked of the host.
        EXPECT_EQ(popup->frameGeometry(), QRect(400, 300, 165, 23));
        // The dialog stays the active window.
        EXPECT_EQ(QApplication::activeWindow(), &window);

        // The release goes to the grid that had the press: the popup hides.
        Mouse(grid->viewport(), QEvent::MouseButtonRelease, cell, Qt::LeftButton);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(d.m_bitShowOpen, 1);
    });
    EXPECT_TRUE(ran);
}

TEST_F(ConflictPopupTest, PressedCellsAndEveryBitShowTheirColoursAndLabelsShowWhole)
{
    bool ran = false;
    Run([this, &ran](DialogWindow& window, CDTest& d) {
        ran = true;
        // Input byte 0x0022 (row 2, column 3) used twice in every bit: a conflict.
        for (auto& plane : g_arrInMap)
            plane[0x22] = 2;
        d.ShowMaps();
        const QColor red(255, 0, 0);
        auto* grid = qobject_cast<QTableView*>(window.Surface().WidgetOf(IDC_GRID_IN));
        ASSERT_NE(grid, nullptr);
        const QModelIndex pressed = grid->model()->index(2, 3);
        const QPoint cell = grid->visualRect(pressed).center();
        Mouse(grid->viewport(), QEvent::MouseButtonPress, cell, Qt::LeftButton);
        QApplication::processEvents();

        // The popup shows all eight bits in their colour, bit 0 as well, with no
        // scroll bar taking its place.
        QPointer<QWidget> popup = host.WidgetOf(&d.m_bitShow);
        ASSERT_TRUE(popup);
        auto* bits = popup->findChild<QTableView*>();
        ASSERT_NE(bits, nullptr);
        EXPECT_FALSE(bits->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(bits->verticalScrollBar()->isVisible());
        const QImage shown = bits->viewport()->grab().toImage();
        for (int p = 0; p < 8; ++p) {
            const QRect r = bits->visualRect(bits->model()->index(0, p));
            EXPECT_TRUE(bits->viewport()->rect().contains(r)) << "bit " << p;
            EXPECT_EQ(shown.pixelColor(r.center()), red) << "bit " << p;
        }
        Mouse(grid->viewport(), QEvent::MouseButtonRelease, cell, Qt::LeftButton);

        // The cell pressed last is the grid's current one and is still drawn red
        EXPECT_EQ(grid->currentIndex(), pressed);
        // (the style's focus frame may tint it faintly).
        const QColor current = grid->viewport()->grab().toImage().pixelColor(cell);
        EXPECT_GT(current.red(), 200) << current.name().toStdString();
        EXPECT_LT(current.green(), 60) << current.name().toStdString();
        EXPECT_LT(current.blue(), 60) << current.name().toStdString();

        // The row labels fit their column in the grid's own font.
        const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        for (QTableView* view : {grid, qobject_cast<QTableView*>(window.Surface().WidgetOf(IDC_GRID_OUT))}) {
            ASSERT_NE(view, nullptr);
            const QString label = view->model()->index(63, 0).data().toString();
            EXPECT_EQ(label.size(), 4);
            EXPECT_LE(view->fontMetrics().horizontalAdvance(label) + margin, view->columnWidth(0)) << label.toStdString();
        }
    });
    EXPECT_TRUE(ran);
}

TEST_F(ConflictPopupTest, RightPressOnAnyControlPassesTheDialogsFilter)
{
    bool ran = false;
    Run([this, &ran](DialogWindow& window, CDTest& d) {
        ran = true;
        QWidget* list = window.Surface().WidgetOf(IDC_TEST_LIST);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(d.m_skipClick);
        QWidget* inner = qobject_cast<QAbstractItemView*>(list) ? qobject_cast<QAbstractItemView*>(list)->viewport() : list;
        Mouse(inner, QEvent::MouseButtonPress, inner->rect().center(), Qt::RightButton);
        Mouse(inner, QEvent::MouseButtonRelease, inner->rect().center(), Qt::RightButton);
        EXPECT_TRUE(d.m_skipClick);

        // The next press on a byte cell does nothing, and clears the mark.
        auto* grid = qobject_cast<QTableView*>(window.Surface().WidgetOf(IDC_GRID_OUT));
        ASSERT_NE(grid, nullptr);
        const QPoint cell = grid->visualRect(grid->model()->index(1, 1)).center();
        Mouse(grid->viewport(), QEvent::MouseButtonPress, cell, Qt::LeftButton);
        EXPECT_FALSE(d.m_skipClick);
        EXPECT_EQ(d.m_bitShowOpen, 0);
        EXPECT_EQ(host.WidgetOf(&d.m_bitShow), nullptr);
        Mouse(grid->viewport(), QEvent::MouseButtonRelease, cell, Qt::LeftButton);
    });
    EXPECT_TRUE(ran);
}

TEST_F(ConflictPopupTest, LegendSwatchesArePaintedInTheDialogsColours)
{
    bool ran = false;
    Run([&ran](DialogWindow& window, CDTest&) {
        ran = true;
        const std::pair<int, QColor> swatches[] = {{IDC_SWATCH_INPUT, QColor(0, 255, 0)},
                                                   {IDC_SWATCH_OUTPUT, QColor(0, 0, 255)},
                                                   {IDC_SWATCH_CONFLICT, QColor(255, 0, 0)},
                                                   {IDC_SWATCH_LOCAL, QColor(255, 255, 0)}};
        for (const auto& [id, colour] : swatches) {
            QWidget* swatch = window.Surface().WidgetOf(id);
            ASSERT_NE(swatch, nullptr);
            EXPECT_EQ(Pixel(swatch), colour) << id;
        }
        // A label the dialog gives no colour keeps the dialog's background.
        QWidget* listLabel = nullptr;
        for (const auto& w : window.Surface().Widgets())
            if (w->Alive() && w->Model().Kind() == res::ControlKind::Static && w->Model().Id() == res::kStaticId) {
                listLabel = w->Widget();
                break;
            }
        ASSERT_NE(listLabel, nullptr);
        // (Looked at right of its text, which may reach its top left corner.)
        EXPECT_EQ(listLabel->grab().toImage().pixelColor(listLabel->width() - 3, 2),
                  window.palette().color(QPalette::Window));
    });
    EXPECT_TRUE(ran);
}

}  // namespace
