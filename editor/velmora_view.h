// CVelmoraView: the main view and the owner of the live project. A form on template
// 101 with the project tree, the property grid, the grid's two hidden in-place
// editors and the help-text pane. It holds the project's four subnets and its
// fieldbus side with the editor's vocabulary (its LiveProject base) and the flags
// that enable the editing commands. The shell hands the view the commands whose
// windows live outside the editor (ViewCommands) and hands the view, as the live
// project, to the dialogs that read or replace the project.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "editor/logic/property_pages.h"
#include "editor/logic/tree_rules.h"
#include "editor/view_commands.h"
#include "platform/ui/form_view.h"
#include "platform/ui/tree_ctrl.h"
#include "project/live_project.h"
#include "project/project_records.h"
#include "res/menu_182.h"

namespace platform::ui {
class CMSFlexGrid;
class ComboBox;
class Edit;
struct CommandState;
}  // namespace platform::ui

struct ProjectRecords;

// Set by the first initial update (-1), never cleared: from then on a project is
// shown, and File > New asks before it replaces it.
extern int g_bFirstInitDone;

namespace editor {

// Controls of form 101.
inline constexpr int IDC_TREE = 1000;
inline constexpr int IDC_GRID = 1003;
inline constexpr int IDC_COMBO = 1004;
inline constexpr int IDC_EDIT = 1005;
inline constexpr int IDC_HELP_TEXT = 2014;

// Commands the view handles or enables: those of the main window's menu and toolbar
// (res::cmd), and those of the tree's context menu and the framework's printing.
namespace cmd {
using namespace res::cmd;
inline constexpr unsigned MenuAddNode = 32781;
inline constexpr unsigned MenuDeleteNode = 32782;
inline constexpr unsigned MenuDeleteCommand = 32784;
inline constexpr unsigned CopyNode = 32790;
inline constexpr unsigned PasteNode = 32791;
inline constexpr unsigned FilePrintDirect = 57608;
inline constexpr unsigned FilePrintPreview = 57609;
}  // namespace cmd

inline constexpr unsigned kIdRecreateQuestion = 239;  // "To re create a project?"

class CVelmoraView : public platform::ui::FormView, public LiveProject {
public:
    using HTREEITEM = platform::ui::HTREEITEM;

    CVelmoraView();
    ~CVelmoraView() override;

    // The commands the shell hands down; each one left unset does nothing.
    void SetCommands(ViewCommands commands) { m_commands = std::move(commands); }

    // --- Controls, attached by the data exchange when the view is created ---
    platform::ui::Edit* m_edit = nullptr;
    platform::ui::ComboBox* m_combo = nullptr;
    platform::ui::TreeCtrl* m_tree = nullptr;
    platform::ui::CMSFlexGrid* m_grid = nullptr;
    CString m_strEdit;  // text of the in-place edit

    HTREEITEM m_hMenuItem = platform::ui::TVI_NULL;  // item of the last context menu; null: the selection

    // The live project's records, m_config and m_fieldbus, are the LiveProject base's.

    // --- State of the selection and the editors ---
    bool m_bBusItemSelected = false;
    int m_nCopyNode = -1;
    int m_nCopySubnet = -1;
    bool m_bCopyValid = false;
    HTREEITEM m_hFieldbusItem = platform::ui::TVI_NULL;
    std::array<HTREEITEM, kSubnetCount> m_hSubnetItem{};
    HTREEITEM m_hCurItem = platform::ui::TVI_NULL;
    bool m_bPulseOutput = false;
    int m_nCurCmd = 0;
    int m_nCurNode = 0;
    int m_nCol = 0;
    int m_nRow = 0;
    bool m_bCanDeleteCmd = false;
    bool m_bCanDeleteNode = false;
    bool m_bCanAddNode = false;
    bool m_bCanAddCmd = false;
    int m_nPage = kPageFieldbus;

    // --- The project ---
    // Writes the defaults of a new project into m_config and m_fieldbus.
    void ResetConfig() override;
    // Removes every item and inserts the roots of the family and model; sets the grid
    // to 24 rows by 2 columns of 4500 twips. A family outside 0..4 changes nothing.
    void InitTreeRoots();
    // The roots, then the nodes and commands of m_config; then the grid's size. Does
    // not select an item nor clear the grid.
    void FillTree();
    // FillTree, then ForgetShownProject, and the records' protocols and communication
    // modes as the previous ones (an open or an upload).
    void ShowReplacedProject() override;
    // The copies to and from the records of the project file.
    std::unique_ptr<ProjectRecords> BuildSaveObjects() const;
    void LoadFromDocument(const ProjectRecords& records);

    // Before File > New makes a new document: "To re create a project?" while a
    // project is shown, nothing at the start-up's new project or the serial upload's
    // document. False when the user keeps the shown project.
    bool ConfirmNewProject();
    // After every new or opened document: a new project of defaults unless one was
    // loaded or uploaded.
    void OnInitialUpdate() override;

    // The page of the selected tree item (tree selection change).
    void OnSelchangedTree();

    // Which kind of item and subnet a tree item is (texts of item, parent, grandparent).
    struct ItemInfo;
    ItemInfo ClassifyItem(HTREEITEM item) const;

    // --- Enabling of commands ---
    void OnUpdateAddNode(platform::ui::CommandState& state);
    void OnUpdateDeleteNode(platform::ui::CommandState& state);
    void OnUpdateAddCommand(platform::ui::CommandState& state);
    void OnUpdateDeleteCommand(platform::ui::CommandState& state);
    void OnUpdateSerialConnection(platform::ui::CommandState& state);
    void OnUpdateEthernetConnection(platform::ui::CommandState& state);
    void OnUpdateDebug(platform::ui::CommandState& state);
    void OnUpdateCopyNode(platform::ui::CommandState& state);
    void OnUpdatePasteNode(platform::ui::CommandState& state);

    // --- Commands ---
    // Tool > Debug, Tool > Ethernet Connection and Tool > Export EXCEL: the commands
    // the shell handed down.
    void OnDebug();
    void OnEthernetConnection();
    void OnExportExcel();
    // File Print (Ctrl+P), Print Direct and Print Preview: the platform's print dialog;
    // the view draws nothing on the page.
    void OnFilePrint();

    // --- Handlers of the editing, in their own files as they are built ---
    void OnEditAddNode();
    void OnEditDeleteNode();
    void OnEditDeleteCommand();
    void OnMenuAddNode();
    void OnMenuDeleteNode();
    void OnMenuDeleteCommand();
    void OnCopyNode();
    void OnPasteNode();
    void OnRclickTree();
    void OnDblclkTree();
    void OnKillfocusCombo();
    void OnKillfocusEdit();
    void OnSelchangeCombo();
    void OnClickGrid();

    // Every command passes the view first. One that reads or replaces the project
    // (saving, New, Open, the transfers, Conflict Detection, the export) finds an
    // open in-place editor committed (closing commits it in the main window).
    bool OnCommand(unsigned id) override;

    // Commits the grid's open in-place edit or list exactly as leaving it does, with
    // its checks and messages: the focus goes to the grid. Nothing happens when no
    // editor has the focus. Where the check refuses the text, the project stays as
    // stored.
    void CommitInPlaceEdit();

    // Enter in the in-place edit hides it; its loss of focus stores the value.
    bool PreTranslateKey(unsigned key, std::uint8_t modifiers) override;

protected:
    void DoDataExchange(platform::ui::DataExchange& dx) override;

private:
    // Attaches the control members once the form's controls exist (also before the
    // first data exchange: a project may be opened before the initial update).
    bool AttachControls();
    PageContext PageContextNow() const;
    void ShowPage(const PropertyPage& page);
    void SetGridShape();
    // What the view kept of the project shown before: the grid becomes empty and
    // without help text, the editing commands wait for a selection, and the item of
    // a context menu and a copied node are forgotten.
    void ForgetShownProject();
    // Empties the serial port list and reads the machine's ports into it again.
    void RefillPortList();

    ViewCommands m_commands;
    bool m_bPortsListed = false;  // the port list has been read in this run

    // --- Editing the tree (context menu, nodes, commands, copy and paste) ---
public:
    // Adds a Modbus command of the command picker's row to the node of the context
    // menu's item, or of the selected item. False only when the command table was full.
    bool AddModbusCommand(int row);

private:
    // The context menu's item, forgotten as it is taken; the selected item when there
    // is none or it is no longer in the tree.
    HTREEITEM TakeMenuItem();
    // Add Node on the selected item; false when no node was added.
    bool AddNodeToSelectedSubnet();
    void DeleteCommandItem(HTREEITEM item);

    // --- User-defined frame commands of a subnet in general mode ---
public:
    // Add Command on a node of a general-mode subnet: a new frame command for the node
    // of the context menu's item or of the selection, then the frame editor on it.
    void AddGeneralCommand();

private:
    // Runs the frame editor on the frame of command k (1-based) of subnet s under
    // `caption`; OK stores the edited frame back into the command.
    void EditCommandFrame(int s, int k, const CString& caption);
};

struct CVelmoraView::ItemInfo {
    HTREEITEM item = platform::ui::TVI_NULL;
    TreeItemKind kind = TreeItemKind::None;
    int subnet = -1;
    bool busSide = false;
    std::uint32_t data = 0;
};

}  // namespace editor
