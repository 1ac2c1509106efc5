// The Select Device dialog, asked at every start before any window exists: the
// gateway model of the Modbus-only family. The model list is a drop-down list, so
// OK always finds a model selected. English and Simplified Chinese.
#include "res/dialog_template.h"

namespace {

struct SelectDeviceTexts {
    const char* caption;
    const char* device;
    const char* ok;
    const char* cancel;
};

res::DialogTemplate SelectDevice(res::Language language, const SelectDeviceTexts& t)
{
    using res::ControlKind;
    namespace cs = res::cs;
    return {161,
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
                {ControlKind::GroupBox, res::kStaticId, "", 7, 7, 173, 52, 0, ""},
                {ControlKind::Static, res::kStaticId, t.device, 22, 29, 34, 8, 0, ""},
                {ControlKind::ComboBox, 1030, "", 60, 27, 104, 60,
                 cs::DropDownList | cs::Sorted | cs::VScroll | cs::TabStop | cs::Group, ""},
                {ControlKind::PushButton, 1, t.ok, 35, 68, 50, 14, cs::DefaultButton | cs::TabStop | cs::Group, ""},
                {ControlKind::PushButton, 1032, t.cancel, 102, 68, 50, 14, cs::TabStop, ""},
            }};
}

const res::DialogRegistration kEnglish{
    SelectDevice(res::Language::English, {"Select Device", "Device:", "OK", "CANCEL"})};
const res::DialogRegistration kChinese{
    SelectDevice(res::Language::Chinese, {"选择设备", "设备:", "确定", "取消"})};

}  // namespace
