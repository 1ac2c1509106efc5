#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/toolbar.h"
#include "platform/ui/ui_constants.h"
#include "res/accelerator_table.h"
#include "res/dialog_template.h"
#include "res/menu_182.h"
#include "res/menu_template.h"
#include "res/string_table.h"
#include "res/toolbar_template.h"

namespace {

using res::Language;
using res::MenuItem;

struct Expected {
    std::string popup;             // the popup the item is in
    std::string label;             // without the accelerator part
    unsigned command;              // 0: separator
    std::string accelerator = {};  // text behind the tab
};

// Flattens the bar: one entry per item, popups by their label.
std::vector<Expected> Flatten(const res::MenuTemplate& menu)
{
    std::vector<Expected> out;
    for (const MenuItem& popup : menu.items) {
        EXPECT_EQ(popup.kind, MenuItem::Kind::Popup);
        for (const MenuItem& item : popup.items)
            out.push_back({popup.Label(), item.Label(), item.command, item.AcceleratorText()});
    }
    return out;
}

void ExpectMenu(Language language, const std::vector<Expected>& expected)
{
    const res::MenuTemplate* menu = res::FindMenu(res::kMainFrameResource, language);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(res::HasString(57344, language));
    const std::vector<Expected> actual = Flatten(*menu);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(actual[i].popup, expected[i].popup);
        EXPECT_EQ(actual[i].label, expected[i].label);
        EXPECT_EQ(actual[i].command, expected[i].command);
        EXPECT_EQ(actual[i].accelerator, expected[i].accelerator);
    }
}

TEST(MainMenu, EnglishTextsMnemonicsAndNumbers)
{
    ExpectMenu(Language::English,
               {{"File(&F)", "New(&N)", 57600, "Ctrl+N"},
                {"File(&F)", "Open(&O)...", 57601, "Ctrl+O"},
                {"File(&F)", "Save(&S)", 57603, "Ctrl+S"},
                {"File(&F)", "Save as(&A)...", 57604},
                {"File(&F)", "", 0},
                {"File(&F)", "Exit(&X)", 57665},
                {"Edit(&E)", "Add Node(&N)", 32771},
                {"Edit(&E)", "Delete Node(&D)", 32772},
                {"Edit(&E)", "Add Command(&I)", 32773},
                {"Edit(&E)", "Delete Command(&E)", 32774},
                {"Tool(&T)", "Serial Connection(&P)", 32775},
                {"Tool(&T)", "Ethernet Connection(&E)", 32789},
                {"Tool(&T)", "Upload(&U)", 32776},
                {"Tool(&T)", "Download(&D)", 32777},
                {"Tool(&T)", "Confilict Detection(&T)", 32779},
                {"Tool(&T)", "Export EXCEL(&O)", 32780},
                {"Tool(&T)", "Debug(&S)", 32787},
                {"Help(&H)", "Context(&C)", 32786},
                {"Help(&H)", "About(&A)...", 57664}});
}

TEST(MainMenu, ChineseHasTheSameItemsNumbersAndMnemonics)
{
    ExpectMenu(Language::Chinese,
               {{"文件(&F)", "新建(&N)", 57600, "Ctrl+N"},
                {"文件(&F)", "打开(&O)...", 57601, "Ctrl+O"},
                {"文件(&F)", "保存(&S)", 57603, "Ctrl+S"},
                {"文件(&F)", "另存为(&A)...", 57604},
                {"文件(&F)", "", 0},
                {"文件(&F)", "退出(&X)", 57665},
                {"编辑(&E)", "增加节点(&N)", 32771},
                {"编辑(&E)", "删除节点(&D)", 32772},
                {"编辑(&E)", "增加命令(&I)", 32773},
                {"编辑(&E)", "删除命令(&E)", 32774},
                {"工具(&T)", "串口连接(&P)", 32775},
                {"工具(&T)", "以太网连接(&E)", 32789},
                {"工具(&T)", "上传(&U)", 32776},
                {"工具(&T)", "下载(&D)", 32777},
                {"工具(&T)", "冲突检测(&T)", 32779},
                {"工具(&T)", "导出EXCEL(&O)", 32780},
                {"工具(&T)", "调试(&S)", 32787},
                {"帮助(&H)", "帮助目录(&C)", 32786},
                {"帮助(&H)", "关于(&A)...", 57664}});
    // Each item keeps its mnemonic letter in both languages.
    const res::MenuTemplate* en = res::FindMenu(res::kMainFrameResource, Language::English);
    const res::MenuTemplate* zh = res::FindMenu(res::kMainFrameResource, Language::Chinese);
    for (std::size_t p = 0; p < en->items.size(); ++p) {
        EXPECT_EQ(en->items[p].Mnemonic(), zh->items[p].Mnemonic());
        for (std::size_t i = 0; i < en->items[p].items.size(); ++i)
            EXPECT_EQ(en->items[p].items[i].Mnemonic(), zh->items[p].items[i].Mnemonic())
                << en->items[p].items[i].text;
    }
}

TEST(MainAccelerators, FileKeysAndTheFrameworksStandardKeys)
{
    const res::AcceleratorTable* keys = res::FindAccelerators(res::kMainFrameResource);
    ASSERT_NE(keys, nullptr);
    using res::key::Back;
    using res::key::Delete;
    using res::key::F6;
    using res::key::Insert;
    namespace mod = res::mod;
    const struct {
        unsigned key;
        std::uint8_t modifiers;
        unsigned command;
    } expected[] = {{'N', mod::Ctrl, 57600},    {'O', mod::Ctrl, 57601},      {'S', mod::Ctrl, 57603},
                    {'P', mod::Ctrl, 57607},    {'Z', mod::Ctrl, 57643},      {Back, mod::Alt, 57643},
                    {'X', mod::Ctrl, 57635},    {Delete, mod::Shift, 57635},  {'C', mod::Ctrl, 57634},
                    {Insert, mod::Ctrl, 57634}, {'V', mod::Ctrl, 57637},      {Insert, mod::Shift, 57637},
                    {F6, mod::None, 57680},     {F6, mod::Shift, 57681}};
    for (const auto& e : expected)
        EXPECT_EQ(keys->Lookup(e.key, e.modifiers), e.command) << e.command;
    EXPECT_EQ(keys->entries.size(), std::size(expected));
    EXPECT_EQ(keys->Lookup('N', mod::None), 0u);
}

class MainToolbar : public ::testing::Test {
protected:
    void TearDown() override { res::SetLanguage(Language::English); }
};

TEST_F(MainToolbar, TwelveButtonsInOrderWithTheirIconsTooltipsAndPrompts)
{
    const res::ToolbarTemplate* tmpl = res::FindToolbar(res::kMainFrameResource);
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->buttonWidth, 16);
    EXPECT_EQ(tmpl->buttonHeight, 16);
    const struct {
        unsigned command;
        const char* icon;
        const char* tooltip;
        const char* prompt;
    } expected[] = {{57600, "new", "New", "New document"},
                    {57601, "open", "Open", "Open a exist document"},
                    {57603, "save", "Save", "Save the document"},
                    {0, "", "", ""},
                    {32771, "add_node", "Add Node", ""},
                    {32772, "delete_node", "Delete Node", ""},
                    {32773, "add_command", "Add Command", ""},
                    {32774, "delete_command", "Delete Command", ""},
                    {0, "", "", ""},
                    {32776, "upload", "Upload", ""},
                    {32777, "download", "Download", ""},
                    {32779, "conflict", "Confilct Cetection", ""},
                    {32780, "export_excel", "Export EXCEL", ""},
                    {32787, "debug", "Debug", ""}};
    res::SetLanguage(Language::English);
    const platform::ui::Toolbar toolbar(*tmpl);
    ASSERT_EQ(toolbar.Buttons().size(), std::size(expected));
    const std::filesystem::path icons = std::filesystem::path(__FILE__).parent_path() / "../../res/icons";
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& button = toolbar.Buttons()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(button.command, expected[i].command);
        EXPECT_EQ(button.icon, expected[i].icon);
        EXPECT_EQ(button.tooltip, expected[i].tooltip);
        if (button.IsSeparator())
            continue;
        EXPECT_EQ(res::CommandPrompt(button.command), expected[i].prompt);
        EXPECT_TRUE(std::filesystem::is_regular_file(icons / (button.icon + ".svg"))) << button.icon;
    }
    EXPECT_EQ(res::CommandPrompt(57604), "Save as a new file ");
    EXPECT_EQ(res::CommandPrompt(57664), "About");
    EXPECT_EQ(res::CommandPrompt(57665), "Exit");
}

TEST_F(MainToolbar, TooltipsFollowTheRunningLanguage)
{
    res::SetLanguage(Language::Chinese);
    const platform::ui::Toolbar toolbar(*res::FindToolbar(res::kMainFrameResource));
    EXPECT_EQ(toolbar.Find(57600)->tooltip, "新建");
    EXPECT_EQ(toolbar.Find(32779)->tooltip, "冲突检测");
    EXPECT_EQ(res::CommandPrompt(57601), "打开已有文档");
}

// The shell's own dialogs: Select Device (161) and the About box (100). Each control
// as the template holds it, in tab order; both languages have the same controls,
// sizes and numbers, with their own texts.
struct ShellControl {
    res::ControlKind kind;
    int id;
    const char* english;  // nullptr: the text is not fixed (the maker's lines)
    const char* chinese;
    bool defaultButton = false;
};

struct ShellDialog {
    unsigned id;
    int cx, cy;
    const char* english;
    const char* chinese;
    std::vector<ShellControl> controls;
};

class ShellDialogTemplates : public ::testing::TestWithParam<ShellDialog> {};

TEST_P(ShellDialogTemplates, SizeCaptionControlsAndDefaultButtonInBothLanguages)
{
    const ShellDialog& expected = GetParam();
    for (Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "English" : "Chinese");
        ASSERT_TRUE(res::HasDialogTemplate(expected.id, language));
        const res::DialogTemplate& tmpl = *res::FindDialogTemplate(expected.id, language);
        EXPECT_EQ(tmpl.cx, expected.cx);
        EXPECT_EQ(tmpl.cy, expected.cy);
        EXPECT_EQ(tmpl.caption, language == Language::English ? expected.english : expected.chinese);
        ASSERT_EQ(tmpl.controls.size(), expected.controls.size());
        for (std::size_t i = 0; i < expected.controls.size(); ++i) {
            const ShellControl& want = expected.controls[i];
            const res::ControlTemplate& have = tmpl.controls[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(have.kind, want.kind);
            EXPECT_EQ(have.id, want.id);
            const char* text = language == Language::English ? want.english : want.chinese;
            if (text)
                EXPECT_EQ(have.text, text);
            else
                EXPECT_FALSE(have.text.empty());
            EXPECT_EQ((have.style & res::cs::DefaultButton) != 0, want.defaultButton);
        }
    }
}

using res::ControlKind;
using res::kStaticId;

INSTANTIATE_TEST_SUITE_P(
    SelectDeviceAndAbout, ShellDialogTemplates,
    ::testing::Values(
        ShellDialog{161,
                    187,
                    92,
                    "Select Device",
                    "选择设备",
                    {{ControlKind::GroupBox, kStaticId, "", ""},
                     {ControlKind::Static, kStaticId, "Device:", "设备:"},
                     {ControlKind::ComboBox, 1030, "", ""},
                     {ControlKind::PushButton, 1, "OK", "确定", true},
                     {ControlKind::PushButton, 1032, "CANCEL", "取消"}}},
        ShellDialog{100,
                    215,
                    124,
                    "About gateway configuration software",
                    "关于网关配置软件",
                    {{ControlKind::Picture, kStaticId, "velmora", "velmora"},
                     {ControlKind::Static, kStaticId, "Gateway configuration software VQ-550", "网关配置软件 VQ-550"},
                     {ControlKind::Static, kStaticId, "Version 1.3.0", "版本 1.3.0"},
                     {ControlKind::Static, kStaticId, nullptr, nullptr},
                     {ControlKind::Static, kStaticId, nullptr, nullptr},
                     {ControlKind::Static, kStaticId, "Need more information and upgrade, Please visit",
                      "需要更多信息和升级，请访问"},
                     {ControlKind::Static, 1035, nullptr, nullptr},
                     {ControlKind::PushButton, 1, "OK", "确定", true}}}));

}  // namespace
