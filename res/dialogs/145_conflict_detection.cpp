// The Conflict Detection dialog: the command list with its check boxes, the input and
// output grids (1007, 2008) and the legend of the four colours (swatches 1011..1014).
// No buttons: Enter ends it with OK, Escape and the close box with Cancel. English
// and Simplified Chinese; the Chinese legend labels are wider.
#include "res/dialog_template.h"

namespace {

struct ConflictDetectionTexts {
    const char* caption;
    const char* fontName;
    int fontSize;
    const char* commandList;
    const char* inputField;
    const char* outputField;
    const char* input;
    const char* output;
    const char* conflict;
    const char* localExchange;
    int inputWidth, outputWidth, conflictWidth, localExchangeWidth;
};

res::DialogTemplate ConflictDetection(res::Language language, const ConflictDetectionTexts& t)
{
    using res::ControlKind;
    namespace cs = res::cs;
    constexpr const char* kSwatch = "    ";  // four blanks, drawn on the swatch's colour
    return {145,
            language,
            t.caption,
            0,
            0,
            401,
            222,
            t.fontName,
            t.fontSize,
            res::ds::Standard | res::ds::CenterWindow,
            {
                {ControlKind::Static, res::kStaticId, t.commandList, 7, 2, 387, 12, 0, {}},
                {ControlKind::CheckListBox, 1001, "", 7, 13, 387, 83,
                 cs::Notify | cs::VScroll | cs::Border | cs::TabStop, {}},
                {ControlKind::Static, res::kStaticId, t.inputField, 7, 99, 191, 11, 0, {}},
                {ControlKind::Static, res::kStaticId, t.outputField, 202, 99, 192, 11, 0, {}},
                {ControlKind::Grid, 1007, "", 7, 109, 192, 97, cs::TabStop, {}},
                {ControlKind::Grid, 2008, "", 202, 109, 192, 97, cs::TabStop, {}},
                {ControlKind::Static, 1011, kSwatch, 7, 206, 9, 9, 0, {}},
                {ControlKind::Static, res::kStaticId, t.input, 16, 206, t.inputWidth, 9, 0, {}},
                {ControlKind::Static, 1012, kSwatch, 81, 206, 9, 9, 0, {}},
                {ControlKind::Static, res::kStaticId, t.output, 90, 206, t.outputWidth, 9, 0, {}},
                {ControlKind::Static, 1013, kSwatch, 156, 206, 9, 9, 0, {}},
                {ControlKind::Static, res::kStaticId, t.conflict, 165, 206, t.conflictWidth, 9, 0, {}},
                {ControlKind::Static, 1014, kSwatch, 234, 206, 9, 9, 0, {}},
                {ControlKind::Static, res::kStaticId, t.localExchange, 243, 206, t.localExchangeWidth, 9, 0, {}},
            }};
}

const res::DialogRegistration kEnglish{ConflictDetection(
    res::Language::English, {"Conflict Detection", "Times New Roman", 10, "Command list", "Input field", "Output field",
                             "Input", "Output", "Conflict", "Local data-exchange", 17, 26, 33, 28})};
const res::DialogRegistration kChinese{ConflictDetection(
    res::Language::Chinese, {"冲突检测", "System", 10, "命令列表", "输入区", "输出区", "输入", "输出", "冲突",
                             "本地数据交换", 40, 40, 40, 60})};

}  // namespace
