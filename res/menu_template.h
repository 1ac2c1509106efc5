// Menus as data: a menu bar (or a set of context menus) of popups whose items carry
// a text with its & mnemonic and a "\t" accelerator text, a command number,
// separators and nested popups. Registered per language like dialog templates:
//
//     static const res::MenuRegistration kEnglish{{182, res::Language::English, {
//         res::MenuItem::Popup("&File", {
//             res::MenuItem::Command("&New\tCtrl+N", 57600),
//             res::MenuItem::Separator(),
//             res::MenuItem::Command("E&xit", 57665)})}}};
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "res/string_table.h"

namespace res {

struct MenuItem {
    enum class Kind { Command, Separator, Popup };
    // Initial states of an item.
    static constexpr std::uint32_t Grayed = 1u << 0;
    static constexpr std::uint32_t Checked = 1u << 1;

    Kind kind = Kind::Command;
    std::string text;      // "&New\tCtrl+N"
    unsigned command = 0;  // Command items
    std::uint32_t flags = 0;
    std::vector<MenuItem> items;  // Popup items

    static MenuItem Command(std::string text, unsigned command, std::uint32_t flags = 0);
    static MenuItem Separator();
    static MenuItem Popup(std::string text, std::vector<MenuItem> items);

    // The text without its accelerator part ("&New"), and the accelerator part
    // ("Ctrl+N", empty when there is none).
    std::string Label() const;
    std::string AcceleratorText() const;
    // The mnemonic character after a single '&' (0 when there is none).
    char Mnemonic() const;
};

struct MenuTemplate {
    unsigned id = 0;
    Language language = Language::English;
    std::vector<MenuItem> items;  // the popups of the bar, or context menus by position

    // The first command item with `command`, searched through all popups.
    const MenuItem* FindCommand(unsigned command) const;
};

const MenuTemplate* FindMenu(unsigned id);
const MenuTemplate* FindMenu(unsigned id, Language language);

struct MenuRegistration {
    explicit MenuRegistration(MenuTemplate menu);
};

}  // namespace res
