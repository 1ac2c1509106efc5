// The Ethernet Connection dialog: keep the device search, or clear the check box and
// type the one address the search asks. English and Simplified Chinese.
#include "res/dialog_template.h"

namespace {

struct EthernetConnectionTexts {
    const char* caption;
    const char* enableSearch;
    const char* ok;
    const char* cancel;
};

res::DialogTemplate EthernetConnection(res::Language language, const EthernetConnectionTexts& t)
{
    using res::ControlKind;
    namespace cs = res::cs;
    return {187,
            language,
            t.caption,
            0,
            0,
            196,
            98,
            "MS Shell Dlg",
            8,
            res::ds::Standard | res::ds::CenterWindow,
            {
                {ControlKind::GroupBox, res::kStaticId, "", 7, 7, 182, 60, 0, ""},
                {ControlKind::CheckBox, 1043, t.enableSearch, 20, 20, 150, 10, cs::TabStop | cs::Group, ""},
                {ControlKind::Static, res::kStaticId, "IP:", 20, 43, 16, 8, 0, ""},
                {ControlKind::IpAddress, 2044, "", 42, 40, 100, 14, cs::TabStop, ""},
                {ControlKind::PushButton, 1, t.ok, 36, 76, 50, 14, cs::DefaultButton | cs::TabStop | cs::Group, ""},
                {ControlKind::PushButton, 2, t.cancel, 110, 76, 50, 14, cs::TabStop, ""},
            }};
}

const res::DialogRegistration kEnglish{
    EthernetConnection(res::Language::English, {"Ethernet Connection", "Enable search function", "OK", "CANCEL"})};
const res::DialogRegistration kChinese{
    EthernetConnection(res::Language::Chinese, {"以太网连接", "启用搜索功能", "确定", "取消"})};

}  // namespace
