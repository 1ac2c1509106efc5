// The main window model drawn as a Qt main window: caption, menu bar from the menu
// template (item states asked from the update handlers as a menu opens), toolbar
// with icons, tooltips and status-bar prompts (states on idle), status bar panes,
// and the active view's controls as the central area.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <map>

#include "platform/qt/control_surface.h"
#include "platform/ui/frame_window.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

namespace velmora::qt {

class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(platform::ui::FrameWindow& frame);
    ~FrameWidget() override;

    platform::ui::FrameWindow& Model() const { return m_frame; }
    // The surface of the active view's controls (nullptr without a view).
    ControlSurface* ViewSurface() const { return m_viewSurface; }
    QWidget* ViewWidget() const { return m_viewWidget; }
    QAction* MenuAction(unsigned command) const;
    QAction* ToolbarAction(unsigned command) const;
    QToolBar* ToolBar() const { return m_toolbar; }

    // Follows the model's show state.
    void ApplyShowState();
    // The lock keys changed: the model's lock panes follow them.
    void UpdateKeyIndicators();

    // The window has no menu of its own: a right click on the toolbar or the menu bar
    // shows nothing (QMainWindow would offer to hide the toolbar).
    QMenu* createPopupMenu() override { return nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sizes the window so that its outside, frame included, has the model's size,
    // then shrinks it around the view when the model asks for that.
    void ApplyFrameSize();
    // Shrinks the window to what its bars and its view's template need.
    void ShrinkToView();
    void BuildMenu();
    QMenu* BuildPopup(const platform::ui::MenuEntry& popup, QWidget* parent);
    void SyncMenuStates();
    void BuildToolbar();
    void SyncToolbar();
    void BuildStatusBar();
    void SyncStatusBar();
    void SyncView();
    void ModelChanged(const platform::ui::WindowEvent& event);

    platform::ui::FrameWindow& m_frame;
    bool m_modelGone = false;
    int m_token = 0;
    int m_menuToken = 0;
    int m_toolbarToken = 0;
    int m_statusToken = 0;
    std::map<unsigned, QAction*> m_menuActions;
    std::map<unsigned, QAction*> m_toolbarActions;
    QToolBar* m_toolbar = nullptr;
    std::vector<QLabel*> m_panes;
    platform::ui::Window* m_view = nullptr;
    QPointer<QWidget> m_viewWidget;
    ControlSurface* m_viewSurface = nullptr;
    QTimer* m_idle = nullptr;
    bool m_frameKnown = false;  // the frame was known when the size was applied
    platform::ui::Rect m_appliedGeometry;  // the model's size last applied
};

}  // namespace velmora::qt
