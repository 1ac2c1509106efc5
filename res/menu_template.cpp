#include "res/menu_template.h"

#include "res/resource_registry.h"

namespace res {

MenuItem MenuItem::Command(std::string text, unsigned command, std::uint32_t flags)
{
    MenuItem item;
    item.kind = Kind::Command;
    item.text = std::move(text);
    item.command = command;
    item.flags = flags;
    return item;
}

MenuItem MenuItem::Separator()
{
    MenuItem item;
    item.kind = Kind::Separator;
    return item;
}

MenuItem MenuItem::Popup(std::string text, std::vector<MenuItem> items)
{
    MenuItem item;
    item.kind = Kind::Popup;
    item.text = std::move(text);
    item.items = std::move(items);
    return item;
}

std::string MenuItem::Label() const
{
    const auto tab = text.find('\t');
    return tab == std::string::npos ? text : text.substr(0, tab);
}

std::string MenuItem::AcceleratorText() const
{
    const auto tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

char MenuItem::Mnemonic() const
{
    const std::string label = Label();
    for (std::size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&')
            continue;
        if (label[i + 1] == '&') {
            ++i;
            continue;
        }
        return label[i + 1];
    }
    return 0;
}

namespace {
const MenuItem* FindIn(const std::vector<MenuItem>& items, unsigned command)
{
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command && item.command == command)
            return &item;
        if (item.kind == MenuItem::Kind::Popup)
            if (const MenuItem* found = FindIn(item.items, command))
                return found;
    }
    return nullptr;
}
}  // namespace

const MenuItem* MenuTemplate::FindCommand(unsigned command) const { return FindIn(items, command); }

const MenuTemplate* FindMenu(unsigned id) { return FindMenu(id, CurrentLanguage()); }

const MenuTemplate* FindMenu(unsigned id, Language language)
{
    return ResourceRegistry<MenuTemplate>::Instance().Find(id, language);
}

MenuRegistration::MenuRegistration(MenuTemplate menu)
{
    const unsigned id = menu.id;
    const Language language = menu.language;
    ResourceRegistry<MenuTemplate>::Instance().Add(id, language, std::move(menu));
}

}  // namespace res
