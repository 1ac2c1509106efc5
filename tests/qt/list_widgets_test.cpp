// List boxes, check list boxes and report lists: the views show the models' entries,
// and clicks and navigation keys reach the models, which decide the selection.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QListView>
#include <QTreeView>

#include <string>
#include <vector>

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
