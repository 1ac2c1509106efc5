// The About box: the software's name and version, the project that makes it (name
// and version from the build), where to find support, and the project's home address
// (control 1035, drawn as a link), in English and Simplified Chinese.
#include "res/dialog_template.h"

namespace {

struct AboutTexts {
    const char* caption;
    const char* name;
    const char* version;
    const char* maker;
    const char* support;
    const char* visit;
    const char* ok;
};

// The project's home address (set at configure time): the link's target and text.
constexpr const char* kHomeAddress = VELMORA_HOME_URL;

res::DialogTemplate AboutBox(res::Language language, const AboutTexts& t)
{
    using res::ControlKind;
    namespace cs = res::cs;
    return {100,
            language,
            t.caption,
            0,
            0,
            215,
            124,
            "MS Shell Dlg",
            8,
            res::ds::Standard | res::ds::CenterWindow,
            {
                {ControlKind::Picture, res::kStaticId, "velmora", 11, 12, 21, 20, 0, {}},
                {ControlKind::Static, res::kStaticId, t.name, 40, 12, 165, 10, 0, {}},
                {ControlKind::Static, res::kStaticId, t.version, 40, 24, 165, 10, 0, {}},
                {ControlKind::Static, res::kStaticId, t.maker, 40, 40, 165, 10, 0, {}},
                {ControlKind::Static, res::kStaticId, t.support, 40, 52, 165, 10, 0, {}},
                {ControlKind::Static, res::kStaticId, t.visit, 40, 68, 165, 10, 0, {}},
                {ControlKind::Static, 1035, kHomeAddress, 40, 80, 165, 10, 0, {}},
                {ControlKind::PushButton, 1, t.ok, 82, 100, 50, 14,
                 cs::DefaultButton | cs::Group | cs::TabStop, {}},
            }};
}

const res::DialogRegistration kEnglish{AboutBox(
    res::Language::English,
    {"About gateway configuration software", "Gateway configuration software VQ-550", "Version 1.3.0",
     "Velmora " VELMORA_VERSION, "Support: the Help section of README.md",
     "Need more information and upgrade, Please visit", "OK"})};
const res::DialogRegistration kChinese{AboutBox(
    res::Language::Chinese,
    {"关于网关配置软件", "网关配置软件 VQ-550", "版本 1.3.0", "Velmora " VELMORA_VERSION,
     "技术支持：见 README.md 的 Help 一节", "需要更多信息和升级，请访问", "确定"})};

}  // namespace
