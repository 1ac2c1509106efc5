// Resource tables: lookup by number and language, with English as the fall-back.
#include <gtest/gtest.h>

#include "res/accelerator_table.h"
#include "res/dialog_template.h"
#include "tests/platform/ui_test_dialogs.h"

namespace {

const res::DialogRegistration kEnglishOnly{{60002, res::Language::English, "Only English", 0, 0, 10, 10, "MS Shell Dlg", 8, 0, {}}};

TEST(DialogTemplates, FoundByNumberAndLanguageWithEnglishFallback)
{
    ASSERT_NE(res::FindDialogTemplate(uitest::kTestDialog, res::Language::Chinese), nullptr);
    EXPECT_EQ(res::FindDialogTemplate(uitest::kTestDialog, res::Language::Chinese)->caption, "测试");
    EXPECT_EQ(res::FindDialogTemplate(60002, res::Language::Chinese)->caption, "Only English");
    EXPECT_FALSE(res::HasDialogTemplate(60002, res::Language::Chinese));
    EXPECT_EQ(res::FindDialogTemplate(59999, res::Language::English), nullptr);
    const res::DialogTemplate* t = res::FindDialogTemplate(uitest::kTestDialog, res::Language::English);
    ASSERT_NE(t->FindControl(101), nullptr);
    EXPECT_EQ(t->FindControl(101)->kind, res::ControlKind::ComboBox);
    EXPECT_EQ(t->FindControl(res::kStaticId), nullptr);  // labels are not addressed
}

TEST(AcceleratorTable, LookupNeedsExactModifiers)
{
    const res::AcceleratorTable table{1, {{'N', res::mod::Ctrl, 57600}, {res::key::F1, res::mod::None, 57670}}};
    EXPECT_EQ(table.Lookup('N', res::mod::Ctrl), 57600u);
    EXPECT_EQ(table.Lookup('N', res::mod::Ctrl | res::mod::Shift), 0u);
    EXPECT_EQ(table.Lookup(res::key::F1, res::mod::None), 57670u);
}

}  // namespace
