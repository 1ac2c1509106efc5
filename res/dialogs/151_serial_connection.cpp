// The Serial Connection dialog: the port (1022) and the four line settings (baud
// 1018, parity 1019, data bits 1020, stop bits 1021), in English and Simplified
// Chinese. The line-setting boxes only show the stored values: they are disabled.
// No list is sorted: an entry's position is the index the port is opened with.
#include "res/dialog_template.h"

namespace {

struct SerialConnectionTexts {
    const char* caption;
    const char* port;
    const char* baud;
    const char* parity;
    const char* dataBits;
    const char* stopBits;
    const char* ok;
    const char* cancel;
};

res::DialogTemplate SerialConnection(res::Language language, const SerialConnectionTexts& t)
{
    using res::ControlKind;
    namespace cs = res::cs;
    constexpr std::uint32_t kBox = cs::DropDown | cs::AutoHScroll | cs::VScroll | cs::TabStop;
    return {151,
            language,
            t.caption,
            0,
            0,
            186,
            128,
            "MS Shell Dlg",
            8,
            res::ds::Standard | res::ds::CenterWindow,
            {
                {ControlKind::Static, res::kStaticId, t.port, 14, 15, 52, 8, 0, {}},
                {ControlKind::ComboBox, 1022, "", 72, 13, 100, 80, kBox | cs::Group, {}},
                {ControlKind::Static, res::kStaticId, t.baud, 14, 33, 52, 8, 0, {}},
                {ControlKind::ComboBox, 1018, "", 72, 31, 100, 80, kBox | cs::Disabled, {}},
                {ControlKind::Static, res::kStaticId, t.parity, 14, 51, 52, 8, 0, {}},
                {ControlKind::ComboBox, 1019, "", 72, 49, 100, 70, kBox | cs::Disabled, {}},
                {ControlKind::Static, res::kStaticId, t.dataBits, 14, 69, 52, 8, 0, {}},
                {ControlKind::ComboBox, 1020, "", 72, 67, 100, 60, kBox | cs::Disabled, {}},
                {ControlKind::Static, res::kStaticId, t.stopBits, 14, 87, 52, 8, 0, {}},
                {ControlKind::ComboBox, 1021, "", 72, 85, 100, 50, kBox | cs::Disabled, {}},
                {ControlKind::PushButton, 1, t.ok, 30, 106, 50, 14,
                 cs::DefaultButton | cs::Group | cs::TabStop, {}},
                {ControlKind::PushButton, 2, t.cancel, 106, 106, 50, 14, cs::TabStop, {}},
            }};
}

const res::DialogRegistration kEnglish{SerialConnection(
    res::Language::English,
    {"Serial Connection", "Serial Port", "Baud Rate", "Check Bit", "Data Bits", "Stop Bits", "OK",
     "CANCEL"})};
const res::DialogRegistration kChinese{SerialConnection(
    res::Language::Chinese,
    {"串口连接", "串口", "波特率", "校验位", "数据位", "停止位", "确定", "取消"})};

}  // namespace
