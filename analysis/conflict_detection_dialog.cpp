#include "analysis/conflict_detection_dialog.h"

#include <algorithm>

#include "analysis/logic/occupancy_maps.h"
#include "analysis/occupancy_colours.h"
#include "platform/ui/check_list_box.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/grid_ctrl.h"
#include "platform/ui/host.h"
#include "project/live_project.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

std::string g_strTestItem;

namespace {

namespace ui = platform::ui;

const bool kResetRegistered = RegisterRuntimeReset([] { g_strTestItem.clear(); });

constexpr long kByteRows = 1024;
constexpr long kByteGridCols = 17;  // the row label, then 16 bytes
constexpr long kLabelColWidth = 600;  // twips
constexpr long kByteColWidth = 300;
constexpr long kAreaBytes = static_cast<long>(kInMapBytes);  // bytes of each area

// The string of a listed function code's name; 0 for a code that gets no entry.
unsigned FunctionNameString(int code)
{
    switch (code) {
    case 1: return 188;
    case 2: return 189;
    case 3: return 190;
    case 4: return 191;
    case 5: return 192;
    case 6: return 193;
    case 15: return 200;
    case 16: return 201;
    default: return 0;
    }
}

// The row label: the upper-case four-digit address of the row's first byte.
std::string RowLabel(long row, long areaStart)
{
    static const char kHex[] = "0123456789ABCDEF";
    const long r = row + areaStart / 16;
    return {kHex[(r / 256) % 16], kHex[(r / 16) % 16], kHex[r % 16], '0'};
}

}  // namespace

CDTest::CDTest(ui::Window* parent) : Dialog(IDD_TEST, parent), m_bitShow(this)
{
    (void)kResetRegistered;
    g_bBitShowInput = true;
    g_bConflict = false;
    MapNotify(IDC_TEST_LIST, ui::CLBN_CHKCHANGE, &CDTest::OnCheckChangeList);
    MapNotify(IDC_TEST_LIST, ui::LBN_SELCHANGE, &CDTest::OnSelchangeList);
    MapNotify(IDC_GRID_IN, ui::kGridMouseDown, &CDTest::OnMouseDownGridIn);
    MapNotify(IDC_GRID_OUT, ui::kGridMouseDown, &CDTest::OnMouseDownGridOut);
    MapNotify(IDC_GRID_IN, ui::kGridMouseUp, &CDTest::OnMouseUpGrid);
    MapNotify(IDC_GRID_OUT, ui::kGridMouseUp, &CDTest::OnMouseUpGrid);
}

CDTest::~CDTest() { CloseBitShow(); }

std::unique_ptr<ui::Control> CDTest::CreateControl(const res::ControlTemplate& tmpl)
{
    std::unique_ptr<ui::Control> control = Dialog::CreateControl(tmpl);
    // The grids' shape is part of the template: 1024 rows of a label and 16 bytes.
    if (auto* grid = dynamic_cast<ui::CMSFlexGrid*>(control.get())) {
        grid->SetRows(kByteRows);
        grid->SetCols(kByteGridCols);
    }
    return control;
}

void CDTest::DoDataExchange(ui::DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    ui::DDX_Control(dx, IDC_GRID_IN, m_gridIn);
    ui::DDX_Control(dx, IDC_GRID_OUT, m_gridOut);
    ui::DDX_Control(dx, IDC_TEST_LIST, m_list);
}

LiveProject* CDTest::ProjectView() const
{
    if (m_pView)
        return m_pView;
    auto* frame = dynamic_cast<ui::FrameWindow*>(Parent());
    return frame ? dynamic_cast<LiveProject*>(frame->GetActiveView()) : nullptr;
}

int CDTest::DoModal()
{
    const int result = Dialog::DoModal();
    CloseBitShow();
    return result;
}

bool CDTest::OnInitDialog()
{
    Dialog::OnInitDialog();

    m_list->ResetContent();  // its entries toggle their own check boxes

    for (ui::CMSFlexGrid* grid : {m_gridIn, m_gridOut}) {
        grid->SetColWidth(0, kLabelColWidth);
        for (long c = 1; c < kByteGridCols; ++c)
            grid->SetColWidth(c, kByteColWidth);
        grid->SetCellAlignment(ui::kGridAlignGeneral);
    }

    if (LiveProject* view = ProjectView()) {
        CollectCommandFunctions(view->m_config);
        BuildMappingOccupancy(view->m_config, *view);
    } else {
        // No project: nothing takes part.
        static const SubnetConfigs kNoProject{};
        static const ViewLabels kNoLabels{};
        CollectCommandFunctions(kNoProject);
        BuildMappingOccupancy(kNoProject, kNoLabels);
    }

    // One checked entry per Modbus command, named by its function; its item data is
    // the command's flat index in g_pCmdFunc.
    const std::size_t total = std::min(g_pCmdFunc.size(), static_cast<std::size_t>(std::max(g_nCmdTotal, 0)));
    for (std::size_t i = 0; i < total; ++i) {
        const unsigned name = FunctionNameString(g_pCmdFunc[i]);
        if (name == 0)
            continue;
        g_strTestItem = res::LoadString(name);
        const int entry = m_list->AddString(g_strTestItem);
        m_list->SetItemData(entry, static_cast<std::uint32_t>(i));
        m_list->SetCheck(entry, 1);
    }

    ShowMaps();

    for (long r = 0; r < kByteRows; ++r) {
        m_gridIn->SetTextMatrix(r, 0, RowLabel(r, 0));
        m_gridOut->SetTextMatrix(r, 0, RowLabel(r, static_cast<long>(kOutputAreaStart)));
    }
    return true;
}

void CDTest::PaintCell(ui::CMSFlexGrid& grid, long offset, std::uint32_t colour)
{
    grid.SetRow(offset / 16);
    grid.SetCol(offset % 16 + 1);
    grid.SetCellBackColor(colour);
    if (colour == kColourConflict)
        g_bConflict = true;
}

void CDTest::PaintInputByte(long address)
{
    PaintCell(*m_gridIn, address,
              OccupancyColour(ClassifyInputByte(g_arrInMap, g_arrOutMap, static_cast<std::size_t>(address))));
}

void CDTest::PaintOutputByte(long offset)
{
    PaintCell(*m_gridOut, offset, OccupancyColour(ClassifyOutputByte(g_arrOutMap, static_cast<std::size_t>(offset))));
}

void CDTest::ShowMaps()
{
    for (long a = 0; a < kAreaBytes; ++a) {
        PaintInputByte(a);
        PaintOutputByte(a);
    }
}

void CDTest::ShowCommandArea(int /*value*/)
{
    const long long start = g_nSelCmdStart;
    const long long count = g_nSelCmdCount;
    // The bit within the first byte, as the maps count it.
    const long long bit = ((g_nSelCmdBit % 8) + 8) % 8;
    long long bytes = 0;
    bool writing = false;
    switch (g_nSelCmdFunc) {
    case 5:
    case 15:
        writing = true;
        [[fallthrough]];
    case 1:
    case 2:
        bytes = count > 0 ? (bit + count + 7) / 8 : 0;
        break;
    case 6:
    case 16:
        writing = true;
        [[fallthrough]];
    case 3:
    case 4:
        bytes = 2 * count;
        break;
    default:
        return;
    }
    // Only bytes that have a cell: the input area for reading commands, both areas
    // for writing ones.
    const long long end = writing ? 2 * kAreaBytes : kAreaBytes;
    const long long lo = std::max(start, 0LL);
    const long long hi = std::min(start + std::max(bytes, 0LL), end);
    for (long long c = lo; c < hi; ++c) {
        if (c < kAreaBytes)
            PaintInputByte(static_cast<long>(c));
        else
            PaintOutputByte(static_cast<long>(c - kAreaBytes));
    }
}

bool CDTest::EntryDisagrees(int entry) const
{
    if (entry < 0 || entry >= m_list->GetCount())
        return false;
    const std::size_t i = m_list->GetItemData(entry);
    if (i >= g_pCmdFunc.size())
        return false;
    return (m_list->GetCheck(entry) != 0) != (g_pCmdFunc[i] > 0);
}

int CDTest::ChangedEntry() const
{
    // A click selects the entry before its check changes; the space bar changes the
    // entry with the caret, selected or not. Whichever it was, it is the entry whose
    // check no longer matches its command's sign in the list.
    for (int candidate : {m_list->GetCurSel(), m_list->GetCaretIndex()})
        if (EntryDisagrees(candidate))
            return candidate;
    for (int entry = 0; entry < m_list->GetCount(); ++entry)
        if (EntryDisagrees(entry))
            return entry;
    return -1;
}

void CDTest::OnCheckChangeList()
{
    const int entry = ChangedEntry();
    if (entry < 0)
        return;
    const std::size_t i = m_list->GetItemData(entry);
    g_pCmdFunc[i] = -g_pCmdFunc[i];
    const int value = g_pCmdFunc[i];
    if (LiveProject* view = ProjectView())
        UpdateMappingOccupancy(view->m_config, *view, static_cast<int>(i), value);
    ShowCommandArea(value);
}

bool CDTest::PreTranslateMessage(unsigned message)
{
    if (message == WM_RBUTTONDOWN)
        m_skipClick = true;
    return false;
}

void CDTest::OnMouseDownGridIn() { OnMouseDownGrid(*m_gridIn, true); }

void CDTest::OnMouseDownGridOut() { OnMouseDownGrid(*m_gridOut, false); }

void CDTest::OnMouseDownGrid(ui::CMSFlexGrid& grid, bool input)
{
    // The grid's press of the right button passed the message filter first.
    if (grid.LastMouseButton() == ui::kGridRightButton)
        PreTranslateMessage(WM_RBUTTONDOWN);
    if (m_skipClick) {
        m_skipClick = false;
        return;
    }
    CloseBitShow();
    const ui::Point cursor = m_cursorSource ? m_cursorSource() : ui::HasHost() ? ui::GetHost().CursorPos() : ui::Point{};
    g_nBitShowRow = static_cast<int>(grid.GetRowSel());
    g_nBitShowCol = static_cast<int>(grid.GetColSel());
    g_bBitShowInput = input;
    if (g_nBitShowCol == 0)
        return;  // a row label
    m_bitShow.ShowAt(cursor);
    m_bitShowOpen = 1;
}

void CDTest::OnMouseUpGrid()
{
    if (m_bitShowOpen)
        m_bitShow.Show(false);
}

void CDTest::CloseBitShow()
{
    if (!m_bitShowOpen)
        return;
    m_bitShow.DestroyWindow();
    m_bitShowOpen = 0;
}

std::optional<std::uint32_t> CDTest::OnCtlColor(const ui::Control& control) const
{
    switch (control.Id()) {
    case IDC_SWATCH_INPUT: return kColourInput;
    case IDC_SWATCH_OUTPUT: return kColourOutput;
    case IDC_SWATCH_CONFLICT: return kColourConflict;
    case IDC_SWATCH_LOCAL: return kColourLocalExchange;
    default: return std::nullopt;
    }
}
