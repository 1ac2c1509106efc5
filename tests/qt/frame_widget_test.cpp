// The main window drawn by Qt: caption, menu from the menu template with states from
// the update handlers as a popup opens, toolbar with icons and tooltips, status-bar
// prompts, commands routed to the model, and the close request left to the model.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QStatusTipEvent>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "platform/qt/frame_widget.h"
#include "platform/ui/edit.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/form_view.h"
#include "platform/ui/frame_window.h"
#include "res/toolbar_template.h"
#include "tests/qt/qt_test_support.h"

namespace {

using namespace platform::ui;
using velmora::qt::FrameWidget;

constexpr unsigned kAddNode = 32771, kDownload = 32777;

class TestFrame : public FrameWindow {
public:
    TestFrame()
    {
        LoadFrame(182);
        GetStatusBar().SetIndicators({ID_SEPARATOR});
        SetCaption("Gateway Configuration Software VQ-550 (KT-712)");
        SetGeometry({0, 0, 1034, 778});
        MapCommand(kDownload, [this](unsigned) { ++downloads; });
        MapCommand(ID_FILE_NEW, [this](unsigned) { ++newFiles; });
        for (unsigned edit : {ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_UNDO})
            MapCommand(edit, [this](unsigned) { ++editCommands; });
        MapUpdate(kAddNode, [this](CommandState& s) { s.Enable(addNodeEnabled); });
    }
    int downloads = 0;
    int newFiles = 0;
    int editCommands = 0;
    bool addNodeEnabled = false;
    bool allowClose = false;
    int closeRequests = 0;

protected:
    bool OnClose() override
    {
        ++closeRequests;
        return allowClose;
    }
};

class FrameWidgetTest : public ::testing::Test {
protected:
    FrameWidgetTest()
    {
        velmora::qt::testing::EnsureApplication();
        FocusManager::Reset();
    }
    ~FrameWidgetTest() override { FocusManager::Reset(); }
};

TEST_F(FrameWidgetTest, ShowsCaptionMenuToolbarAndFollowsTheModel)
{
    TestFrame frame;
    FrameWidget widget(frame);
    EXPECT_EQ(widget.windowTitle(), QStringLiteral("Gateway Configuration Software VQ-550 (KT-712)"));
    EXPECT_EQ(widget.size(), QSize(1034, 778));

    const QList<QAction*> bar = widget.menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("File(&F)"));
    EXPECT_EQ(bar[3]->text(), QStringLiteral("Help(&H)"));

    int buttons = 0;
    for (QAction* a : widget.ToolBar()->actions())
        if (!a->isSeparator())
            ++buttons;
    EXPECT_EQ(buttons, 12);
    QAction* download = widget.ToolbarAction(kDownload);
    ASSERT_NE(download, nullptr);
    EXPECT_EQ(download->toolTip(), QString::fromStdString(res::CommandTooltip(kDownload)));
    EXPECT_FALSE(download->icon().isNull());
    // The New command's status-bar prompt, shown while the pointer rests on it.
    EXPECT_EQ(widget.MenuAction(ID_FILE_NEW)->statusTip(), QStringLiteral("New document"));

    frame.SetCaption("Untitled - Velmora");
    EXPECT_EQ(widget.windowTitle(), QStringLiteral("Untitled - Velmora"));
}

TEST_F(FrameWidgetTest, CommandsReachTheModelAndMenuStatesComeFromUpdateHandlers)
{
    TestFrame frame;
    FrameWidget widget(frame);
    widget.ToolbarAction(kDownload)->trigger();
    widget.MenuAction(kDownload)->trigger();
    EXPECT_EQ(frame.downloads, 2);

    // The Edit popup asks its update handlers as it opens.
    QMenu* edit = widget.menuBar()->actions()[1]->menu();
    ASSERT_NE(edit, nullptr);
    frame.addNodeEnabled = false;
    emit edit->aboutToShow();
    EXPECT_FALSE(widget.MenuAction(kAddNode)->isEnabled());
    frame.addNodeEnabled = true;
    emit edit->aboutToShow();
    EXPECT_TRUE(widget.MenuAction(kAddNode)->isEnabled());

    // The toolbar follows the update handlers on idle.
    frame.addNodeEnabled = false;
    frame.Idle();
    EXPECT_FALSE(widget.ToolbarAction(kAddNode)->isEnabled());
}

TEST_F(FrameWidgetTest, TheCloseBoxAsksTheModelWhichMayKeepTheWindowOpen)
{
    TestFrame frame;
    frame.Show(true);
    FrameWidget widget(frame);
    widget.show();
    EXPECT_FALSE(widget.close());
    EXPECT_EQ(frame.closeRequests, 1);
    EXPECT_FALSE(frame.IsClosed());

    frame.allowClose = true;
    widget.close();
    EXPECT_EQ(frame.closeRequests, 2);
    EXPECT_TRUE(frame.IsClosed());
    EXPECT_FALSE(widget.isVisible());
}

// A right click on the toolbar or the menu bar opens no menu (Qt's main window
// would offer one that hides the toolbar).
TEST_F(FrameWidgetTest, RightClicksOnTheBarsOpenNoMenu)
{
    TestFrame frame;
    frame.Show(true);
    FrameWidget widget(frame);
    velmora::qt::testing::Activate(&widget);
    for (QWidget* bar : {static_cast<QWidget*>(widget.ToolBar()), static_cast<QWidget*>(widget.menuBar())}) {
        const QPoint local = bar->geometry().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, widget.mapToGlobal(local));
        QApplication::sendEvent(&widget, &event);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    EXPECT_TRUE(widget.ToolBar()->isVisible());
}

// A view made of a form template with one edit field.
constexpr unsigned kViewTemplate = 64002;
constexpr int kViewEdit = 1001;
const res::DialogRegistration kViewRegistration{{kViewTemplate, res::Language::English, "", 0, 0, 300, 200,
                                                 "MS Shell Dlg", 8, res::ds::Child,
                                                 {{res::ControlKind::Edit, kViewEdit, "", 10, 10, 80, 12,
                                                   res::cs::TabStop, {}}}}};

TEST_F(FrameWidgetTest, TheActiveViewFillsTheCentreAndItsKeysReachTheAccelerators)
{
    TestFrame frame;
    FormView view(kViewTemplate);
    view.Create(frame);
    FrameWidget widget(frame);
    ASSERT_NE(widget.ViewSurface(), nullptr);
    QWidget* edit = widget.ViewSurface()->WidgetOf(kViewEdit);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->parentWidget(), widget.ViewWidget());
    EXPECT_EQ(widget.centralWidget(), widget.ViewWidget());

    velmora::qt::testing::Activate(&widget);
    view.GetEdit(kViewEdit).SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), edit);
    // Ctrl+N typed in the view's field: the main window's accelerator, once.
    velmora::qt::testing::Type(&widget, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(frame.newFiles, 1);
}

// Ctrl+C, X, V and Z are accelerators of the main window; in a focused text field
// (the grid's in-place edit is one) they copy, cut, paste and undo instead.
TEST_F(FrameWidgetTest, AFocusedEditKeepsItsClipboardAndUndoKeys)
{
    TestFrame frame;
    FormView view(kViewTemplate);
    view.Create(frame);
    FrameWidget widget(frame);
    auto* edit = qobject_cast<QLineEdit*>(widget.ViewSurface()->WidgetOf(kViewEdit));
    ASSERT_NE(edit, nullptr);
    velmora::qt::testing::Activate(&widget);
    view.GetEdit(kViewEdit).SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);

    edit->setText(QStringLiteral("0x0040"));
    edit->selectAll();
    velmora::qt::testing::Type(&widget, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("0x0040"));
    velmora::qt::testing::Type(&widget, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString());
    velmora::qt::testing::Type(&widget, Qt::Key_V, Qt::ControlModifier);
    velmora::qt::testing::Type(&widget, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("0x00400x0040"));
    velmora::qt::testing::Type(&widget, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("0x0040"));
    EXPECT_EQ(view.GetEdit(kViewEdit).Text(), "0x0040");  // the model follows the field
    EXPECT_EQ(frame.editCommands, 0);

    // Other accelerators still work from the field.
    velmora::qt::testing::Type(&widget, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(frame.newFiles, 1);
}

// The model's size of the main window is its outside, frame included.
TEST_F(FrameWidgetTest, TheSizeIsTheWholeWindowsFrameIncluded)
{
    TestFrame frame;
    FrameWidget widget(frame);
    widget.show();
    QApplication::processEvents();
    EXPECT_EQ(widget.frameGeometry().size(), QSize(1034, 778));
    frame.SetGeometry({0, 0, 800, 600});
    EXPECT_EQ(widget.frameGeometry().size(), QSize(800, 600));
}

// After the view's initial update the window shrinks around the view: no empty band
// right of it or below it, whatever the font's dialog units come to; a window made
// smaller than that by the person keeps its size.
TEST_F(FrameWidgetTest, TheWindowShrinksToFitTheView)
{
    TestFrame frame;
    FormView view(kViewTemplate);
    view.Create(frame);
    FrameWidget widget(frame);
    widget.show();
    QApplication::processEvents();
    const QSize viewSize = velmora::qt::DialogUnits(widget.ViewWidget()->font()).Size(300, 200);
    ASSERT_LT(viewSize.width(), widget.width());  // the template is smaller than 1034 by 778
    view.ResizeParentToFit();
    QApplication::processEvents();
    EXPECT_EQ(widget.ViewWidget()->size(), viewSize);
    EXPECT_EQ(widget.width(), viewSize.width());
    EXPECT_GE(widget.ViewWidget()->geometry().top(), widget.ToolBar()->geometry().bottom());
    EXPECT_EQ(widget.statusBar()->geometry().top(), widget.ViewWidget()->geometry().bottom() + 1);

    widget.resize(viewSize.width() - 50, widget.height() - 40);
    const QSize smaller = widget.size();
    view.ResizeParentToFit();  // the next File > New
    QApplication::processEvents();
    EXPECT_EQ(widget.size(), smaller);
}

// The pointer on a command shows the command's prompt in the message pane: the
// program's own commands have none and show an empty pane, not "Ready"; leaving the
// button or closing the menu brings "Ready" back, and Qt's status tips never take
// the pane's place.
TEST_F(FrameWidgetTest, HoveredCommandsShowTheirPromptAnEmptyOneToo)
{
    TestFrame frame;
    FrameWidget widget(frame);
    widget.show();
    auto* pane = widget.findChild<QLabel*>(QStringLiteral("pane_0"));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->text(), QStringLiteral("Ready"));

    widget.MenuAction(ID_FILE_NEW)->hover();
    EXPECT_EQ(pane->text(), QStringLiteral("New document"));
    widget.ToolbarAction(kAddNode)->hover();
    EXPECT_EQ(pane->text(), QString());
    QStatusTipEvent tip{QString()};
    QApplication::sendEvent(&widget, &tip);
    EXPECT_TRUE(widget.statusBar()->currentMessage().isEmpty());
    EXPECT_EQ(pane->text(), QString());
    EXPECT_FALSE(pane->isHidden());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget.ToolBar()->widgetForAction(widget.ToolbarAction(kAddNode)), &leave);
    EXPECT_EQ(pane->text(), QStringLiteral("Ready"));

    widget.MenuAction(kAddNode)->hover();
    EXPECT_EQ(pane->text(), QString());
    emit widget.menuBar()->actions()[1]->menu()->aboutToHide();
    EXPECT_EQ(pane->text(), QStringLiteral("Ready"));
}

}  // namespace
