// The frame editor driven headless: what it shows for a block, the sections' boxes and
// radios, the fields corrected when they lose the focus, the prompt line, and what OK
// and Cancel leave in g_InsFrame.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <tuple>

#include "editor/user_frame_editor_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/static_text.h"
#include "project/runtime_state.h"
#include "res/string_table.h"
#include "tests/support/scripted_host.h"

namespace {

namespace ui = platform::ui;

constexpr unsigned kDialog = 191;

// Request ids; the response's follow in the second struct.
struct Ids {
    int headerCheck, header, dataCheck, start, bytesRadio, byteCount, bitRadio, bitCount, bitOffset, constantCheck,
        constant, checkCheck, check, endCheck, end;
};
constexpr Ids kReq{1071, 1072, 1049, 1050, 1074, 1052, 1075, 1054, 1084, 1055, 1056, 1057, 1073, 1059, 1060};
constexpr Ids kResp{1044, 1006, 1058, 1061, 1076, 1063, 1077, 1065, 1083, 1066, 1067, 1068, 2007, 1069, 1070};
constexpr int kPrompt = 1080;

std::vector<std::string> Entries(const ui::ComboBox& box)
{
    std::vector<std::string> texts;
    for (const auto& item : box.Items())
        texts.push_back(item.text);
    return texts;
}

bool Checked(ui::Dialog& d, int id) { return d.GetButton(id).GetCheck() == 1; }
bool Enabled(ui::Dialog& d, int id) { return d.FindControl(id)->IsEnabled(); }

// `count` bytes of g_InsFrame from `first` on.
std::vector<int> Block(std::size_t first, std::size_t count)
{
    return {g_InsFrame.bytes.begin() + static_cast<std::ptrdiff_t>(first),
            g_InsFrame.bytes.begin() + static_cast<std::ptrdiff_t>(first + count)};
}

// Ticks every section of both directions; "Bit Number" where `field` is a bit field.
void OpenEverySection(ui::Dialog& d, int field)
{
    for (const Ids& s : {kReq, kResp}) {
        for (int box : {s.headerCheck, s.dataCheck, s.constantCheck, s.checkCheck, s.endCheck})
            d.Click(box);
        if (field == s.bitCount || field == s.bitOffset)
            d.Click(s.bitRadio);
    }
}

class InsConfigTest : public ::testing::Test {
protected:
    InsConfigTest()
    {
        ResetRuntimeState();
        ui::FocusManager::Reset();
        res::SetLanguage(res::Language::English);
        g_strFrameCaption = "Subnet 2 - Command 1";
        g_nCurSubnet = 1;
    }
    ~InsConfigTest() override
    {
        host.VerifyAllUsed();
        res::SetLanguage(res::Language::English);
        ui::FocusManager::Reset();
        ResetRuntimeState();
    }

    // Runs the editor; `drive` looks at it and ends it.
    int Run(const std::function<void(ui::Dialog&)>& drive)
    {
        host.ExpectDialog(kDialog).Then(drive);
        CInsConfig dialog;
        return dialog.DoModal();
    }

    testsupport::ScriptedHost host;
};

// Every section off, as a new command starts.
TEST_F(InsConfigTest, ZeroedBlockOpensWithEverySectionOff)
{
    g_bInsConfigOK = true;  // left from an earlier run
    const int result = Run([](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "Subnet 2 - Command 1");
        EXPECT_FALSE(g_bInsConfigOK);
        EXPECT_EQ(d.GetItemText(kPrompt), "");
        EXPECT_EQ(g_strCheckCRC, "CRC check");
        EXPECT_EQ(g_strCheckLRC, "LRC check");
        EXPECT_EQ(g_strCheckSum, "Sum check");
        for (const Ids& s : {kReq, kResp}) {
            for (int box : {s.headerCheck, s.dataCheck, s.constantCheck, s.checkCheck, s.endCheck}) {
                EXPECT_FALSE(Checked(d, box)) << box;
                EXPECT_TRUE(Enabled(d, box)) << box;
            }
            EXPECT_EQ(d.GetItemText(s.header), "");
            EXPECT_EQ(d.GetItemText(s.start), "0000");
            EXPECT_EQ(d.GetItemText(s.byteCount), "0010");
            EXPECT_EQ(d.GetItemText(s.bitCount), "0016");
            EXPECT_EQ(d.GetItemText(s.bitOffset), "0");
            EXPECT_EQ(d.GetItemText(s.constant), "");
            EXPECT_EQ(d.GetItemText(s.end), "0d 0a");
            EXPECT_TRUE(Checked(d, s.bytesRadio));
            EXPECT_FALSE(Checked(d, s.bitRadio));
            for (int id : {s.header, s.start, s.bytesRadio, s.byteCount, s.bitRadio, s.bitCount, s.bitOffset,
                           s.constant, s.check, s.end})
                EXPECT_FALSE(Enabled(d, id)) << id;
            const ui::ComboBox& check = d.GetCombo(s.check);
            EXPECT_EQ(Entries(check), (std::vector<std::string>{"CRC check", "LRC check", "Sum check"}));
            EXPECT_EQ(check.GetCurSel(), 0);
        }
        d.Click(ui::IDCANCEL);
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_FALSE(g_bInsConfigOK);
    EXPECT_EQ(g_InsFrame, USERFRAME{});
}

TEST_F(InsConfigTest, FilledBlockShowsEachSection)
{
    USERFRAME& f = g_InsFrame;
    // Request: header 01 03, bytes mode from 0bff, 32 bytes, constant, LRC, end 0d 0a.
    f[4] = 2, f[5] = 0x01, f[6] = 0x03, f[7] = 0x77;
    f[13] = 0x0B, f[14] = 0xFF, f[15] = 1, f[16] = 0x00, f[17] = 0x20;
    f[19] = 1, f[20] = 0xAB;
    f[28] = 2;
    f[29] = 2, f[30] = 0x0D, f[31] = 0x0A;
    // Response: bits mode, 22 bits at offset 5; a check type the list does not know.
    f[42] = 0x40, f[43] = 0x00, f[44] = 2, f[45] = 0x00, f[46] = 0x16, f[47] = 5;
    f[57] = 9;
    Run([](ui::Dialog& d) {
        EXPECT_TRUE(Checked(d, kReq.headerCheck));
        EXPECT_TRUE(Enabled(d, kReq.header));
        EXPECT_EQ(d.GetItemText(kReq.header), "01 03 ");
        EXPECT_TRUE(Checked(d, kReq.dataCheck));
        EXPECT_EQ(d.GetItemText(kReq.start), "0bff");
        EXPECT_TRUE(Checked(d, kReq.bytesRadio));
        EXPECT_EQ(d.GetItemText(kReq.byteCount), "0020");
        EXPECT_EQ(d.GetItemText(kReq.bitCount), "0016");
        EXPECT_EQ(d.GetItemText(kReq.bitOffset), "0");
        for (int id : {kReq.start, kReq.bytesRadio, kReq.byteCount, kReq.bitRadio})
            EXPECT_TRUE(Enabled(d, id)) << id;
        EXPECT_FALSE(Enabled(d, kReq.bitCount));
        EXPECT_FALSE(Enabled(d, kReq.bitOffset));
        EXPECT_EQ(d.GetItemText(kReq.constant), "ab ");
        EXPECT_TRUE(Checked(d, kReq.checkCheck));
        EXPECT_TRUE(Enabled(d, kReq.check));
        EXPECT_EQ(d.GetCombo(kReq.check).GetCurSel(), 1);
        EXPECT_TRUE(Checked(d, kReq.endCheck));
        EXPECT_EQ(d.GetItemText(kReq.end), "0d 0a ");

        EXPECT_FALSE(Checked(d, kResp.headerCheck));
        EXPECT_TRUE(Checked(d, kResp.dataCheck));
        EXPECT_EQ(d.GetItemText(kResp.start), "4000");
        EXPECT_FALSE(Checked(d, kResp.bytesRadio));
        EXPECT_TRUE(Checked(d, kResp.bitRadio));
        EXPECT_EQ(d.GetItemText(kResp.byteCount), "0010");
        EXPECT_EQ(d.GetItemText(kResp.bitCount), "0016");
        EXPECT_EQ(d.GetItemText(kResp.bitOffset), "5");
        EXPECT_FALSE(Enabled(d, kResp.byteCount));
        EXPECT_TRUE(Enabled(d, kResp.bitCount));
        EXPECT_TRUE(Enabled(d, kResp.bitOffset));
        EXPECT_TRUE(Checked(d, kResp.checkCheck));
        EXPECT_EQ(d.GetCombo(kResp.check).GetCurSel(), ui::CB_ERR);
        d.Click(ui::IDCANCEL);
    });
}

TEST_F(InsConfigTest, BoxesAndRadiosEnableTheirFieldsWithoutChangingTexts)
{
    Run([](ui::Dialog& d) {
        for (const Ids& s : {kReq, kResp}) {
            for (auto [box, field] : {std::pair{s.headerCheck, s.header}, {s.constantCheck, s.constant},
                                      {s.checkCheck, s.check}, {s.endCheck, s.end}}) {
                const std::string text = d.GetItemText(field);
                ASSERT_TRUE(d.Click(box));
                EXPECT_TRUE(Enabled(d, field)) << field;
                ASSERT_TRUE(d.Click(box));
                EXPECT_FALSE(Enabled(d, field)) << field;
                EXPECT_EQ(d.GetItemText(field), text);
            }

            ASSERT_TRUE(d.Click(s.dataCheck));
            for (int id : {s.start, s.bytesRadio, s.bitRadio, s.byteCount})
                EXPECT_TRUE(Enabled(d, id)) << id;
            EXPECT_FALSE(Enabled(d, s.bitCount));
            EXPECT_FALSE(Enabled(d, s.bitOffset));

            ASSERT_TRUE(d.Click(s.bitRadio));
            EXPECT_FALSE(Checked(d, s.bytesRadio));
            EXPECT_FALSE(Enabled(d, s.byteCount));
            EXPECT_TRUE(Enabled(d, s.bitCount));
            EXPECT_TRUE(Enabled(d, s.bitOffset));

            // Off and on again: the chosen mode decides which count is open.
            ASSERT_TRUE(d.Click(s.dataCheck));
            for (int id : {s.start, s.bytesRadio, s.bitRadio, s.byteCount, s.bitCount, s.bitOffset})
                EXPECT_FALSE(Enabled(d, id)) << id;
            ASSERT_TRUE(d.Click(s.dataCheck));
            EXPECT_FALSE(Enabled(d, s.byteCount));
            EXPECT_TRUE(Enabled(d, s.bitCount));

            ASSERT_TRUE(d.Click(s.bytesRadio));
            EXPECT_TRUE(Enabled(d, s.byteCount));
            EXPECT_FALSE(Enabled(d, s.bitCount));
            EXPECT_FALSE(Enabled(d, s.bitOffset));
        }
        d.Click(ui::IDCANCEL);
    });
}

// Every field's check runs when it loses the focus; (field, typed, shown).
using FieldCase = std::tuple<int, const char*, const char*>;
class FieldCheckTest : public InsConfigTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldCheckTest, CorrectedWhenTheFocusMovesOn)
{
    Run([param = GetParam()](ui::Dialog& d) {
        const auto [id, typed, shown] = param;
        OpenEverySection(d, id);
        ASSERT_TRUE(d.TypeText(id, typed));
        EXPECT_EQ(d.GetItemText(id), typed);  // nothing is checked while typing
        ASSERT_TRUE(d.SetFocus(kReq.headerCheck));
        EXPECT_EQ(d.GetItemText(id), shown);
        d.Click(ui::IDCANCEL);
    });
}

INSTANTIATE_TEST_SUITE_P(
    EveryField, FieldCheckTest,
    ::testing::Values(FieldCase{kReq.header, "AB CD", "AB CD"}, FieldCase{kReq.header, "0102", ""},
                      FieldCase{kResp.header, "01 0", ""}, FieldCase{kResp.header, "01 02 03 04 05 06 07 08 09", ""},
                      FieldCase{kReq.constant, "7", ""}, FieldCase{kResp.constant, "11 22 ", "11 22 "},
                      FieldCase{kReq.end, "0d0a", "0d 0a"}, FieldCase{kReq.end, "", "0d 0a"},
                      FieldCase{kResp.end, "0d 0a 0d 0a", ""}, FieldCase{kReq.start, "f", "000f"},
                      FieldCase{kResp.start, "x", "0000"}, FieldCase{kReq.byteCount, "10", "0010"},
                      FieldCase{kReq.byteCount, "00G1", "0010"}, FieldCase{kResp.byteCount, "00FF", "00FF"},
                      FieldCase{kReq.bitCount, "12345", "0016"}, FieldCase{kResp.bitCount, "8", "0008"},
                      FieldCase{kReq.bitOffset, "8", "0"}, FieldCase{kResp.bitOffset, "7", "7"}));

// Each field explains itself when it takes the focus; (field, string number).
using PromptCase = std::tuple<int, unsigned>;
class PromptTest : public InsConfigTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(PromptTest, FocusedFieldShowsItsPrompt)
{
    Run([param = GetParam()](ui::Dialog& d) {
        const auto [id, text] = param;
        OpenEverySection(d, id);
        ASSERT_TRUE(d.SetFocus(id));
        EXPECT_EQ(d.GetItemText(kPrompt), res::LoadString(text));
        EXPECT_EQ(g_strPrompt, res::LoadString(text));
        d.Click(ui::IDCANCEL);
    });
}

INSTANTIATE_TEST_SUITE_P(
    EveryField, PromptTest,
    ::testing::Values(PromptCase{kReq.header, 291}, PromptCase{kResp.header, 291}, PromptCase{kReq.start, 292},
                      PromptCase{kResp.start, 292}, PromptCase{kReq.byteCount, 293}, PromptCase{kReq.bitCount, 293},
                      PromptCase{kResp.byteCount, 293}, PromptCase{kResp.bitCount, 293},
                      PromptCase{kReq.constant, 294}, PromptCase{kResp.constant, 294}, PromptCase{kReq.check, 295},
                      PromptCase{kResp.check, 295}, PromptCase{kReq.end, 296}, PromptCase{kResp.end, 296},
                      PromptCase{kReq.bitOffset, 290}, PromptCase{kResp.bitOffset, 290}));

TEST_F(InsConfigTest, OkWritesTheBlockFromTheFields)
{
    g_InsFrame[3] = 0x04;  // the sequence number stays
    g_nCurSubnet = 2;
    const int result = Run([](ui::Dialog& d) {
        d.Click(kReq.headerCheck);
        d.TypeText(kReq.header, "01 03");
        d.Click(kReq.dataCheck);
        d.Click(kReq.checkCheck);
        d.Click(kResp.headerCheck);
        d.TypeText(kResp.header, "01 03");
        d.Click(kResp.dataCheck);
        d.Click(ui::IDOK);
    });
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_TRUE(g_bInsConfigOK);
    const std::vector<uint8_t> expected = {
        0x17, 0x3C, 0x02, 0x04, 0x02, 0x01, 0x03, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x01, 0x00, 0x10, 0x00, 0, 0,
        0,    0,    0,    0,    0,    0,    0,    0x01, 0, 0, 0, 0, 0x02, 0x01, 0x03, 0, 0, 0, 0, 0, 0,
        0x00, 0x00, 0x01, 0x00, 0x10, 0x00, 0,    0,    0, 0, 0, 0, 0,    0,    0,    0, 0, 0, 0, 0};
    ASSERT_EQ(expected.size(), 62u);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), g_InsFrame.bytes.begin()));
    EXPECT_EQ(g_InsFrame[62], std::accumulate(expected.begin(), expected.end(), 0u) & 0xFF);
}

TEST_F(InsConfigTest, UpperCaseHeaderAndCountAreStoredAsTheirBytes)
{
    Run([](ui::Dialog& d) {
        d.Click(kReq.headerCheck);
        d.TypeText(kReq.header, "AB CD");
        d.Click(kReq.dataCheck);
        d.TypeText(kReq.byteCount, "00FF");
        d.Click(ui::IDOK);  // the click takes the focus: the count is checked first
    });
    EXPECT_EQ(Block(4, 3), (std::vector<int>{2, 0xAB, 0xCD}));
    EXPECT_EQ(Block(16, 2), (std::vector<int>{0x00, 0xFF}));
}

TEST_F(InsConfigTest, BitsModeStoresUnitCountAndOffset)
{
    Run([](ui::Dialog& d) {
        d.Click(kResp.dataCheck);
        d.Click(kResp.bitRadio);
        d.TypeText(kResp.bitOffset, "3");
        d.Click(ui::IDOK);
    });
    EXPECT_EQ(Block(44, 4), (std::vector<int>{2, 0x00, 0x16, 3}));  // bits, 22 of them, offset 3
}

// The kill-focus of the field runs to its end before the radio's click handler.
TEST_F(InsConfigTest, CountIsCorrectedBeforeTheRadioHandlerRuns)
{
    Run([](ui::Dialog& d) {
        d.Click(kReq.dataCheck);
        d.TypeText(kReq.byteCount, "5");
        d.Click(kReq.bitRadio);
        EXPECT_EQ(d.GetItemText(kReq.byteCount), "0005");
        EXPECT_FALSE(Enabled(d, kReq.byteCount));
        d.Click(kReq.bytesRadio);
        d.Click(ui::IDOK);
    });
    EXPECT_EQ(g_InsFrame[15], 1);
    EXPECT_EQ(g_InsFrame[17], 0x05);
}

TEST_F(InsConfigTest, TickingFrameEndStoresCrLf)
{
    Run([](ui::Dialog& d) {
        d.Click(kResp.endCheck);
        d.Click(ui::IDOK);
    });
    EXPECT_EQ(Block(58, 3), (std::vector<int>{2, 0x0D, 0x0A}));
    EXPECT_EQ(g_InsFrame[29], 0);
}

// Enter presses OK with the focus still in a field, so its text is not checked: the
// block still takes no more than the field holds.
TEST_F(InsConfigTest, EnterInAnUncheckedFieldCannotOverrunIt)
{
    g_InsFrame[13] = 0x5A;
    Run([](ui::Dialog& d) {
        d.Click(kReq.headerCheck);
        d.TypeText(kReq.header, "01 02 03 04 05 06 07 08 09 0a");
        d.PressEnter();
    });
    EXPECT_TRUE(g_bInsConfigOK);
    EXPECT_EQ(g_InsFrame[4], 8);
    EXPECT_EQ(g_InsFrame[12], 0x08);
    EXPECT_EQ(g_InsFrame[13], 0);  // data off

    g_InsFrame[33] = 1;  // response header: one byte
    g_InsFrame[34] = 0x11;
    Run([](ui::Dialog& d) {
        d.Click(kReq.endCheck);
        d.TypeText(kReq.end, "0d 0a 0d 0a");
        d.PressEnter();
    });
    EXPECT_EQ(g_InsFrame[29], 3);
    EXPECT_EQ(g_InsFrame[32], 0x0D);
    EXPECT_EQ(g_InsFrame[33], 1);  // the response header is not overwritten
    EXPECT_EQ(g_InsFrame[34], 0x11);
}

TEST_F(InsConfigTest, TypedCheckTextSelectsNoTypeAndChosenEntryGivesItsType)
{
    Run([](ui::Dialog& d) {
        d.Click(kReq.checkCheck);
        d.TypeText(kReq.check, "CRC");
        d.Click(kResp.checkCheck);
        d.ChooseComboItem(kResp.check, 2);
        d.Click(ui::IDOK);
    });
    EXPECT_EQ(g_InsFrame[28], 0);
    EXPECT_EQ(g_InsFrame[57], 3);
}

TEST_F(InsConfigTest, ChineseListKeepsTheSameOrder)
{
    res::SetLanguage(res::Language::Chinese);
    Run([](ui::Dialog& d) {
        EXPECT_EQ(Entries(d.GetCombo(kReq.check)), (std::vector<std::string>{"CRC校验", "LRC校验", "累加和校验"}));
        d.Click(kReq.checkCheck);
        d.ChooseComboItem(kReq.check, 1);
        d.Click(ui::IDOK);
    });
    EXPECT_EQ(g_InsFrame[28], 2);
}

TEST_F(InsConfigTest, OkTwiceGivesTheSameBlock)
{
    g_InsFrame[4] = 1, g_InsFrame[5] = 0x11, g_InsFrame[28] = 3;
    Run([](ui::Dialog& d) { d.Click(ui::IDOK); });
    const USERFRAME first = g_InsFrame;
    Run([](ui::Dialog& d) { d.Click(ui::IDOK); });
    EXPECT_EQ(g_InsFrame, first);
    EXPECT_EQ(first[28], 3);
}

TEST_F(InsConfigTest, CancelAfterChangesLeavesTheBlock)
{
    g_InsFrame[4] = 1, g_InsFrame[5] = 0x11;
    const USERFRAME before = g_InsFrame;
    const int result = Run([](ui::Dialog& d) {
        d.Click(kReq.headerCheck);
        d.Click(kResp.dataCheck);
        d.TypeText(kResp.start, "1234");
        d.PressEscape();
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_FALSE(g_bInsConfigOK);
    EXPECT_EQ(g_InsFrame, before);
}

TEST_F(InsConfigTest, ResetClearsTheEditorsTexts)
{
    Run([](ui::Dialog& d) {
        d.Click(kReq.headerCheck);
        d.SetFocus(kReq.header);
        d.Click(ui::IDCANCEL);
    });
    EXPECT_FALSE(g_strPrompt.empty());
    EXPECT_FALSE(g_strCheckCRC.empty());
    ResetRuntimeState();
    EXPECT_TRUE(g_strPrompt.empty());
    EXPECT_TRUE(g_strCheckCRC.empty());
    EXPECT_TRUE(g_strCheckLRC.empty());
    EXPECT_TRUE(g_strCheckSum.empty());
}

}  // namespace
