// The Download Configuration dialog of the EtherNet/IP gateway: Download sends the
// project over TCP, Exit offers the remote restart. English and Simplified Chinese.
#include "res/dialog_template.h"

namespace {

struct DownloadConfigurationTexts {
    const char* caption;
    const char* status;
    const char* download;
    const char* exit;
};

res::DialogTemplate DownloadConfiguration(res::Language language, const DownloadConfigurationTexts& t)
{
    using res::ControlKind;
    namespace cs = res::cs;
    return {189,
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
                {ControlKind::Static, 1047, t.status, 17, 28, 186, 10, cs::CenterText, ""},
                {ControlKind::PushButton, 1, t.download, 42, 68, 56, 14,
                 cs::DefaultButton | cs::TabStop | cs::Group, ""},
                {ControlKind::PushButton, 2, t.exit, 122, 68, 56, 14, cs::TabStop, ""},
            }};
}

const res::DialogRegistration kEnglish{DownloadConfiguration(
    res::Language::English,
    {"Download Configuration", "Click to download the configuration", "Download", "Exit"})};
const res::DialogRegistration kChinese{
    DownloadConfiguration(res::Language::Chinese, {"下载配置", "点击下载配置", "下载", "退出"})};

}  // namespace
