// The Download Configuration dialog of the serial download: the progress display is
// made at run time inside the group box; Download (1026) is enabled once the project
// has passed its check and the port is open. English and Simplified Chinese.
#include "res/dialog_template.h"

namespace {

struct DownloadTexts {
    const char* caption;
    const char* download;
    const char* exit;
};

res::DialogTemplate DownloadConfiguration(res::Language language, const DownloadTexts& t)
{
    using res::ControlKind;
    namespace cs = res::cs;
    return {149,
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
                {ControlKind::PushButton, 1026, t.download, 45, 119, 56, 14,
                 cs::DefaultButton | cs::Disabled | cs::TabStop | cs::Group, ""},
                {ControlKind::PushButton, 2, t.exit, 126, 119, 56, 14, cs::TabStop, ""},
            }};
}

const res::DialogRegistration kEnglish{
    DownloadConfiguration(res::Language::English, {"Download Configuration", "Download", "Exit"})};
const res::DialogRegistration kChinese{DownloadConfiguration(res::Language::Chinese, {"下载配置", "下载", "退出"})};

}  // namespace
