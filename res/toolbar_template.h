// Toolbars as data: buttons (command number and icon name) and separators (command
// 0). The tooltip and status-bar prompt of a button are the string of its command
// number, "prompt\ntooltip", as for menu items. The same in every language.
#pragma once

#include <string>
#include <vector>

namespace res {

struct ToolbarButton {
    unsigned command = 0;  // 0: a separator
    std::string icon;      // name of the icon in res/icons
    bool IsSeparator() const { return command == 0; }
};

struct ToolbarTemplate {
    unsigned id = 0;
    int buttonWidth = 16, buttonHeight = 15;  // pixels of the icon
    std::vector<ToolbarButton> buttons;
};

const ToolbarTemplate* FindToolbar(unsigned id);

struct ToolbarRegistration {
    explicit ToolbarRegistration(ToolbarTemplate toolbar);
};

// The parts of a command's string "prompt\ntooltip": the status-bar prompt and the
// tooltip (empty when missing).
std::string CommandPrompt(unsigned command);
std::string CommandTooltip(unsigned command);

}  // namespace res
