#include "platform/ui/menu.h"

namespace platform::ui {

namespace {
MenuEntry FromItem(const res::MenuItem& item)
{
    MenuEntry entry;
    entry.kind = item.kind;
    entry.text = item.text;
    entry.command = item.command;
    entry.enabled = (item.flags & res::MenuItem::Grayed) == 0;
    entry.checked = (item.flags & res::MenuItem::Checked) != 0;
    for (const res::MenuItem& child : item.items)
        entry.entries.push_back(FromItem(child));
    return entry;
}

MenuEntry* FindIn(std::vector<MenuEntry>& entries, unsigned command)
{
    for (MenuEntry& e : entries) {
        if (e.kind == res::MenuItem::Kind::Command && e.command == command)
            return &e;
        if (e.IsPopup())
            if (MenuEntry* found = FindIn(e.entries, command))
                return found;
    }
    return nullptr;
}

bool UpdateEntries(std::vector<MenuEntry>& entries, const CommandChain& chain)
{
    bool changed = false;
    for (MenuEntry& e : entries) {
        if (e.IsPopup())
            changed |= UpdateEntries(e.entries, chain);
        else if (e.kind == res::MenuItem::Kind::Command)
            changed |= ApplyCommandState(e, QueryCommand(chain, e.command));
    }
    return changed;
}
}  // namespace

Menu::Menu(const res::MenuTemplate& tmpl) { Assign(tmpl); }

Menu Menu::Load(unsigned id)
{
    const res::MenuTemplate* tmpl = res::FindMenu(id);
    return tmpl ? Menu(*tmpl) : Menu();
}

void Menu::Assign(const res::MenuTemplate& tmpl)
{
    m_entries.clear();
    for (const res::MenuItem& item : tmpl.items)
        m_entries.push_back(FromItem(item));
    m_observers.Notify(*this);
}

MenuEntry* Menu::FindCommand(unsigned command) { return FindIn(m_entries, command); }

const MenuEntry* Menu::FindCommand(unsigned command) const
{
    return FindIn(const_cast<std::vector<MenuEntry>&>(m_entries), command);
}

const MenuEntry* Menu::Popup(std::size_t index) const
{
    return index < m_entries.size() && m_entries[index].IsPopup() ? &m_entries[index] : nullptr;
}

void Menu::UpdatePopup(MenuEntry& popup, const CommandChain& chain)
{
    if (UpdateEntries(popup.entries, chain))
        m_observers.Notify(*this);
}

void Menu::UpdateAll(const CommandChain& chain)
{
    if (UpdateEntries(m_entries, chain))
        m_observers.Notify(*this);
}

bool ApplyCommandState(MenuEntry& entry, const CommandState& state)
{
    bool changed = entry.enabled != state.enabled;
    entry.enabled = state.enabled;
    if (state.checked && entry.checked != *state.checked) {
        entry.checked = *state.checked;
        changed = true;
    }
    if (state.text && entry.text != *state.text) {
        entry.text = *state.text;
        changed = true;
    }
    return changed;
}

}  // namespace platform::ui
