// The Conflict Detection dialog driven headless: the colours of both grids for small
// projects, leaving commands out and taking them back, the bit popup of a held cell,
// the right-button rule, the conflict flag and the ways the dialog ends.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "analysis/conflict_bit_popup.h"
#include "analysis/conflict_detection_dialog.h"
#include "analysis/logic/occupancy_maps.h"
#include "editor/velmora_view.h"
#include "platform/ui/check_list_box.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/grid_ctrl.h"
#include "platform/ui/static_text.h"
#include "project/runtime_state.h"
#include "res/dialog_template.h"
#include "res/string_table.h"
#include "tests/support/scripted_host.h"

namespace {

namespace ui = platform::ui;
using editor::CVelmoraView;

constexpr std::uint32_t G = 0x00FF00, B = 0xFF0000, R = 0x0000FF, Y = 0x00FFFF;

struct Cmd {
    int subnet;
    const char* code;
    const char* address;
    const char* bit;
    const char* count;
    const char* swap = "";
};

// Byte address (0x0000..0x7FFF) -> colour of every byte cell that is not free.
using Painted = std::map<long, std::uint32_t>;

Painted PaintedCells(const CDTest& d)
{
    Painted painted;
    for (long a = 0; a < 0x4000; ++a) {
        if (const auto c = d.m_gridIn->CellBackColor(a / 16, a % 16 + 1))
            painted[a] = c;
        if (const auto c = d.m_gridOut->CellBackColor(a / 16, a % 16 + 1))
            painted[0x4000 + a] = c;
    }
    return painted;
}

std::vector<std::uint32_t> BitColours(const CDBitShow& popup)
{
    std::vector<std::uint32_t> colours;
    for (long p = 0; p < 8; ++p)
        colours.push_back(popup.m_grid->CellBackColor(0, p));
    return colours;
}

class ConflictDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRuntimeState();
        res::SetLanguage(res::Language::English);
        g_nFieldbusType = 2;
        g_nDeviceModel = 1;
        view = std::make_unique<CVelmoraView>();
        view->ResetConfig();
    }
    void TearDown() override
    {
        host.VerifyAllUsed();
        view.reset();
        ui::FocusManager::Reset();
        ResetRuntimeState();
    }

    void Add(const Cmd& c)
    {
        CONFIG& subnet = view->m_config[static_cast<std::size_t>(c.subnet)];
        INSTRUCTION& k = subnet.commands[static_cast<std::size_t>(subnet.nCommands++)];
        k.functionCode = c.code;
        k.mapAddress = c.address;
        k.mapBit = c.bit;
        k.count = c.count;
        k.swap = c.swap;
    }
    void Add(const std::vector<Cmd>& commands)
    {
        for (const Cmd& c : commands)
            Add(c);
    }

    // Opens the dialog on the view's project; `drive` looks at it and may end it
    // (Escape ends it otherwise).
    int Run(const std::function<void(CDTest&)>& drive)
    {
        host.ExpectDialog(IDD_TEST).Then([&](ui::Dialog& d) {
            drive(static_cast<CDTest&>(d));
            if (!d.IsEnded())
                d.PressEscape();
        });
        CDTest dialog;
        dialog.SetProjectView(view.get());
        dialog.SetCursorSource([] { return ui::Point{300, 200}; });
        return dialog.DoModal();
    }

    testsupport::ScriptedHost host;
    std::unique_ptr<CVelmoraView> view;
};

// --- Colours of small projects ---------------------------------------------------

struct ColourCase {
    const char* name;
    std::vector<Cmd> commands;
    Painted expected;
    bool conflict;
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class ColourTest : public ConflictDialogTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourTest, GridsShowEachByteInItsClassColour)
{
    const ColourCase& c = GetParam();
    Add(c.commands);
    Run([&](CDTest& d) {
        EXPECT_EQ(PaintedCells(d), c.expected);
        EXPECT_EQ(g_bConflict, c.conflict);
    });
    EXPECT_EQ(g_bConflict, c.conflict);
}

INSTANTIATE_TEST_SUITE_P(
    Projects, ColourTest,
    ::testing::Values(
        ColourCase{"NoCommands", {}, {}, false},
        ColourCase{"OneRegisterRead", {{0, "3", "0000", "", "1"}}, {{0x0000, G}, {0x0001, G}}, false},
        ColourCase{"TwoRegisterReadsOverlap",
                   {{0, "3", "0000", "", "1"}, {0, "3", "0000", "", "1"}},
                   {{0x0000, R}, {0x0001, R}},
                   true},
        ColourCase{"RegisterReadsOfTwoSubnetsTouching",
                   {{0, "4", "0100", "", "2"}, {2, "4", "0103", "", "1"}},
                   {{0x0100, G}, {0x0101, G}, {0x0102, G}, {0x0103, R}, {0x0104, G}},
                   true},
        ColourCase{"LowByteRegisters",
                   {{0, "3", "0020", "", "3", "Low byte"}},
                   {{0x20, G}, {0x21, G}, {0x22, G}},
                   false},
        ColourCase{"CoilsAcrossAByte", {{0, "1", "0010", "6", "4"}}, {{0x0010, G}, {0x0011, G}}, false},
        ColourCase{"SingleBitRead", {{1, "2", "0020", "7", "1"}}, {{0x0020, G}}, false},
        ColourCase{"ReadsOfNeighbouringBits",
                   {{0, "2", "0030", "0", "1"}, {0, "2", "0030", "1", "1"}},
                   {{0x0030, G}},
                   false},
        ColourCase{"SingleBitWrite", {{0, "5", "4000", "3", "1"}}, {{0x4000, B}}, false},
        ColourCase{"CoilsWritten", {{0, "15", "4000", "0", "16"}}, {{0x4000, B}, {0x4001, B}}, false},
        ColourCase{"RegistersWritten",
                   {{3, "16", "4010", "", "3"}},
                   {{0x4010, B}, {0x4011, B}, {0x4012, B}, {0x4013, B}, {0x4014, B}, {0x4015, B}},
                   false},
        ColourCase{"TwoWritesIntoOneOutputBit",
                   {{0, "5", "4002", "1", "1"}, {1, "15", "4002", "1", "1"}},
                   {{0x4002, R}},
                   true},
        ColourCase{"ReadAndLocalWriteOfOneBit",
                   {{0, "1", "0005", "2", "1"}, {0, "5", "0005", "2", "1"}},
                   {{0x0005, Y}},
                   false},
        ColourCase{"LocalWriteBesideARead",
                   {{0, "1", "0005", "2", "1"}, {0, "5", "0005", "3", "1"}},
                   {{0x0005, Y}},
                   false},
        ColourCase{"TwoWritesFromOneInputBit",
                   {{0, "5", "0007", "0", "1"}, {0, "15", "0007", "0", "1"}},
                   {{0x0007, R}},
                   true},
        ColourCase{"GeneralModeFramesUseNoBytes", {{0, "101", "", "", ""}, {0, "102", "", "", ""}}, {}, false}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

// --- The dialog's shape ------------------------------------------------------------

TEST_F(ConflictDialogTest, GridsListAndLabelsOfAProjectWithoutCommands)
{
    g_bConflict = true;  // from an earlier opening: the new dialog clears it
    Run([](CDTest& d) {
        EXPECT_EQ(d.Caption(), "Conflict Detection");
        EXPECT_EQ(d.m_list->GetCount(), 0);
        EXPECT_TRUE(g_pCmdFunc.empty());
        EXPECT_EQ(g_nCmdTotal, 0);
        for (const ui::CMSFlexGrid* grid : {d.m_gridIn, d.m_gridOut}) {
            EXPECT_EQ(grid->GetRows(), 1024);
            EXPECT_EQ(grid->GetCols(), 17);
            EXPECT_EQ(grid->GetColWidth(0), 600);
            for (long c = 1; c < 17; ++c)
                EXPECT_EQ(grid->GetColWidth(c), 300) << c;
        }
        EXPECT_EQ(d.m_gridIn->GetTextMatrix(0, 0), "0000");
        EXPECT_EQ(d.m_gridIn->GetTextMatrix(1, 0), "0010");
        EXPECT_EQ(d.m_gridIn->GetTextMatrix(0xAB, 0), "0AB0");
        EXPECT_EQ(d.m_gridIn->GetTextMatrix(1023, 0), "3FF0");
        EXPECT_EQ(d.m_gridOut->GetTextMatrix(0, 0), "4000");
        EXPECT_EQ(d.m_gridOut->GetTextMatrix(0x2C1, 0), "6C10");
        EXPECT_EQ(d.m_gridOut->GetTextMatrix(1023, 0), "7FF0");
        EXPECT_EQ(d.m_gridIn->GetTextMatrix(0, 1), "");
        EXPECT_TRUE(PaintedCells(d).empty());
        EXPECT_EQ(d.m_gridIn->CellBackColor(7, 16), 0u);  // the standard background, not white
        EXPECT_FALSE(g_bConflict);
    });
}

TEST_F(ConflictDialogTest, ListsTheModbusCommandsCheckedByFunctionName)
{
    Add({{0, "101", "", "", ""},
         {0, "102", "", "", ""},
         {1, "3", "0000", "", "1"},
         {1, "7", "0000", "", "1"},
         {1, "", "0000", "", "1"},
         {2, "16", "4000", "", "1"},
         {3, "1", "0010", "0", "8"},
         {3, "2", "0", "0", "1"},
         {3, "4", "0", "", "1"},
         {3, "5", "4", "0", "1"},
         {3, "6", "4", "", "1"},
         {3, "15", "4", "0", "1"}});
    Run([](CDTest& d) {
        const std::vector<std::string> expected = {
            "03 Read Holding Register", "16 Preset Multiple Registers", "01 Read Coil Status",
            "02 Read Input Status",     "04 Read Input Register",       "05 Force Single Coil",
            "06 Preset Single Register", "15 Force Multiple Coils"};
        ASSERT_EQ(d.m_list->GetCount(), static_cast<int>(expected.size()));
        for (int j = 0; j < d.m_list->GetCount(); ++j) {
            EXPECT_EQ(d.m_list->GetText(j), expected[static_cast<std::size_t>(j)]);
            EXPECT_EQ(d.m_list->GetCheck(j), 1) << j;
        }
        EXPECT_EQ(g_strTestItem, "15 Force Multiple Coils");
        EXPECT_EQ(g_pCmdFunc, (std::vector<int>{101, 102, 3, 7, 0, 16, 1, 2, 4, 5, 6, 15}));
        EXPECT_EQ(g_nCmdTotal, 12);
    });
}

TEST_F(ConflictDialogTest, ChineseDialogNamesTheFunctionsInChinese)
{
    Add({{0, "3", "0000", "", "1"}, {0, "15", "4000", "0", "1"}});
    res::SetLanguage(res::Language::Chinese);
    Run([](CDTest& d) {
        EXPECT_EQ(d.Caption(), "冲突检测");
        ASSERT_EQ(d.m_list->GetCount(), 2);
        EXPECT_EQ(d.m_list->GetText(0), "03 读保持寄存器");
        EXPECT_EQ(d.m_list->GetText(1), "15 强制多个线圈");
        EXPECT_EQ(PaintedCells(d), (Painted{{0x0000, G}, {0x0001, G}, {0x4000, B}}));
    });
    res::SetLanguage(res::Language::English);
}

// --- Leaving commands out --------------------------------------------------------

TEST_F(ConflictDialogTest, UncheckingAnOverlapClearsItAndCheckingBringsItBack)
{
    Add({{0, "3", "0000", "", "1"}, {0, "3", "0000", "", "1"}});
    Run([](CDTest& d) {
        ASSERT_TRUE(g_bConflict);
        ASSERT_TRUE(d.m_list->PersonClickCheck(0));
        EXPECT_EQ(d.m_list->GetCheck(0), 0);
        EXPECT_EQ(g_pCmdFunc, (std::vector<int>{-3, 3}));
        EXPECT_EQ(PaintedCells(d), (Painted{{0x0000, G}, {0x0001, G}}));
        EXPECT_TRUE(g_bConflict);  // it was shown while the dialog was open

        ASSERT_TRUE(d.m_list->PersonClickCheck(1));
        EXPECT_TRUE(PaintedCells(d).empty());
        ASSERT_TRUE(d.m_list->PersonClickCheck(0));
        ASSERT_TRUE(d.m_list->PersonClickCheck(1));
        EXPECT_EQ(g_pCmdFunc, (std::vector<int>{3, 3}));
        EXPECT_EQ(PaintedCells(d), (Painted{{0x0000, R}, {0x0001, R}}));
    });
    EXPECT_TRUE(g_bConflict);
    EXPECT_EQ(g_pCmdFunc, (std::vector<int>{3, 3}));  // released by the caller, not by the dialog
}

TEST_F(ConflictDialogTest, EntriesSkipGeneralModeFramesAndLeaveOutTheirOwnCommand)
{
    Add({{0, "101", "", "", ""}, {0, "102", "", "", ""}, {0, "103", "", "", ""}});
    Add({{1, "3", "0008", "", "1"}, {1, "16", "4000", "", "1"}});
    Run([](CDTest& d) {
        ASSERT_EQ(d.m_list->GetCount(), 2);
        ASSERT_TRUE(d.m_list->PersonClickCheck(0));
        EXPECT_EQ(g_pCmdFunc, (std::vector<int>{101, 102, 103, -3, 16}));
        EXPECT_EQ(PaintedCells(d), (Painted{{0x4000, B}, {0x4001, B}}));
    });
}

TEST_F(ConflictDialogTest, SpaceBarWithoutASelectionLeavesOutTheEntryWithTheCaret)
{
    Add({{0, "3", "0008", "", "1"}, {0, "16", "4000", "", "1"}});
    Run([](CDTest& d) {
        ASSERT_EQ(d.m_list->GetCurSel(), ui::LB_ERR);
        d.m_list->SetCaretIndex(1);
        ASSERT_TRUE(d.m_list->PersonPressSpace());
        EXPECT_EQ(d.m_list->GetCheck(1), 0);
        EXPECT_EQ(g_pCmdFunc, (std::vector<int>{3, -16}));
        EXPECT_EQ(PaintedCells(d), (Painted{{0x0008, G}, {0x0009, G}}));
        // The selection elsewhere: the toggled entry still decides.
        d.m_list->SetCurSel(0);
        d.m_list->SetCaretIndex(1);
        ASSERT_TRUE(d.m_list->PersonPressSpace());
        EXPECT_EQ(g_pCmdFunc, (std::vector<int>{3, 16}));
        EXPECT_EQ(d.m_list->GetCheck(0), 1);
    });
}

// Unchecking and checking any command repaints exactly what a full painting gives,
// also for commands whose texts reach past the grids or name a bit beyond 7.
TEST_F(ConflictDialogTest, RepaintingOneCommandMatchesAFullPainting)
{
    Add({{0, "3", "0000", "", "1"},
         {0, "4", "0001", "", "2", "Low byte"},
         {0, "4", "0001", "", "2", "High byte"},
         {0, "1", "0001", "9", "12"},
         {0, "2", "0002", "-3", "5"},
         {1, "5", "0002", "4", "9"},
         {1, "15", "3FFF", "5", "20"},
         {1, "6", "3FFF", "", "2"},
         {1, "16", "7FFE", "", "99999999999"},
         {2, "3", "3FFE", "", "40"},
         {2, "1", "-10", "0", "300"},
         {2, "16", "4004", "", "3"},
         {3, "5", "4005", "7", "2"},
         {3, "15", "FFFFF", "0", "8"},
         {3, "3", "", "", ""}});
    Run([](CDTest& d) {
        const int entries = d.m_list->GetCount();
        ASSERT_EQ(entries, 15);
        auto expectFullPainting = [&d](const std::string& step) {
            const Painted repainted = PaintedCells(d);
            d.ShowMaps();
            EXPECT_EQ(repainted, PaintedCells(d)) << step;
        };
        for (int j = 0; j < entries; ++j) {
            ASSERT_TRUE(d.m_list->PersonClickCheck(j));
            expectFullPainting("unchecking " + std::to_string(j));
        }
        EXPECT_TRUE(PaintedCells(d).empty());
        for (int j = entries - 1; j >= 0; --j) {
            ASSERT_TRUE(d.m_list->PersonClickCheck(j));
            expectFullPainting("checking " + std::to_string(j));
        }
    });
}

// --- The bit popup ---------------------------------------------------------------

TEST_F(ConflictDialogTest, HeldInputCellShowsItsBitsUntilReleased)
{
    // Bits 2..4 of input byte 0x0040 read; bit 3 also the source of a write.
    Add({{0, "1", "0040", "2", "3"}, {0, "5", "0040", "3", "1"}});
    Run([this](CDTest& d) {
        EXPECT_EQ(d.m_gridIn->CellBackColor(4, 1), Y);
        ASSERT_TRUE(d.m_gridIn->PersonMouseDown(4, 1, ui::kGridLeftButton));
        EXPECT_EQ(g_nBitShowRow, 4);
        EXPECT_EQ(g_nBitShowCol, 1);
        EXPECT_TRUE(g_bBitShowInput);
        EXPECT_EQ(d.m_bitShowOpen, 1);
        EXPECT_TRUE(d.m_bitShow.IsVisible());
        EXPECT_EQ(d.m_bitShow.Parent(), &d);
        EXPECT_EQ(d.m_bitShow.ScreenRect(), (ui::Rect{300, 200, 165, 23}));
        EXPECT_EQ(d.m_bitShow.m_grid->GetRows(), 1);
        EXPECT_EQ(d.m_bitShow.m_grid->GetCols(), 8);
        EXPECT_EQ(d.m_bitShow.m_grid->GetColWidth(7), 300);
        EXPECT_EQ(BitColours(d.m_bitShow), (std::vector<std::uint32_t>{0, 0, G, Y, G, 0, 0, 0}));
        EXPECT_EQ(d.m_bitShow.m_grid->GetTextMatrix(0, 3), "");
        EXPECT_EQ(host.Events().back().kind, testsupport::ScriptedHost::Event::Kind::Modeless);
        EXPECT_EQ(host.Events().back().type, IDD_BIT_SHOW);

        ASSERT_TRUE(d.m_gridIn->PersonMouseUp(4, 1, ui::kGridLeftButton));
        EXPECT_FALSE(d.m_bitShow.IsVisible());
        EXPECT_EQ(d.m_bitShowOpen, 1);  // hidden, not destroyed

        // The next press shows the byte beside it.
        ASSERT_TRUE(d.m_gridIn->PersonMouseDown(4, 2, ui::kGridLeftButton));
        EXPECT_TRUE(d.m_bitShow.IsVisible());
        EXPECT_EQ(BitColours(d.m_bitShow), std::vector<std::uint32_t>(8, 0));
    });
}

TEST_F(ConflictDialogTest, HeldOutputCellShowsTheBitsOfItsOutputByte)
{
    // Output byte 0x403F: bits 5..7 written twice, the others once.
    Add({{0, "15", "403F", "5", "3"}, {1, "6", "403E", "", "1"}});
    Run([](CDTest& d) {
        EXPECT_EQ(d.m_gridOut->CellBackColor(3, 16), R);
        g_bConflict = false;
        ASSERT_TRUE(d.m_gridOut->PersonMouseDown(3, 16, ui::kGridLeftButton));
        EXPECT_FALSE(g_bBitShowInput);
        EXPECT_EQ(CDBitShow::ShownByte(), 0x403F);
        EXPECT_EQ(BitColours(d.m_bitShow), (std::vector<std::uint32_t>{B, B, B, B, B, R, R, R}));
        EXPECT_FALSE(g_bConflict);  // the popup paints no conflict of its own
    });
}

TEST_F(ConflictDialogTest, RowLabelOpensNoPopup)
{
    Run([](CDTest& d) {
        ASSERT_TRUE(d.m_gridOut->PersonMouseDown(5, 0, ui::kGridLeftButton));
        EXPECT_EQ(g_nBitShowRow, 5);
        EXPECT_EQ(g_nBitShowCol, 0);
        EXPECT_FALSE(g_bBitShowInput);
        EXPECT_EQ(d.m_bitShowOpen, 0);
        EXPECT_FALSE(d.m_bitShow.IsVisible());
    });
    for (const auto& event : host.Events())
        EXPECT_NE(event.kind, testsupport::ScriptedHost::Event::Kind::Modeless);
}

TEST_F(ConflictDialogTest, RightButtonOnAGridOpensNoPopupAndLeavesNoSkip)
{
    Run([](CDTest& d) {
        ASSERT_TRUE(d.m_gridIn->PersonMouseDown(2, 3, ui::kGridRightButton));
        EXPECT_EQ(d.m_bitShowOpen, 0);
        EXPECT_FALSE(d.m_skipClick);
        ASSERT_TRUE(d.m_gridIn->PersonMouseDown(2, 3, ui::kGridLeftButton));
        EXPECT_EQ(d.m_bitShowOpen, 1);
        EXPECT_TRUE(d.m_bitShow.IsVisible());
        // A right press while the popup is up leaves it as it is.
        ASSERT_TRUE(d.m_gridIn->PersonMouseDown(2, 4, ui::kGridRightButton));
        EXPECT_EQ(g_nBitShowCol, 3);
        EXPECT_EQ(d.m_bitShowOpen, 1);
    });
}

TEST_F(ConflictDialogTest, RightButtonElsewhereSkipsTheNextGridPressOnly)
{
    Run([](CDTest& d) {
        EXPECT_FALSE(d.PreTranslateMessage(WM_RBUTTONDOWN));  // a press on the list
        EXPECT_FALSE(d.PreTranslateMessage(0x0201));          // a left press changes nothing
        ASSERT_TRUE(d.m_gridOut->PersonMouseDown(1, 1, ui::kGridLeftButton));
        EXPECT_EQ(d.m_bitShowOpen, 0);
        EXPECT_FALSE(d.m_skipClick);
        ASSERT_TRUE(d.m_gridOut->PersonMouseDown(1, 1, ui::kGridLeftButton));
        EXPECT_EQ(d.m_bitShowOpen, 1);
    });
}

TEST_F(ConflictDialogTest, PopupGoesWithTheDialog)
{
    CDTest* opened = nullptr;
    host.ExpectDialog(IDD_TEST).Then([&opened](ui::Dialog& d) {
        opened = &static_cast<CDTest&>(d);
        ASSERT_TRUE(opened->m_gridIn->PersonMouseDown(0, 1, ui::kGridLeftButton));
        ASSERT_TRUE(opened->m_bitShow.IsVisible());
        d.PressEnter();
    });
    CDTest dialog;
    dialog.SetProjectView(view.get());
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_EQ(opened, &dialog);
    EXPECT_EQ(dialog.m_bitShowOpen, 0);
    EXPECT_FALSE(dialog.m_bitShow.IsVisible());
}

// --- Ending and opening again ----------------------------------------------------

TEST_F(ConflictDialogTest, EnterEndsWithOkEscapeAndCloseBoxWithCancel)
{
    Add({{0, "3", "0000", "", "1"}});
    EXPECT_EQ(Run([](CDTest& d) { d.PressEnter(); }), ui::IDOK);
    EXPECT_EQ(Run([](CDTest& d) { d.PressEscape(); }), ui::IDCANCEL);
    EXPECT_EQ(Run([](CDTest& d) { d.CloseBox(); }), ui::IDCANCEL);
}

TEST_F(ConflictDialogTest, OpeningAgainStartsFromTheProject)
{
    Add({{0, "3", "0000", "", "1"}, {0, "3", "0000", "", "1"}});
    Run([](CDTest& d) {
        d.m_list->PersonClickCheck(0);
        d.m_list->PersonClickCheck(1);
    });
    EXPECT_EQ(g_pCmdFunc, (std::vector<int>{-3, -3}));
    EXPECT_TRUE(g_bConflict);
    g_pCmdFunc.clear();  // as the main window does once the dialog has ended
    // The project changed meanwhile: one read left.
    view->m_config[0].nCommands = 1;
    Run([](CDTest& d) {
        EXPECT_FALSE(g_bConflict);
        ASSERT_EQ(d.m_list->GetCount(), 1);
        EXPECT_EQ(d.m_list->GetCheck(0), 1);
        EXPECT_EQ(g_pCmdFunc, (std::vector<int>{3}));
        EXPECT_EQ(PaintedCells(d), (Painted{{0x0000, G}, {0x0001, G}}));
    });
}

TEST_F(ConflictDialogTest, LegendSwatchesAskForTheirColours)
{
    Run([](CDTest& d) {
        EXPECT_EQ(d.OnCtlColor(d.GetStatic(IDC_SWATCH_INPUT)), G);
        EXPECT_EQ(d.OnCtlColor(d.GetStatic(IDC_SWATCH_OUTPUT)), B);
        EXPECT_EQ(d.OnCtlColor(d.GetStatic(IDC_SWATCH_CONFLICT)), R);
        EXPECT_EQ(d.OnCtlColor(d.GetStatic(IDC_SWATCH_LOCAL)), Y);
        EXPECT_EQ(d.OnCtlColor(*d.m_list), std::nullopt);
        EXPECT_EQ(d.GetItemText(IDC_SWATCH_LOCAL), "    ");
    });
}

// --- Templates -------------------------------------------------------------------

TEST(ConflictDialogTemplates, BothLanguagesShareTheLayoutOfListGridsAndSwatches)
{
    const res::DialogTemplate* en = res::FindDialogTemplate(IDD_TEST, res::Language::English);
    ASSERT_TRUE(en);
    ASSERT_TRUE(res::HasDialogTemplate(IDD_TEST, res::Language::Chinese));
    const res::DialogTemplate* zh = res::FindDialogTemplate(IDD_TEST, res::Language::Chinese);
    EXPECT_EQ(en->caption, "Conflict Detection");
    EXPECT_EQ(en->fontName, "Times New Roman");
    EXPECT_EQ(en->fontSize, 10);
    EXPECT_EQ(zh->caption, "冲突检测");
    EXPECT_EQ(zh->fontName, "System");
    EXPECT_EQ((std::vector<int>{en->cx, en->cy}), (std::vector<int>{401, 222}));
    EXPECT_EQ((std::vector<int>{zh->cx, zh->cy}), (std::vector<int>{401, 222}));
    for (int id : {IDC_TEST_LIST, IDC_GRID_IN, IDC_GRID_OUT, IDC_SWATCH_INPUT, IDC_SWATCH_OUTPUT, IDC_SWATCH_CONFLICT,
                   IDC_SWATCH_LOCAL}) {
        const res::ControlTemplate* e = en->FindControl(id);
        const res::ControlTemplate* z = zh->FindControl(id);
        ASSERT_TRUE(e && z) << id;
        EXPECT_EQ(e->kind, z->kind) << id;
        EXPECT_EQ((std::vector<int>{e->x, e->y, e->cx, e->cy}), (std::vector<int>{z->x, z->y, z->cx, z->cy})) << id;
    }
    EXPECT_EQ(en->FindControl(IDC_TEST_LIST)->kind, res::ControlKind::CheckListBox);
    EXPECT_EQ(en->FindControl(IDC_GRID_OUT)->kind, res::ControlKind::Grid);
    // No buttons: Enter and Escape end it.
    for (const res::ControlTemplate& c : en->controls)
        EXPECT_NE(c.kind, res::ControlKind::PushButton);

    const res::DialogTemplate* popup = res::FindDialogTemplate(IDD_BIT_SHOW, res::Language::Chinese);
    ASSERT_TRUE(popup);
    EXPECT_EQ((std::vector<int>{popup->cx, popup->cy}), (std::vector<int>{81, 10}));
    EXPECT_EQ(popup->style & (res::ds::Caption | res::ds::SysMenu | res::ds::ModalFrame), 0u);
    ASSERT_EQ(popup->controls.size(), 1u);
    EXPECT_EQ(popup->controls[0].id, IDC_BIT_GRID);
}

}  // namespace
