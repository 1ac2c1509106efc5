// List boxes, check list boxes and report lists: the views show the models' entries,
// and clicks and navigation keys reach the models, which decide the selection.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QHeaderView>
#include <QListView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QTreeView>

#include <string>
#include <vector>

#include "platform/qt/column_fit.h"
#include "platform/qt/control_surface.h"
#include "platform/qt/list_adapter.h"
#include "platform/ui/check_list_box.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/list_box.h"
#include "platform/ui/report_list.h"
#include "platform/ui/window.h"
#include "tests/qt/qt_test_support.h"

namespace {

using namespace platform::ui;
using velmora::qt::ControlSurface;
using velmora::qt::DialogUnits;
using velmora::qt::RowForKey;
using K = res::ControlKind;

constexpr int kList = 10, kChecks = 11, kReport = 12;

class ListWindow : public Window {
public:
    ListWindow()
    {
        for (const res::ControlTemplate& t : {
                 res::ControlTemplate{K::ListBox, kList, "", 5, 5, 80, 60, res::cs::TabStop, {}},
                 res::ControlTemplate{K::CheckListBox, kChecks, "", 90, 5, 80, 60, res::cs::TabStop, {}},
                 res::ControlTemplate{K::ReportList, kReport, "", 5, 70, 165, 60, res::cs::TabStop, {}},
             })
            AddControl(CreateControl(t));
        MapNotify(kList, LBN_SELCHANGE, [this](const Notification& n) { log.push_back("list sel " + Sel(n)); });
        MapNotify(kChecks, CLBN_CHKCHANGE, [this](const Notification&) { log.push_back("check"); });
        MapNotify(kReport, NM_CLICK,
                  [this](const Notification& n) { log.push_back("report click " + std::to_string(n.param)); });
    }
    std::string Sel(const Notification&) { return std::to_string(GetListBox(kList).GetCurSel()); }
    std::vector<std::string> log;
};

class ListWidgetsTest : public velmora::qt::testing::WithApplication, public ::testing::Test {
protected:
    ListWidgetsTest()
    {
        FocusManager::Reset();
        window.Show();
        container.resize(400, 300);
        surface = new ControlSurface(window, &container, DialogUnits(6, 13));
        for (const char* text : {"COM1", "COM2", "COM3"})
            window.GetListBox(kList).AddString(text);
        for (const char* text : {"Modbus Master", "Modbus Slave"})
            window.GetCheckListBox(kChecks).AddString(text);
        ReportList& report = window.GetReportList(kReport);
        report.InsertColumn(0, "IP address");
        report.InsertColumn(1, "MAC");
        report.InsertItem(0, "192.168.1.10");
        report.SetItemText(0, 1, "00-11-22-33-44-55");
        report.InsertItem(1, "192.168.1.11");
        velmora::qt::testing::Activate(&container);
    }
    ~ListWidgetsTest() override { FocusManager::Reset(); }

    QAbstractItemView* View(int id) { return static_cast<QAbstractItemView*>(surface->WidgetOf(id)); }
    QString Text(int id, int row, int column = 0)
    {
        auto* model = View(id)->model();
        return model->data(model->index(row, column)).toString();
    }
    void ClickRow(int id, int row, int column = 0)
    {
        QAbstractItemView* view = View(id);
        QRect r = view->visualRect(view->model()->index(row, column));
        const QPointF local = r.center() + QPoint(r.width() / 4, 0);
        const QPointF global = view->viewport()->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &press);
    }

    ListWindow window;
    QWidget container;
    ControlSurface* surface = nullptr;
};

TEST_F(ListWidgetsTest, ViewsShowTheModelsEntries)
{
    EXPECT_EQ(View(kList)->model()->rowCount(), 3);
    EXPECT_EQ(Text(kList, 2), QStringLiteral("COM3"));
    EXPECT_EQ(View(kChecks)->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    window.GetCheckListBox(kChecks).SetCheck(0, 1);
    EXPECT_EQ(View(kChecks)->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(Text(kReport, 0, 1), QStringLiteral("00-11-22-33-44-55"));
    auto* report = static_cast<QTreeView*>(View(kReport));
    EXPECT_EQ(report->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("IP address"));
    window.GetListBox(kList).DeleteString(0);
    EXPECT_EQ(Text(kList, 0), QStringLiteral("COM2"));
    window.GetListBox(kList).SetCurSel(1);
    EXPECT_TRUE(View(kList)->selectionModel()->isRowSelected(1, QModelIndex()));
}

// A column's heading is aligned as its cells are.
TEST_F(ListWidgetsTest, HeadingsFollowTheAlignmentOfTheirColumns)
{
    ReportList& list = window.GetReportList(kReport);
    list.InsertColumn(2, "Firmware version", ReportList::Align::Center);
    list.InsertColumn(3, "State", ReportList::Align::Right);
    QAbstractItemModel* model = View(kReport)->model();
    for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(column);
        const int cell = model->index(0, column).data(Qt::TextAlignmentRole).toInt();
        EXPECT_EQ(model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), cell);
        EXPECT_EQ(cell & Qt::AlignHorizontal_Mask,
                  (column == 2 ? Qt::AlignHCenter : column == 3 ? Qt::AlignRight : Qt::AlignLeft));
    }
}

TEST_F(ListWidgetsTest, ClicksAndKeysSelectThroughTheModel)
{
    ClickRow(kList, 1);
    EXPECT_EQ(window.GetListBox(kList).GetCurSel(), 1);
    EXPECT_TRUE(window.GetListBox(kList).HasFocus());
    velmora::qt::testing::Type(&container, Qt::Key_Down);
    EXPECT_EQ(window.GetListBox(kList).GetCurSel(), 2);
    EXPECT_TRUE(View(kList)->selectionModel()->isRowSelected(2, QModelIndex()));
    velmora::qt::testing::Type(&container, Qt::Key_Down);  // at the end: nothing more

    ClickRow(kReport, 1);
    EXPECT_TRUE(window.GetReportList(kReport).IsSelected(1));
    EXPECT_EQ(window.log, (std::vector<std::string>{"list sel 1", "list sel 2", "report click 1"}));
}

TEST_F(ListWidgetsTest, SpaceTogglesTheCheckOfTheEntryWithTheCaret)
{
    ClickRow(kChecks, 1);
    velmora::qt::testing::Type(&container, Qt::Key_Space);
    EXPECT_EQ(window.GetCheckListBox(kChecks).GetCheck(1), 1);
    EXPECT_EQ(View(kChecks)->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(window.log, (std::vector<std::string>{"check"}));
}

// Texts that arrive while the list is shown: a column widens to its widest cell, into
// the list's free room first and then into the room of a column wider than its own
// texts; the widths stay when the rows go. A text too wide for the whole list is cut
// in a column that takes what the others leave, and shows whole in a tooltip.
TEST_F(ListWidgetsTest, ReportColumnsWidenToTheTextsTheyGet)
{
    auto* view = static_cast<QTreeView*>(View(kReport));
    ReportList& list = window.GetReportList(kReport);
    list.DeleteColumn(1);
    list.InsertColumn(1, "Note", ReportList::Align::Left, 200);
    list.SetItemText(0, 1, "ok");
    const auto advance = [view](const char* text) { return view->fontMetrics().horizontalAdvance(text); };
    const auto fits = [view] {
        QApplication::processEvents();
        return view->header()->sectionPosition(1) + view->header()->sectionSize(1) <= view->viewport()->width() &&
               !view->horizontalScrollBar()->isVisible();
    };
    const auto hover = [view](int row, int column) {
        const QPoint at = view->visualRect(view->model()->index(row, column)).center();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        return QToolTip::isVisible() ? QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText() : QString();
    };
    ASSERT_GT(80 + 200, view->viewport()->width());  // the columns as given do not fit,
    EXPECT_LT(view->columnWidth(1), 200);             // so the roomy one gave some back
    EXPECT_TRUE(fits());

    const char* longest = "192.168.100.200";
    list.SetItemText(1, 0, longest);
    EXPECT_GT(view->columnWidth(0), advance(longest));
    EXPECT_GT(view->columnWidth(1), std::max(advance("Note"), advance("ok")));
    EXPECT_TRUE(fits());
    EXPECT_EQ(hover(1, 0), QString());

    const std::vector<int> widths{view->columnWidth(0), view->columnWidth(1)};
    list.DeleteAllItems();
    EXPECT_EQ((std::vector<int>{view->columnWidth(0), view->columnWidth(1)}), widths);

    const char* wider = "the gateway's own words, longer than the list is wide";
    list.InsertItem(0, "192.168.1.10");
    list.SetItemText(0, 1, wider);
    EXPECT_TRUE(fits());
    EXPECT_LT(view->columnWidth(1), advance(wider));
    EXPECT_GT(view->columnWidth(0), advance(longest));
    EXPECT_EQ(hover(0, 1), QString::fromUtf8(wider));

    list.SetExtendedStyle(ReportList::kCheckBoxes);  // a check box beside each first cell
    EXPECT_GT(view->columnWidth(0), advance("192.168.1.10") + view->style()->pixelMetric(QStyle::PM_IndicatorWidth));
}

// A click on a row changes nothing of the columns, also in a list with grid lines
// drawn in a font other than the application's.
TEST_F(ListWidgetsTest, AClickKeepsTheReportColumnsAsTheyAre)
{
    QFont font = container.font();
    font.setPointSize(font.pointSize() - 1);
    container.setFont(font);
    ReportList& list = window.GetReportList(kReport);
    list.SetExtendedStyle(ReportList::kGridLines | ReportList::kFullRowSelect);
    list.SetItemText(1, 1, "00-11-22-33-44-55-66");
    auto* view = static_cast<QTreeView*>(View(kReport));
    QApplication::processEvents();
    const std::vector<int> widths{view->columnWidth(0), view->columnWidth(1)};
    ClickRow(kReport, 1);
    QApplication::processEvents();
    EXPECT_EQ((std::vector<int>{view->columnWidth(0), view->columnWidth(1)}), widths);
}

// A row asked to be in view is scrolled into it, downwards as upwards (the monitor's
// newest record at the bottom of a full list).
TEST_F(ListWidgetsTest, ARowAskedToBeInViewIsScrolledIntoIt)
{
    ReportList& list = window.GetReportList(kReport);
    QAbstractItemView* view = View(kReport);
    const auto inView = [view](int row) {
        QApplication::processEvents();
        return view->viewport()->rect().contains(view->visualRect(view->model()->index(row, 0)));
    };
    for (int row = 2; row < 60; ++row)
        list.InsertItem(row, std::to_string(row));
    ASSERT_FALSE(inView(59));
    list.EnsureVisible(59);
    EXPECT_TRUE(inView(59));
    list.EnsureVisible(0);
    EXPECT_TRUE(inView(0));
    // A change of the columns does not scroll back to the last row asked for.
    list.SetColumnWidth(1, 80);
    EXPECT_TRUE(inView(0));
}

// With grid lines a selected row is drawn in the selection's colours, as without.
TEST_F(ListWidgetsTest, ASelectedReportRowShowsInTheHighlight)
{
    ReportList& list = window.GetReportList(kReport);
    QAbstractItemView* view = View(kReport);
    ClickRow(kReport, 0);
    const auto background = [view] {
        QApplication::processEvents();
        const QRect cell = view->visualRect(view->model()->index(0, 1));
        return QColor(view->viewport()->grab().toImage().pixel(cell.right() - 3, cell.center().y()));
    };
    const QColor plain = background();
    list.SetExtendedStyle(ReportList::kGridLines | ReportList::kFullRowSelect);
    EXPECT_EQ(background(), plain);
}

// How the columns share the list's width, by the widths given, what their texts need,
// the room there is and the least width of a column.
TEST(FitColumnWidthsTest, FreeRoomFirstThenSpareRoomThenTheWidestAreCut)
{
    struct Case {
        const char* what;
        std::vector<int> given, need;
        int room;
        std::vector<int> widths;
        int least = 0;
    };
    for (const Case& c : {
             Case{"room for all as given", {80, 80, 300}, {60, 70, 100}, 500, {80, 80, 300}},
             Case{"a wide text takes free room", {80, 80, 300}, {140, 70, 100}, 520, {140, 80, 300}},
             Case{"then the spare room, the last column's first", {80, 80, 300}, {140, 70, 100}, 480, {140, 80, 260}},
             Case{"spare room of the columns before the wide one", {80, 80, 100}, {40, 70, 200}, 320, {50, 70, 200}},
             Case{"a text too wide for the room is cut", {80, 80, 300}, {140, 90, 400}, 480, {140, 90, 250}},
             Case{"the widest texts are cut alike", {80, 80, 100}, {300, 50, 400}, 451, {201, 50, 200}},
             Case{"given widths too wide for the room", {80, 80, 300}, {60, 60, 100}, 300, {80, 80, 140}},
             Case{"a column no narrower than the least width, the widest text giving way",
                  {80, 80, 80, 80, 300}, {28, 52, 50, 50, 900}, 608, {37, 52, 50, 50, 419}, 37},
             Case{"least widths wider than the room", {80, 80}, {10, 500}, 50, {30, 30}, 30},
         }) {
        EXPECT_EQ(velmora::qt::FitColumnWidths(c.given, c.need, c.room, c.least), c.widths) << c.what;
    }
}

TEST(RowForKeyTest, NavigationKeysStayInsideTheList)
{
    struct Case {
        int key, current, count, expected;
    };
    for (const Case& c : {Case{Qt::Key_Down, 1, 3, 2}, Case{Qt::Key_Down, 2, 3, 2}, Case{Qt::Key_Up, 0, 3, 0},
                          Case{Qt::Key_Down, -1, 3, 0}, Case{Qt::Key_Up, -1, 3, 0}, Case{Qt::Key_End, 0, 3, 2},
                          Case{Qt::Key_PageDown, 1, 30, 11}, Case{Qt::Key_PageUp, 5, 30, 0},
                          Case{Qt::Key_Down, -1, 0, -1}, Case{Qt::Key_A, 1, 3, -1}}) {
        EXPECT_EQ(RowForKey(c.key, c.current, c.count, 10), c.expected) << c.key << " " << c.current;
    }
}

}  // namespace
