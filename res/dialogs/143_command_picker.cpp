// The command picker "Select Command": one sorted list of the Modbus function names
// and no buttons; a double-click on a name chooses it. English and Simplified Chinese.
#include "res/dialog_template.h"

namespace {

res::DialogTemplate SelectCommand(res::Language language, const char* caption, const char* fontName)
{
    using res::ControlKind;
    namespace cs = res::cs;
    return {143,
            language,
            caption,
            0,
            0,
            100,
            118,
            fontName,
            12,
            res::ds::Standard,
            {
                {ControlKind::ListBox, 1002, "", 7, 7, 86, 104,
                 cs::Border | cs::VScroll | cs::TabStop | cs::Notify | cs::Sorted, ""},
            }};
}

const res::DialogRegistration kEnglish{SelectCommand(res::Language::English, "Select Command", "Times New Roman")};
const res::DialogRegistration kChinese{SelectCommand(res::Language::Chinese, "选择命令", "宋体")};

}  // namespace
