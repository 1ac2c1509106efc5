// The Searching Device dialog: the gateways that answered the device search, one row
// each, with the search's progress and state; Login takes the clicked row's address.
// English and Simplified Chinese.
#include "res/dialog_template.h"

namespace {

struct SearchingDeviceTexts {
    const char* caption;
    const char* searching;
    const char* refresh;
    const char* login;
    const char* cancel;
};

res::DialogTemplate SearchingDevice(res::Language language, const SearchingDeviceTexts& t)
{
    using res::ControlKind;
    namespace cs = res::cs;
    return {188,
            language,
            t.caption,
            0,
            0,
            410,
            196,
            "MS Shell Dlg",
            8,
            res::ds::Standard | res::ds::CenterWindow,
            {
                {ControlKind::ReportList, 2001, "", 7, 7, 396, 130,
                 cs::SingleSel | cs::ShowSelAlways | cs::Border | cs::TabStop | cs::Group, ""},
                {ControlKind::Static, 1046, t.searching, 7, 145, 120, 8, 0, ""},
                {ControlKind::Progress, 1015, "", 130, 144, 273, 10, cs::Border, ""},
                {ControlKind::PushButton, 1045, t.refresh, 189, 172, 60, 14, cs::TabStop | cs::Group, ""},
                {ControlKind::PushButton, 1, t.login, 266, 172, 60, 14, cs::DefaultButton | cs::TabStop, ""},
                {ControlKind::PushButton, 2, t.cancel, 343, 172, 60, 14, cs::TabStop, ""},
            }};
}

const res::DialogRegistration kEnglish{
    SearchingDevice(res::Language::English, {"Searching Device", "Searching", "Refresh", "Login", "Cancel"})};
const res::DialogRegistration kChinese{
    SearchingDevice(res::Language::Chinese, {"搜索设备", "正在搜索", "刷新", "登录", "取消"})};

}  // namespace
