// The Upload Configuration dialog of the EtherNet/IP gateway: Upload reads the
// gateway's configuration over TCP into the project. English and Simplified Chinese.
#include "res/dialog_template.h"

namespace {

struct UploadConfigurationTexts {
    const char* caption;
    const char* status;
    const char* upload;
    const char* exit;
};

res::DialogTemplate UploadConfiguration(res::Language language, const UploadConfigurationTexts& t)
{
    using res::ControlKind;
    namespace cs = res::cs;
    return {190,
            language,
            t.caption,
            0,
            0,
            220,
            92,
            "MS Shell Dlg",
            8,
            res::ds::Standard | res::ds::CenterWindow,
            {
                {ControlKind::GroupBox, res::kStaticId, "", 7, 7, 206, 52, 0, ""},
                {ControlKind::Static, 1048, t.status, 17, 28, 186, 10, cs::CenterText, ""},
                {ControlKind::PushButton, 1031, t.upload, 42, 68, 56, 14,
                 cs::DefaultButton | cs::TabStop | cs::Group, ""},
                {ControlKind::PushButton, 2, t.exit, 122, 68, 56, 14, cs::TabStop, ""},
            }};
}

const res::DialogRegistration kEnglish{UploadConfiguration(
    res::Language::English, {"Upload Configuration", "Click to upload the configuration", "Upload", "Exit"})};
const res::DialogRegistration kChinese{
    UploadConfiguration(res::Language::Chinese, {"上传配置", "点击上传配置", "上传", "退出"})};

}  // namespace
