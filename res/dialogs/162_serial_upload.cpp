// The Upload Configuration dialog of the serial upload: the progress display is made
// at run time inside the group box, as in the download dialog. English and Simplified
// Chinese.
#include "res/dialog_template.h"

namespace {

struct UploadTexts {
    const char* caption;
    const char* upload;
    const char* exit;
};

res::DialogTemplate UploadConfiguration(res::Language language, const UploadTexts& t)
{
    using res::ControlKind;
    namespace cs = res::cs;
    return {162,
            language,
            t.caption,
            0,
            0,
            227,
            140,
            "MS Shell Dlg",
            8,
            res::ds::Standard | res::ds::CenterWindow,
            {
                {ControlKind::GroupBox, res::kStaticId, "", 7, 7, 213, 104, 0, ""},
                {ControlKind::PushButton, 1031, t.upload, 45, 119, 56, 14,
                 cs::DefaultButton | cs::TabStop | cs::Group, ""},
                {ControlKind::PushButton, 2, t.exit, 126, 119, 56, 14, cs::TabStop, ""},
            }};
}

const res::DialogRegistration kEnglish{
    UploadConfiguration(res::Language::English, {"Upload Configuration", "Upload", "Exit"})};
const res::DialogRegistration kChinese{UploadConfiguration(res::Language::Chinese, {"上传配置", "上传", "退出"})};

}  // namespace
