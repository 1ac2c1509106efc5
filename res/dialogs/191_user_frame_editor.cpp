// The frame editor of a user-defined command: the request frame on the left, the
// response frame on the right, each with five optional sections (header, data,
// constant, check, end), and a prompt line below that explains the focused field.
// The caption is replaced when the dialog opens. English and Simplified Chinese.
#include "res/dialog_template.h"

namespace {

struct InsConfigTexts {
    const char* caption;
    const char* request;
    const char* response;
    const char* reqHeader;
    const char* respHeader;
    const char* data;
    const char* startAddress;
    const char* bytesNumber;
    const char* bitNumber;
    const char* bitOffset;
    const char* constant;
    const char* check;
    const char* frameEnd;
    const char* prompt;
    const char* ok;
    const char* cancel;
};

// Control numbers of one direction.
struct SideIds {
    int headerCheck, header, dataCheck, startAddress, bytesRadio, byteCount, bitRadio, bitCount, bitOffset,
        constantCheck, constant, checkCheck, check, endCheck, end;
};

constexpr SideIds kRequest{1071, 1072, 1049, 1050, 1074, 1052, 1075, 1054, 1084, 1055, 1056, 1057, 1073, 1059, 1060};
constexpr SideIds kResponse{1044, 1006, 1058, 1061, 1076, 1063, 1077, 1065, 1083, 1066, 1067, 1068, 2007, 1069, 1070};

constexpr int kSideWidth = 190;
constexpr int kSideHeight = 176;

// One direction's group, its left edge at `x`.
void AddSide(std::vector<res::ControlTemplate>& controls, int x, const char* title, const char* header,
             const SideIds& id, const InsConfigTexts& t)
{
    using res::ControlKind;
    namespace cs = res::cs;
    constexpr std::uint32_t kEdit = cs::AutoHScroll | cs::Border | cs::TabStop;
    constexpr std::uint32_t kBox = cs::TabStop | cs::Group;
    const int box = x + 8;     // section check boxes
    const int label = x + 20;  // labels and radios of the data section
    const int field = x + 72;  // byte fields and the check list
    const int number = x + 98;  // the data section's numbers
    const int fieldWidth = kSideWidth - 80;
    const int numberWidth = 40;
    controls.insert(
        controls.end(),
        {
            {ControlKind::GroupBox, res::kStaticId, title, x, 7, kSideWidth, kSideHeight, 0, ""},
            {ControlKind::CheckBox, id.headerCheck, header, box, 22, 62, 10, kBox, ""},
            {ControlKind::Edit, id.header, "", field, 21, fieldWidth, 12, kEdit, ""},
            {ControlKind::CheckBox, id.dataCheck, t.data, box, 40, 62, 10, kBox, ""},
            {ControlKind::Static, res::kStaticId, t.startAddress, label, 57, 76, 8, cs::Group, ""},
            {ControlKind::Edit, id.startAddress, "", number, 55, numberWidth, 12, kEdit, ""},
            {ControlKind::RadioButton, id.bytesRadio, t.bytesNumber, label, 73, 76, 10, kBox, ""},
            {ControlKind::Edit, id.byteCount, "", number, 72, numberWidth, 12, kEdit, ""},
            {ControlKind::RadioButton, id.bitRadio, t.bitNumber, label, 90, 76, 10, 0, ""},
            {ControlKind::Edit, id.bitCount, "", number, 89, numberWidth, 12, kEdit, ""},
            {ControlKind::Static, res::kStaticId, t.bitOffset, label, 108, 76, 8, cs::Group, ""},
            {ControlKind::Edit, id.bitOffset, "", number, 106, numberWidth, 12, kEdit, ""},
            {ControlKind::CheckBox, id.constantCheck, t.constant, box, 126, 62, 10, kBox, ""},
            {ControlKind::Edit, id.constant, "", field, 125, fieldWidth, 12, kEdit, ""},
            {ControlKind::CheckBox, id.checkCheck, t.check, box, 144, 62, 10, kBox, ""},
            {ControlKind::ComboBox, id.check, "", field, 143, fieldWidth, 60,
             cs::DropDown | cs::Sorted | cs::VScroll | cs::AutoHScroll | cs::TabStop, ""},
            {ControlKind::CheckBox, id.endCheck, t.frameEnd, box, 162, 62, 10, kBox, ""},
            {ControlKind::Edit, id.end, "", field, 161, fieldWidth, 12, kEdit, ""},
        });
}

res::DialogTemplate InsConfig(res::Language language, const InsConfigTexts& t)
{
    using res::ControlKind;
    namespace cs = res::cs;
    constexpr int kLeft = 7;
    constexpr int kRight = kLeft + kSideWidth + 7;
    constexpr int kWidth = kRight + kSideWidth + 7;
    constexpr int kPromptTop = 7 + kSideHeight + 6;
    constexpr int kPromptHeight = 48;
    constexpr int kButtonsTop = kPromptTop + kPromptHeight + 8;

    std::vector<res::ControlTemplate> controls;
    AddSide(controls, kLeft, t.request, t.reqHeader, kRequest, t);
    AddSide(controls, kRight, t.response, t.respHeader, kResponse, t);
    controls.insert(controls.end(),
                    {
                        {ControlKind::GroupBox, res::kStaticId, t.prompt, kLeft, kPromptTop, kWidth - 14,
                         kPromptHeight, cs::Group, ""},
                        {ControlKind::Static, 1080, "", kLeft + 8, kPromptTop + 13, kWidth - 30, kPromptHeight - 18,
                         0, ""},
                        {ControlKind::PushButton, 1, t.ok, kWidth / 2 - 80, kButtonsTop, 60, 14,
                         cs::DefaultButton | cs::TabStop | cs::Group, ""},
                        {ControlKind::PushButton, 2, t.cancel, kWidth / 2 + 20, kButtonsTop, 60, 14, cs::TabStop, ""},
                    });
    return {191,
            language,
            t.caption,
            0,
            0,
            kWidth,
            kButtonsTop + 14 + 7,
            "MS Shell Dlg",
            8,
            res::ds::Standard | res::ds::CenterWindow,
            std::move(controls)};
}

const res::DialogRegistration kEnglish{InsConfig(
    res::Language::English,
    {"Command Parameters", "Request", "Response", "Frame Header", "Frame header", "Data", "Starting Address",
     "Bytes Number", "Bit Number", "Bit Offset", "Constant", "Check", "Frame End", "Prompt", "OK", "CANCEL"})};
const res::DialogRegistration kChinese{InsConfig(res::Language::Chinese,
                                                 {"命令参数", "请求帧", "响应帧", "帧头", "帧头", "数据", "起始地址",
                                                  "字节数", "位数", "位偏移", "常量", "校验", "帧尾", "提示",
                                                  "确定", "取消"})};

}  // namespace
