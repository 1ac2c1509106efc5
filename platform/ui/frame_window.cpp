#include "platform/ui/frame_window.h"

#include "platform/ui/focus_manager.h"
#include "platform/ui/host.h"
#include "res/string_table.h"
#include "res/toolbar_template.h"

namespace platform::ui {

FrameWindow::FrameWindow() : Window(0, nullptr)
{
    MapCommand(ID_APP_EXIT, &FrameWindow::OnAppExit);
}

FrameWindow::~FrameWindow() = default;

void FrameWindow::LoadFrame(unsigned resourceId)
{
    m_resourceId = resourceId;
    if (const res::MenuTemplate* menu = res::FindMenu(resourceId))
        m_menu.Assign(*menu);
    if (const res::ToolbarTemplate* toolbar = res::FindToolbar(resourceId))
        m_toolbar.Assign(*toolbar);
    m_accelerators = res::FindAccelerators(resourceId);
}

void FrameWindow::SetActiveView(Window* view) { m_view = view; }

CommandChain FrameWindow::Chain() { return {m_view, m_document, this, GetApplicationTarget()}; }

bool FrameWindow::RouteCommand(unsigned id) { return platform::ui::RouteCommand(Chain(), id); }

CommandState FrameWindow::QueryCommand(unsigned id) { return platform::ui::QueryCommand(Chain(), id); }

void FrameWindow::ShrinkToFitView()
{
    m_shrinkToFitView = true;
    NotifyObservers({WindowChange::Geometry});
}

void FrameWindow::ShowWindow(ShowState state)
{
    m_showState = state;
    Show(state != ShowState::Hidden);
    NotifyObservers({WindowChange::Visible});
    if (state != ShowState::Hidden)
        GetHost().ShowFrame(*this);
}

void FrameWindow::UpdateWindow() { GetHost().PumpPaint(); }

bool FrameWindow::OpenMenu(std::size_t index)
{
    if (index >= m_menu.Entries().size() || !m_menu.Entries()[index].IsPopup())
        return false;
    m_menu.UpdatePopup(m_menu.Entries()[index], Chain());
    return true;
}

bool FrameWindow::ChooseMenuCommand(unsigned id)
{
    MenuEntry* entry = m_menu.FindCommand(id);
    if (!entry || !IsEnabled())
        return false;
    const CommandState state = QueryCommand(id);
    ApplyCommandState(*entry, state);
    if (!state.enabled)
        return false;
    return RouteCommand(id);
}

bool FrameWindow::ClickToolbarButton(unsigned id)
{
    if (!m_toolbar.Visible() || !m_toolbar.Find(id) || !IsEnabled())
        return false;
    if (!QueryCommand(id).enabled)
        return false;
    return RouteCommand(id);
}

void FrameWindow::Idle()
{
    m_toolbar.Update(Chain());
    UpdateKeyIndicators();
}

void FrameWindow::UpdateKeyIndicators()
{
    const unsigned keys = HasHost() ? GetHost().LockKeys() : 0;
    const auto& panes = m_statusBar.Panes();
    for (std::size_t i = 0; i < panes.size(); ++i) {
        switch (panes[i].id) {
        case ID_INDICATOR_CAPS: m_statusBar.SetPaneOn(i, keys & lock::Caps); break;
        case ID_INDICATOR_NUM: m_statusBar.SetPaneOn(i, keys & lock::Num); break;
        case ID_INDICATOR_SCRL: m_statusBar.SetPaneOn(i, keys & lock::Scroll); break;
        default: break;
        }
    }
}

unsigned FrameWindow::TrackPopupMenu(unsigned menuId, std::size_t index, Point screen)
{
    Menu menu = Menu::Load(menuId);
    if (index >= menu.Entries().size() || !menu.Entries()[index].IsPopup())
        return 0;
    MenuEntry& popup = menu.Entries()[index];
    menu.UpdatePopup(popup, Chain());
    const unsigned command = GetHost().TrackPopupMenu(popup, screen, *this);
    if (command == 0)
        return 0;
    const MenuEntry* chosen = menu.FindCommand(command);
    if (!chosen || !chosen->enabled)
        return 0;
    RouteCommand(command);
    return command;
}

bool FrameWindow::OnClose() { return true; }

void FrameWindow::OnCloseBox()
{
    if (m_closed)
        return;
    bool close = false;
    FocusManager::RunHandler([&] { close = OnClose(); });
    if (!close)
        return;
    m_closed = true;
    FocusManager::WindowDestroyed(*this);
    if (m_view)
        FocusManager::WindowDestroyed(*m_view);
    m_showState = ShowState::Hidden;
    Show(false);
    if (HasHost())
        GetHost().FrameClosed(*this);
}

void FrameWindow::OnAppExit() { CloseBox(); }

void FrameWindow::ShowCommandPrompt(unsigned command) { SetMessagePane(res::CommandPrompt(command)); }

void FrameWindow::ShowIdlePrompt() { SetMessagePane(res::LoadString(AFX_IDS_IDLEMESSAGE)); }

void FrameWindow::SetMessagePane(const std::string& text)
{
    const auto& panes = m_statusBar.Panes();
    for (std::size_t i = 0; i < panes.size(); ++i)
        if (panes[i].id == ID_SEPARATOR) {
            m_statusBar.SetPaneText(i, text);
            return;
        }
}

bool FrameWindow::PreTranslateKey(unsigned key, std::uint8_t modifiers)
{
    if (!m_accelerators)
        return false;
    const unsigned command = m_accelerators->Lookup(key, modifiers);
    if (command == 0)
        return false;
    if (IsEnabled() && QueryCommand(command).enabled)
        RouteCommand(command);
    return true;
}

}  // namespace platform::ui
