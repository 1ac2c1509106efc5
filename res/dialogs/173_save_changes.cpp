// The Save Configuration dialog, asked when the main window closes with unsaved
// changes: YES (1034) saves, NO (IDOK, the default button) closes without saving,
// CANCEL (IDCANCEL) keeps the window open. English and Simplified Chinese.
#include "res/dialog_template.h"

namespace {

struct SaveConfigurationTexts {
    const char* caption;
    const char* message;
    const char* yes;
    const char* no;
    const char* cancel;
};

res::DialogTemplate SaveConfiguration(res::Language language, const SaveConfigurationTexts& t)
{
    using res::ControlKind;
    namespace cs = res::cs;
    return {173,
            language,
            t.caption,
            0,
            0,
            187,
            92,
            "MS Shell Dlg",
            8,
            res::ds::Standard | res::ds::CenterWindow,
            {
                {ControlKind::Picture, res::kStaticId, "velmora", 14, 16, 21, 20, 0, {}},
                {ControlKind::Static, res::kStaticId, t.message, 44, 20, 132, 16, 0, {}},
                // NO comes first in the tab order: the dialog opens with the focus on
                // it, so Enter answers NO.
                {ControlKind::PushButton, 1, t.no, 69, 64, 50, 14, cs::DefaultButton | cs::Group | cs::TabStop, {}},
                {ControlKind::PushButton, 1034, t.yes, 14, 64, 50, 14, cs::TabStop, {}},
                {ControlKind::PushButton, 2, t.cancel, 124, 64, 50, 14, cs::TabStop, {}},
            }};
}

const res::DialogRegistration kEnglish{SaveConfiguration(
    res::Language::English,
    {"Save Configuration", "Configuration has changed,wanna save it?", "YES(&Y)", "NO(&N)", "CANCEL"})};
const res::DialogRegistration kChinese{SaveConfiguration(
    res::Language::Chinese, {"保存配置", "配置已更改，是否保存？", "是(&Y)", "否(&N)", "取消"})};

}  // namespace
