#include "platform/ui/focus_manager.h"

#include <algorithm>

#include "platform/ui/control.h"
#include "platform/ui/window.h"

namespace platform::ui {

namespace {

Control* g_focus = nullptr;
unsigned long g_moves = 0;  // counts every change of the focus
int g_depth = 0;            // handlers running, nested

struct PendingKillFocus {
    std::weak_ptr<int> life;
    Control* control;
    int depth;
};
std::vector<PendingKillFocus> g_pending;

void SendKillFocus(Control& control)
{
    const int code = control.KillFocusCode();
    if (code != kNoNotification)
        control.Notify(code);
}

void SendSetFocus(Control& control)
{
    const int code = control.SetFocusCode();
    if (code != kNoNotification)
        control.Notify(code);
}

// Delivers the kill-focus of controls hidden inside handlers deeper than g_depth.
void FlushPending()
{
    std::vector<PendingKillFocus> due;
    for (auto it = g_pending.begin(); it != g_pending.end();) {
        if (it->depth > g_depth) {
            due.push_back(*it);
            it = g_pending.erase(it);
        } else {
            ++it;
        }
    }
    for (const PendingKillFocus& p : due)
        if (!p.life.expired())
            SendKillFocus(*p.control);
}

}  // namespace

Control* FocusManager::Current() { return g_focus; }

void FocusManager::MoveTo(Control* control)
{
    if (control == g_focus)
        return;
    std::weak_ptr<int> target = control ? control->LifeToken() : std::weak_ptr<int>();
    Control* old = g_focus;
    const unsigned long move = ++g_moves;
    g_focus = nullptr;
    if (old) {
        old->m_focus = false;
        old->Changed(Change::Focus);
        SendKillFocus(*old);  // runs to its end before the new control gets the focus
        if (move != g_moves)
            return;  // the kill-focus handler put the focus somewhere itself
    }
    if (!control || target.expired() || !control->IsVisible() || !control->IsEnabled())
        return;
    g_focus = control;
    control->m_focus = true;
    control->Changed(Change::Focus);
    SendSetFocus(*control);
}

FocusManager::Saved FocusManager::TakeForModal()
{
    Saved saved;
    if (g_focus) {
        saved.control = g_focus;
        saved.life = g_focus->LifeToken();
    }
    MoveTo(nullptr);
    return saved;
}

void FocusManager::RestoreAfterModal(const Saved& saved)
{
    if (saved.control && !saved.life.expired() && saved.control->IsVisible() && saved.control->IsEnabled())
        MoveTo(saved.control);
    else
        MoveTo(nullptr);
}

void FocusManager::RunHandler(const std::function<void()>& handler)
{
    struct Depth {
        Depth() { ++g_depth; }
        ~Depth() { --g_depth; }
    };
    {
        Depth depth;
        handler();
    }
    FlushPending();
}

int FocusManager::HandlerDepth() { return g_depth; }

void FocusManager::ControlHidden(Control& control)
{
    if (g_focus != &control)
        return;
    ++g_moves;
    g_focus = nullptr;
    control.m_focus = false;
    control.Changed(Change::Focus);
    if (g_depth == 0)
        SendKillFocus(control);
    else
        g_pending.push_back({control.LifeToken(), &control, g_depth});
}

void FocusManager::ControlDisabled(Control& control) { ControlHidden(control); }

void FocusManager::ControlDestroyed(Control& control)
{
    if (g_focus == &control) {
        g_focus = nullptr;
        ++g_moves;
    }
    std::erase_if(g_pending, [&](const PendingKillFocus& p) { return p.control == &control; });
}

void FocusManager::WindowDestroyed(Window& window)
{
    if (g_focus && &g_focus->Owner() == &window) {
        g_focus->m_focus = false;
        g_focus = nullptr;
        ++g_moves;
    }
    std::erase_if(g_pending, [&](const PendingKillFocus& p) {
        return p.life.expired() || &p.control->Owner() == &window;
    });
}

void FocusManager::Reset()
{
    if (g_focus)
        g_focus->m_focus = false;
    g_focus = nullptr;
    g_pending.clear();
    g_depth = 0;
    ++g_moves;
}

}  // namespace platform::ui
