// The main window shell: caption, size in pixels, menu, toolbar, status bar,
// accelerators (all from the resources of one id), an active view, command routing
// with update handlers asked before a menu opens and on idle, and the close request
// (OnClose decides). Commands go to the active view, the document, the main window
// and the application, in this order.
#pragma once

#include <cstdint>

#include "platform/ui/command_route.h"
#include "platform/ui/menu.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/window.h"
#include "res/accelerator_table.h"

namespace platform::ui {

class FrameWindow : public Window {
public:
    enum class ShowState { Hidden, Normal, Minimized, Maximized };

    FrameWindow();
    ~FrameWindow() override;

    // Takes the menu, toolbar and accelerators of `resourceId`, those that exist.
    void LoadFrame(unsigned resourceId);
    unsigned ResourceId() const { return m_resourceId; }
    Menu& GetMenu() { return m_menu; }
    Toolbar& GetToolbar() { return m_toolbar; }
    StatusBar& GetStatusBar() { return m_statusBar; }
    const res::AcceleratorTable* Accelerators() const { return m_accelerators; }

    // The view commands go to first (nullptr: none).
    void SetActiveView(Window* view);
    Window* GetActiveView() const { return m_view; }
    // The document, asked after the view and before the main window (nullptr: none).
    void SetDocumentTarget(CommandTarget* document) { m_document = document; }
    CommandTarget* GetDocumentTarget() const { return m_document; }

    CommandChain Chain();
    bool RouteCommand(unsigned id);
    CommandState QueryCommand(unsigned id);

    // Shrinks the window, from then on, so that its view needs no more room than its
    // template gives it (the view's size depends on its font, so the host measures
    // it); a window already smaller keeps its size. Announced as a geometry change.
    void ShrinkToFitView();
    bool ShrinksToFitView() const { return m_shrinkToFitView; }

    // Shows the window through the host.
    void ShowWindow(ShowState state);
    ShowState GetShowState() const { return m_showState; }
    // Paints what is pending now (the host's paint pump).
    void UpdateWindow();

    // --- A person's input ---
    // Opens popup `index` of the menu bar: its items' update handlers run.
    bool OpenMenu(std::size_t index);
    // Chooses a menu command: its update handler runs first; nothing happens when
    // it is disabled or not in the menu.
    bool ChooseMenuCommand(unsigned id);
    bool ClickToolbarButton(unsigned id);
    // The idle step: toolbar buttons follow their update handlers, the lock-key
    // indicators their keys.
    void Idle();
    // The Caps, Num and Scroll Lock panes show their text while the host reports
    // their key on (asked at idle time and when the host sees a key change).
    void UpdateKeyIndicators();
    // The mouse rests on the menu item or toolbar button of `command`: the message
    // pane shows the command's prompt, the part of its string before "\n" (empty
    // for a command whose string is only "\nTooltip").
    void ShowCommandPrompt(unsigned command);
    // The menu has closed or the mouse has left the button: the idle prompt again.
    void ShowIdlePrompt();

    // A context menu: popup `index` of menu `menuId`; update handlers run, the host
    // lets the person choose, the command is routed. Returns the command (0: none).
    unsigned TrackPopupMenu(unsigned menuId, std::size_t index, Point screen);

    bool IsClosed() const { return m_closed; }

    // The accelerators.
    bool PreTranslateKey(unsigned key, std::uint8_t modifiers) override;

protected:
    // The close request (close box, File > Exit): true lets the window close.
    virtual bool OnClose();
    void OnCloseBox() override;

private:
    void OnAppExit();
    void SetMessagePane(const std::string& text);

    unsigned m_resourceId = 0;
    Menu m_menu;
    Toolbar m_toolbar;
    StatusBar m_statusBar;
    const res::AcceleratorTable* m_accelerators = nullptr;
    Window* m_view = nullptr;
    CommandTarget* m_document = nullptr;
    ShowState m_showState = ShowState::Hidden;
    bool m_closed = false;
    bool m_shrinkToFitView = false;
};

}  // namespace platform::ui
