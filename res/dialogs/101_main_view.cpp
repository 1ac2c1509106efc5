// The main view: the project tree on the left, the property grid on the right with
// its two hidden in-place editors, and the help-text pane under the grid. The form is
// the same in both languages.
#include "res/dialog_template.h"

namespace {

res::DialogTemplate MainViewForm(res::Language language)
{
    using res::ControlKind;
    namespace cs = res::cs;
    return {101,
            language,
            "",
            0,
            0,
            469,
            336,
            "MS Shell Dlg",
            8,
            res::ds::Child,
            {
                {ControlKind::Static, res::kStaticId, "Device", 7, 4, 154, 11, 0, {}},
                {ControlKind::Tree, 1000, "", 7, 16, 155, 316,
                 cs::Border | cs::HasButtons | cs::HasLines | cs::LinesAtRoot | cs::TabStop, {}},
                {ControlKind::Static, res::kStaticId, "Config", 166, 4, 294, 11, 0, {}},
                {ControlKind::Grid, 1003, "", 166, 16, 294, 194, cs::TabStop, {}},
                {ControlKind::ComboBox, 1004, "", 202, 205, 18, 139,
                 cs::Hidden | cs::DropDown | cs::Sorted | cs::VScroll | cs::TabStop, {}},
                {ControlKind::Edit, 1005, "", 198, 219, 31, 14, cs::Hidden | cs::Border | cs::AutoHScroll | cs::TabStop,
                 {}},
                {ControlKind::Static, 2014, "", 167, 213, 294, 119, cs::Sunken, {}},
            }};
}

const res::DialogRegistration kEnglish{MainViewForm(res::Language::English)};
const res::DialogRegistration kChinese{MainViewForm(res::Language::Chinese)};

}  // namespace
