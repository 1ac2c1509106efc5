// CDTest: the modal Conflict Detection dialog. It shows how the project's Modbus
// commands occupy the gateway's input area (grid 1007, bytes 0x0000..0x3FFF) and
// output area (grid 2008, bytes 0x4000..0x7FFF), one cell per byte in the colour of
// its class, with a check list of the commands (1001): unchecking an entry leaves its
// command out of the check, checking it takes it back. While the left button is held
// on a byte cell the bit popup (CDBitShow) shows that byte's 8 bits.
//
// Opening it rebuilds the command function list g_pCmdFunc and the occupancy maps
// from the live project; painting a byte red sets g_bConflict, which
// construction clears. The list stays filled after the dialog has ended: whoever
// opened the dialog releases it (g_pCmdFunc.clear()).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analysis/conflict_bit_popup.h"
#include "platform/ui/dialog.h"
#include "platform/ui/geometry.h"

namespace platform::ui {
class CheckListBox;
class CMSFlexGrid;
class Control;
}  // namespace platform::ui

class LiveProject;

// Each listed command's function name, loaded from the string table before the
// entry is added.
extern std::string g_strTestItem;

inline constexpr unsigned IDD_TEST = 145;
inline constexpr int IDC_TEST_LIST = 1001;
inline constexpr int IDC_GRID_IN = 1007;
inline constexpr int IDC_GRID_OUT = 2008;
inline constexpr int IDC_SWATCH_INPUT = 1011;
inline constexpr int IDC_SWATCH_OUTPUT = 1012;
inline constexpr int IDC_SWATCH_CONFLICT = 1013;
inline constexpr int IDC_SWATCH_LOCAL = 1014;

// The right button went down (the message the dialog filters for).
using platform::ui::WM_RBUTTONDOWN;

class CDTest : public platform::ui::Dialog {
public:
    explicit CDTest(platform::ui::Window* parent = nullptr);
    ~CDTest() override;

    platform::ui::CMSFlexGrid* m_gridIn = nullptr;
    platform::ui::CMSFlexGrid* m_gridOut = nullptr;
    platform::ui::CheckListBox* m_list = nullptr;
    bool m_skipClick = false;  // a right-button press was seen: the next grid mouse-down does nothing
    int m_bitShowOpen = 0;     // the popup has been created and not yet destroyed
    CDBitShow m_bitShow;

    // The project that is checked, handed down by the shell; without one, the active
    // view of a main window that is the dialog's parent, when it holds the live project.
    void SetProjectView(LiveProject* project) { m_pView = project; }
    // Where the mouse pointer is on the screen, in pixels; the popup opens there.
    // Without a source of its own the dialog asks the host.
    void SetCursorSource(std::function<platform::ui::Point()> source) { m_cursorSource = std::move(source); }

    // Runs the dialog; the popup goes with it.
    int DoModal() override;

    // Every message for the dialog or one of its controls before it is dispatched: a
    // right-button press makes the next grid mouse-down do nothing. Returns false: the
    // message goes on.
    bool PreTranslateMessage(unsigned message) override;

    // --- Handlers ---
    void OnCheckChangeList();
    void OnSelchangeList() {}
    void OnMouseDownGridIn();
    void OnMouseDownGridOut();
    void OnMouseUpGrid();
    // The background colour of a legend swatch's blanks; nothing for other controls.
    std::optional<std::uint32_t> OnCtlColor(const platform::ui::Control& control) const override;

    // Paints every byte cell of both grids.
    void ShowMaps();
    // Repaints the byte cells of the command last passed to UpdateMappingOccupancy.
    void ShowCommandArea(int value);

protected:
    std::unique_ptr<platform::ui::Control> CreateControl(const res::ControlTemplate& tmpl) override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    LiveProject* ProjectView() const;
    void OnMouseDownGrid(platform::ui::CMSFlexGrid& grid, bool input);
    void CloseBitShow();
    // The list entry whose check has just changed, -1 when none has.
    int ChangedEntry() const;
    bool EntryDisagrees(int entry) const;
    // Paints the cell of input byte `address` (0..0x3FFF) or output byte 0x4000 + `offset`.
    void PaintInputByte(long address);
    void PaintOutputByte(long offset);
    void PaintCell(platform::ui::CMSFlexGrid& grid, long offset, std::uint32_t colour);

    LiveProject* m_pView = nullptr;
    std::function<platform::ui::Point()> m_cursorSource;
};
