// The grid's Qt view: cells come from the model when painted, colours as the model
// holds them (0: the standard background), sizes from twips, clicks to the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QWidget>

#include "platform/qt/grid_view.h"
#include "platform/ui/focus_manager.h"
#include "tests/qt/qt_test_support.h"
#include "tests/qt/view_test_input.h"
#include "platform/ui/window.h"

namespace {

using namespace platform::ui;
using velmora::qt::GridWidget;

class GridViewTest : public ::testing::Test {
protected:
    GridViewTest()
    {
        FocusManager::Reset();
        window.Show();
        res::ControlTemplate tmpl{res::ControlKind::Grid, 1003, "", 0, 0, 294, 194, res::cs::TabStop, {}};
        grid = &static_cast<CMSFlexGrid&>(window.AddControl(std::make_unique<CMSFlexGrid>(window, tmpl)));
        container.resize(800, 600);
        widget = std::make_unique<GridWidget>(*grid, &container, velmora::qt::DialogUnits(6, 13));
        widget->SyncAll();
        container.show();
    }
    ~GridViewTest() override
    {
        widget.reset();
        FocusManager::Reset();
    }

    QVariant Data(int row, int col, int role) const
    {
        auto* model = widget->View()->model();
        return model->data(model->index(row, col), role);
    }

    bool appReady = (velmora::qt::testing::EnsureApplication(), true);  // before any widget
    Window window;
    CMSFlexGrid* grid = nullptr;
    QWidget container;
    std::unique_ptr<GridWidget> widget;
};

TEST_F(GridViewTest, ShowsTextsColoursAndSizesOfTheModel)
{
    grid->SetRows(24);
    grid->SetCols(2);
    grid->SetColWidth(0, 4500);
    grid->SetColWidth(1, 1440);
    grid->SetTextMatrix(0, 0, "Protocols Select");
    grid->SetTextMatrix(0, 1, "Modbus Master");
    grid->SetRow(5);
    grid->SetCol(1);
    grid->SetCellBackColor(0xC8C8C8);
    grid->SetRow(6);
    grid->SetCellBackColor(0x0000FF);  // 0x00BBGGRR: red
    grid->SetRow(7);
    grid->SetCellBackColor(0);

    QTableView* view = widget->View();
    EXPECT_EQ(view->model()->rowCount(), 24);
    EXPECT_EQ(view->model()->columnCount(), 2);
    EXPECT_TRUE(view->horizontalHeader()->isHidden());  // no fixed rows or columns
    EXPECT_TRUE(view->verticalHeader()->isHidden());
    EXPECT_EQ(Data(0, 1, Qt::DisplayRole).toString(), QStringLiteral("Modbus Master"));
    EXPECT_EQ(Data(0, 0, Qt::AccessibleTextRole).toString(), QStringLiteral("Protocols Select"));
    EXPECT_EQ(Data(5, 1, Qt::BackgroundRole).value<QColor>(), QColor(200, 200, 200));
    EXPECT_EQ(Data(6, 1, Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_FALSE(Data(7, 1, Qt::BackgroundRole).isValid());  // the standard background
    EXPECT_EQ(Data(1, 0, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
    EXPECT_EQ(view->columnWidth(0), widget->TwipsToPixelsX(4500));
    EXPECT_EQ(view->columnWidth(1), widget->TwipsToPixelsX(1440));
    EXPECT_EQ(widget->TwipsToPixelsX(1440), view->logicalDpiX());

    grid->Clear();
    EXPECT_EQ(Data(0, 1, Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(view->columnWidth(0), widget->TwipsToPixelsX(4500));
}

TEST_F(GridViewTest, AClickSelectsTheCellBeforeTheClickEventArrives)
{
    grid->SetRows(24);
    grid->SetCols(2);
    std::vector<std::pair<long, long>> clicks;
    window.MapNotify(1003, kGridClick, [&](const Notification&) {
        clicks.emplace_back(grid->GetRowSel(), grid->GetColSel());
    });
    QTableView* view = widget->View();
    const QRect cell = view->visualRect(view->model()->index(3, 1));
    velmora::qt::testing::ClickAt(view->viewport(), cell.center());
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], std::make_pair(3L, 1L));
    EXPECT_TRUE(grid->HasFocus());
}

TEST_F(GridViewTest, ALargeColouredGridNeedsNoItemPerCell)
{
    // The size of the conflict check's map: 34,816 coloured cells.
    grid->SetRows(2176);
    grid->SetCols(16);
    for (long r = 0; r < 2176; ++r) {
        for (long c = 0; c < 16; ++c) {
            grid->SetTextMatrix(r, c, std::to_string(r * 16 + c));
            grid->SetRow(r);
            grid->SetCol(c);
            grid->SetCellBackColor((r + c) % 2 ? 0x0000FF : 0x00FF00);
        }
    }
    QTableView* view = widget->View();
    EXPECT_EQ(view->model()->rowCount() * view->model()->columnCount(), 34816);
    EXPECT_EQ(Data(2175, 15, Qt::DisplayRole).toString(), QStringLiteral("34815"));
    EXPECT_EQ(Data(2175, 15, Qt::BackgroundRole).value<QColor>(), QColor(0, 255, 0));
    view->scrollTo(view->model()->index(2000, 0), QAbstractItemView::PositionAtTop);
    EXPECT_EQ(grid->TopRow(), 2000);
    EXPECT_EQ(grid->GetRowPos(2001), grid->GetRowHeight(2000));
}

}  // namespace
