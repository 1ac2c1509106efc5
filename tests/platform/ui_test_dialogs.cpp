#include "tests/platform/ui_test_dialogs.h"

#include "res/dialog_template.h"

namespace uitest {

using namespace platform::ui;
namespace cs = res::cs;

namespace {
res::DialogTemplate TestTemplate(res::Language language, const char* caption)
{
    using K = res::ControlKind;
    return {kTestDialog,
            language,
            caption,
            0, 0, 200, 120, "MS Shell Dlg", 8, res::ds::Standard,
            {
                {K::Edit, 100, "", 10, 10, 80, 12, cs::TabStop | cs::AutoHScroll | cs::Border, ""},
                {K::ComboBox, 101, "", 10, 26, 80, 60, cs::TabStop | cs::DropDownList, ""},
                {K::ComboBox, 102, "", 10, 42, 80, 60, cs::TabStop | cs::DropDown | cs::Sorted, ""},
                {K::PushButton, 103, "Apply", 100, 10, 50, 14, cs::TabStop, ""},
                {K::PushButton, IDOK, "OK", 100, 90, 50, 14, cs::TabStop | cs::DefaultButton, ""},
                {K::PushButton, IDCANCEL, "Cancel", 150, 90, 50, 14, cs::TabStop, ""},
                {K::RadioButton, 110, "A", 10, 60, 40, 10, cs::TabStop | cs::Group, ""},
                {K::RadioButton, 111, "B", 10, 70, 40, 10, 0, ""},
                {K::RadioButton, 112, "C", 10, 80, 40, 10, 0, ""},
                {K::CheckBox, 113, "Check", 60, 60, 40, 10, cs::TabStop | cs::Group, ""},
                {K::Edit, 114, "", 60, 70, 40, 12, cs::TabStop | cs::Hidden, ""},
                {K::PushButton, 115, "Off", 60, 84, 40, 14, cs::TabStop | cs::Disabled, ""},
                {K::Static, res::kStaticId, "Label", 10, 100, 40, 8, 0, ""},
            }};
}

const res::DialogRegistration kEnglish{TestTemplate(res::Language::English, "Test")};
const res::DialogRegistration kChinese{TestTemplate(res::Language::Chinese, "测试")};

const char* CodeName(int id, int code)
{
    if (id == 101 || id == 102) {
        switch (code) {
        case CBN_SELCHANGE: return "selchange";
        case CBN_SETFOCUS: return "setfocus";
        case CBN_KILLFOCUS: return "killfocus";
        case CBN_EDITCHANGE: return "editchange";
        case CBN_DROPDOWN: return "dropdown";
        case CBN_CLOSEUP: return "closeup";
        default: return "?";
        }
    }
    switch (code) {
    case EN_SETFOCUS: return "setfocus";
    case EN_KILLFOCUS: return "killfocus";
    case EN_CHANGE: return "change";
    case BN_CLICKED: return "clicked";
    case BN_SETFOCUS: return "setfocus";
    case BN_KILLFOCUS: return "killfocus";
    default: return "?";
    }
}
}  // namespace

RecordingDialog::RecordingDialog(unsigned templateId) : Dialog(templateId) {}

void RecordingDialog::Record(const Notification& n)
{
    log.push_back(std::to_string(n.id) + ":" + CodeName(n.id, n.code));
}

void RecordingDialog::RecordAll()
{
    auto rec = [this](const Notification& n) { Record(n); };
    for (int id : {100, 114}) {
        MapNotify(id, EN_SETFOCUS, rec);
        MapNotify(id, EN_KILLFOCUS, rec);
        MapNotify(id, EN_CHANGE, rec);
    }
    for (int id : {101, 102})
        for (int code : {CBN_SELCHANGE, CBN_SETFOCUS, CBN_KILLFOCUS, CBN_EDITCHANGE, CBN_DROPDOWN, CBN_CLOSEUP})
            MapNotify(id, code, rec);
    for (int id : {103, 110, 111, 112, 113, 115})
        MapNotify(id, BN_CLICKED, rec);
}

bool RecordingDialog::OnInitDialog()
{
    ++initCalls;
    return Dialog::OnInitDialog();
}

}  // namespace uitest
