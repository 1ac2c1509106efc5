// Dialog templates as data: the controls of a dialog or form view with their kinds,
// numbers, texts, positions in dialog units and styles, per language. Each template
// lives in its own file res/dialog_<id>.cpp and registers itself:
//
//     static const res::DialogRegistration kEnglish{{161, res::Language::English,
//         "Select Device", 0, 0, 187, 92, "MS Shell Dlg", 8, res::ds::ModalFrame, {...}}};
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "res/string_table.h"

namespace res {

// The control number of labels and frames that nobody addresses.
inline constexpr int kStaticId = -1;

enum class ControlKind {
    Static,        // text label
    Picture,       // icon or bitmap
    PushButton,    // also the default push button (cs::DefaultButton)
    CheckBox,      // toggles on a click
    RadioButton,   // checks itself, unchecks the rest of its group, on a click
    GroupBox,
    ComboBox,
    Edit,
    ListBox,
    CheckListBox,
    ReportList,    // list view in report mode
    Progress,
    IpAddress,
    Tree,          // model in platform/ui/tree_ctrl.h
    Grid,          // model in platform/ui/grid_ctrl.h
    Custom,        // anything else, told apart by ControlTemplate::className
};

const char* ControlKindName(ControlKind kind);

// Control style flags.
namespace cs {
inline constexpr std::uint32_t DefaultButton = 1u << 0;   // push button that Enter presses
inline constexpr std::uint32_t Group = 1u << 1;           // first control of a group
inline constexpr std::uint32_t TabStop = 1u << 2;
inline constexpr std::uint32_t Hidden = 1u << 3;          // not visible when created
inline constexpr std::uint32_t Disabled = 1u << 4;
inline constexpr std::uint32_t DropDown = 1u << 5;        // combo: edit field + list
inline constexpr std::uint32_t DropDownList = 1u << 6;    // combo: list only, no typed text
inline constexpr std::uint32_t Sorted = 1u << 7;          // combo, list box: sorted insertion
inline constexpr std::uint32_t AutoHScroll = 1u << 8;     // edit, combo
inline constexpr std::uint32_t AutoVScroll = 1u << 9;
inline constexpr std::uint32_t ReadOnly = 1u << 10;       // edit
inline constexpr std::uint32_t Number = 1u << 11;         // edit: digits only
inline constexpr std::uint32_t Multiline = 1u << 12;      // edit
inline constexpr std::uint32_t Password = 1u << 13;       // edit
inline constexpr std::uint32_t Border = 1u << 14;
inline constexpr std::uint32_t Sunken = 1u << 15;
inline constexpr std::uint32_t ClientEdge = 1u << 16;
inline constexpr std::uint32_t VScroll = 1u << 17;
inline constexpr std::uint32_t HScroll = 1u << 18;
inline constexpr std::uint32_t CenterText = 1u << 20;     // static, button
inline constexpr std::uint32_t RightText = 1u << 21;
inline constexpr std::uint32_t Notify = 1u << 22;         // static, list box: send clicks
inline constexpr std::uint32_t WantReturn = 1u << 23;     // multi-line edit keeps Enter
inline constexpr std::uint32_t MultipleSel = 1u << 24;    // list box
inline constexpr std::uint32_t SingleSel = 1u << 25;      // report list
inline constexpr std::uint32_t ShowSelAlways = 1u << 26;  // report list, tree
inline constexpr std::uint32_t HasButtons = 1u << 27;     // tree
inline constexpr std::uint32_t HasLines = 1u << 28;       // tree
inline constexpr std::uint32_t LinesAtRoot = 1u << 29;    // tree
inline constexpr std::uint32_t Simple = 1u << 30;         // combo: list always shown
}  // namespace cs

// Dialog style flags.
namespace ds {
inline constexpr std::uint32_t ModalFrame = 1u << 0;
inline constexpr std::uint32_t SysMenu = 1u << 1;     // close box
inline constexpr std::uint32_t Caption = 1u << 2;
inline constexpr std::uint32_t Child = 1u << 3;       // form view inside a frame
inline constexpr std::uint32_t CenterWindow = 1u << 4;
inline constexpr std::uint32_t MinimizeBox = 1u << 5;
inline constexpr std::uint32_t MaximizeBox = 1u << 6;
inline constexpr std::uint32_t Resizable = 1u << 7;
inline constexpr std::uint32_t Popup = 1u << 8;       // no caption or frame; shown without activation
inline constexpr std::uint32_t Standard = ModalFrame | SysMenu | Caption;
}  // namespace ds

struct ControlTemplate {
    ControlKind kind = ControlKind::Static;
    int id = kStaticId;
    std::string text;          // UTF-8; for pictures the icon name
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::uint32_t style = 0;   // cs:: flags
    std::string className;     // for ControlKind::Custom
};

struct DialogTemplate {
    unsigned id = 0;
    Language language = Language::English;
    std::string caption;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::string fontName = "MS Shell Dlg";
    int fontSize = 8;                  // points
    std::uint32_t style = ds::Standard;
    std::vector<ControlTemplate> controls;  // in tab order

    const ControlTemplate* FindControl(int controlId) const;
};

// The template `id` in the running language (res::CurrentLanguage()), or in
// English when it has no translation; nullptr when there is none.
const DialogTemplate* FindDialogTemplate(unsigned id);
const DialogTemplate* FindDialogTemplate(unsigned id, Language language);
// True when `id` has its own template in `language` (no fall-back).
bool HasDialogTemplate(unsigned id, Language language);

// Registers a template; a file-scope object of this type in res/dialog_<id>.cpp.
struct DialogRegistration {
    explicit DialogRegistration(DialogTemplate dialog);
};

}  // namespace res
