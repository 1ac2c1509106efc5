#include "analysis/conflict_bit_popup.h"

#include "analysis/logic/occupancy_maps.h"
#include "analysis/occupancy_colours.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/grid_ctrl.h"
#include "project/runtime_state.h"

int g_nBitShowRow = 0;
int g_nBitShowCol = 0;
bool g_bBitShowInput = false;

namespace {

constexpr long kBitCellWidth = 300;  // twips
constexpr long kByteRows = 1024;
constexpr long kByteCols = 16;

const bool kResetRegistered = RegisterRuntimeReset([] {
    g_nBitShowRow = 0;
    g_nBitShowCol = 0;
    g_bBitShowInput = false;
});

}  // namespace

CDBitShow::CDBitShow(platform::ui::Window* parent) : Dialog(IDD_BIT_SHOW, parent) { (void)kResetRegistered; }

CDBitShow::~CDBitShow() = default;

std::unique_ptr<platform::ui::Control> CDBitShow::CreateControl(const res::ControlTemplate& tmpl)
{
    std::unique_ptr<platform::ui::Control> control = Dialog::CreateControl(tmpl);
    // The grid's shape is part of the template: one row of 8 cells.
    if (auto* grid = dynamic_cast<platform::ui::CMSFlexGrid*>(control.get())) {
        grid->SetRows(1);
        grid->SetCols(8);
    }
    return control;
}

void CDBitShow::DoDataExchange(platform::ui::DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    platform::ui::DDX_Control(dx, IDC_BIT_GRID, m_grid);
}

void CDBitShow::PlaceAt(platform::ui::Point corner)
{
    m_screenRect = {corner.x, corner.y, kBitShowWidth, kBitShowHeight};
}

void CDBitShow::ShowAt(platform::ui::Point corner)
{
    PlaceAt(corner);
    PlaceOnScreen(m_screenRect);
    Create();
    // The window exists now, so the dialog units are those of its font as drawn.
    if (m_grid)
        m_grid->Move({0, 0, PixelsToDialogUnitsX(kBitShowWidth), PixelsToDialogUnitsY(kBitShowHeight)});
}

long CDBitShow::ShownByte()
{
    if (g_nBitShowRow < 0 || g_nBitShowRow >= kByteRows || g_nBitShowCol < 1 || g_nBitShowCol > kByteCols)
        return -1;
    const long offset = g_nBitShowCol + kByteCols * g_nBitShowRow - 1;
    return g_bBitShowInput ? offset : static_cast<long>(kOutputAreaStart) + offset;
}

bool CDBitShow::OnInitDialog()
{
    Dialog::OnInitDialog();
    for (long p = 0; p < 8; ++p)
        m_grid->SetColWidth(p, kBitCellWidth);
    m_grid->SetFitColumnsToWidth(true);  // all 8 bits show, whatever the screen's pixels
    const long address = ShownByte();
    for (long p = 0; p < 8; ++p) {
        OccupancyClass occupancy = OccupancyClass::Free;
        if (address >= 0 && g_bBitShowInput)
            occupancy = ClassifyInputBit(g_arrInMap, g_arrOutMap, static_cast<std::size_t>(address),
                                         static_cast<std::size_t>(p));
        else if (address >= 0)
            occupancy = ClassifyOutputBit(g_arrOutMap, static_cast<std::size_t>(address) - kOutputAreaStart,
                                          static_cast<std::size_t>(p));
        m_grid->SetRow(0);
        m_grid->SetCol(p);
        m_grid->SetCellBackColor(OccupancyColour(occupancy));
    }
    return true;
}
