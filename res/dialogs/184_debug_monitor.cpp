// The Debug dialog: the gateway's records in a list, the write's mapping address and
// data with Send, and the buttons to pause the display, save to a file and leave.
// English and Simplified Chinese.
#include "res/dialog_template.h"

namespace {

struct DebugTexts {
    const char* caption;
    const char* pause;
    const char* save;
    const char* send;
    const char* exit;
    const char* data;
    const char* mapping;
};

res::DialogTemplate Debug(res::Language language, const DebugTexts& t)
{
    using res::ControlKind;
    namespace cs = res::cs;
    return {184,
            language,
            t.caption,
            0,
            0,
            430,
            252,
            "MS Shell Dlg",
            8,
            res::ds::Standard | res::ds::CenterWindow,
            {
                {ControlKind::ReportList, 2001, "", 7, 7, 416, 186,
                 cs::SingleSel | cs::ShowSelAlways | cs::Border | cs::TabStop | cs::Group, ""},
                {ControlKind::Static, res::kStaticId, t.mapping, 7, 205, 80, 8, 0, ""},
                {ControlKind::Edit, 1040, "", 90, 203, 40, 14, cs::Border | cs::AutoHScroll | cs::TabStop, ""},
                {ControlKind::Static, res::kStaticId, t.data, 140, 205, 30, 8, 0, ""},
                {ControlKind::Edit, 1020, "", 172, 203, 180, 14, cs::Border | cs::AutoHScroll | cs::TabStop, ""},
                {ControlKind::PushButton, 1038, t.send, 363, 202, 60, 14, cs::TabStop, ""},
                {ControlKind::PushButton, 1042, t.pause, 223, 231, 60, 14, cs::TabStop | cs::Group, ""},
                {ControlKind::PushButton, 1034, t.save, 293, 231, 60, 14, cs::TabStop, ""},
                {ControlKind::PushButton, 2, t.exit, 363, 231, 60, 14, cs::TabStop, ""},
            }};
}

const res::DialogRegistration kEnglish{
    Debug(res::Language::English, {"Debug", "Stop", "Save ", "Send", "Exit", "Data:", "The memory mapping:"})};
const res::DialogRegistration kChinese{
    Debug(res::Language::Chinese, {"调试", "暂停显示", "保存内容", "发送", "退出", "数据：", "内存映射："})};

}  // namespace
