// A menu made from a res menu template, with the enabled and checked state and text
// of each item. The state of a popup's items is asked from the update handlers just
// before it opens (FrameWindow::OpenMenu, TrackPopupMenu).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/command_route.h"
#include "platform/ui/observer_list.h"
#include "res/menu_template.h"

namespace platform::ui {

struct MenuEntry {
    res::MenuItem::Kind kind = res::MenuItem::Kind::Command;
    std::string text;
    unsigned command = 0;
    bool enabled = true;
    bool checked = false;
    std::vector<MenuEntry> entries;  // popups

    bool IsPopup() const { return kind == res::MenuItem::Kind::Popup; }
    bool IsSeparator() const { return kind == res::MenuItem::Kind::Separator; }
};

class Menu {
public:
    Menu() = default;
    explicit Menu(const res::MenuTemplate& tmpl);
    // The menu `id` in the running language; empty when there is none.
    static Menu Load(unsigned id);
    // Replaces the entries by the template's.
    void Assign(const res::MenuTemplate& tmpl);

    bool Empty() const { return m_entries.empty(); }
    const std::vector<MenuEntry>& Entries() const { return m_entries; }
    std::vector<MenuEntry>& Entries() { return m_entries; }
    MenuEntry* FindCommand(unsigned command);
    const MenuEntry* FindCommand(unsigned command) const;
    // The popup at `index` of the top level, nullptr when out of range.
    const MenuEntry* Popup(std::size_t index) const;

    // Asks the update handlers of every command item below `popup` (nested popups
    // included) and stores the answers.
    void UpdatePopup(MenuEntry& popup, const CommandChain& chain);
    void UpdateAll(const CommandChain& chain);

    using Observer = ObserverList<Menu&>::Observer;
    int Subscribe(Observer observer) { return m_observers.Subscribe(std::move(observer)); }
    void Unsubscribe(int token) { m_observers.Unsubscribe(token); }

private:
    std::vector<MenuEntry> m_entries;
    ObserverList<Menu&> m_observers;
};

// Applies a command state to a menu entry; true when anything changed.
bool ApplyCommandState(MenuEntry& entry, const CommandState& state);

}  // namespace platform::ui
