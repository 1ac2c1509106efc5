#include "editor/velmora_view.h"

#include "editor/logic/project_defaults.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_target.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/edit.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/grid_ctrl.h"
#include "platform/ui/host.h"
#include "platform/ui/message_box.h"
#include "project/project_copy.h"
#include "project/runtime_state.h"
#include "res/accelerator_table.h"

int g_bFirstInitDone = 0;

namespace {
const bool kResetRegistered = RegisterRuntimeReset([] { g_bFirstInitDone = 0; });
}  // namespace

namespace editor {

using namespace platform::ui;

CVelmoraView::CVelmoraView() : FormView(101)
{
    (void)kResetRegistered;
    Load();  // the vocabulary, in the running language

    // Commands and their enabling.
    MapCommand(cmd::AddNode, &CVelmoraView::OnEditAddNode);
    MapCommand(cmd::DeleteNode, &CVelmoraView::OnEditDeleteNode);
    MapCommand(cmd::DeleteCommand, &CVelmoraView::OnEditDeleteCommand);
    MapUpdate(cmd::AddCommand, &CVelmoraView::OnUpdateAddCommand);
    MapUpdate(cmd::AddNode, &CVelmoraView::OnUpdateAddNode);
    MapUpdate(cmd::DeleteNode, &CVelmoraView::OnUpdateDeleteNode);
    MapUpdate(cmd::DeleteCommand, &CVelmoraView::OnUpdateDeleteCommand);
    MapCommand(cmd::MenuAddNode, &CVelmoraView::OnMenuAddNode);
    MapCommand(cmd::MenuDeleteNode, &CVelmoraView::OnMenuDeleteNode);
    MapCommand(cmd::MenuDeleteCommand, &CVelmoraView::OnMenuDeleteCommand);
    MapUpdate(cmd::MenuAddNode, &CVelmoraView::OnUpdateAddNode);
    MapUpdate(cmd::MenuDeleteNode, &CVelmoraView::OnUpdateDeleteNode);
    MapUpdate(cmd::TreeAddCommand, &CVelmoraView::OnUpdateAddCommand);
    MapUpdate(cmd::MenuDeleteCommand, &CVelmoraView::OnUpdateDeleteCommand);
    MapCommand(cmd::ExportExcel, &CVelmoraView::OnExportExcel);
    MapCommand(cmd::Debug, &CVelmoraView::OnDebug);
    MapUpdate(cmd::Debug, &CVelmoraView::OnUpdateDebug);
    MapUpdate(cmd::SerialConnection, &CVelmoraView::OnUpdateSerialConnection);
    MapCommand(cmd::EthernetConnection, &CVelmoraView::OnEthernetConnection);
    MapUpdate(cmd::EthernetConnection, &CVelmoraView::OnUpdateEthernetConnection);
    MapCommand(cmd::CopyNode, &CVelmoraView::OnCopyNode);
    MapCommand(cmd::PasteNode, &CVelmoraView::OnPasteNode);
    MapUpdate(cmd::PasteNode, &CVelmoraView::OnUpdatePasteNode);
    MapUpdate(cmd::CopyNode, &CVelmoraView::OnUpdateCopyNode);
    MapCommand(cmd::FilePrint, &CVelmoraView::OnFilePrint);
    MapCommand(cmd::FilePrintDirect, &CVelmoraView::OnFilePrint);
    MapCommand(cmd::FilePrintPreview, &CVelmoraView::OnFilePrint);

    // Notifications of the controls.
    MapNotify(IDC_TREE, NM_RCLICK, &CVelmoraView::OnRclickTree);
    MapNotify(IDC_COMBO, CBN_KILLFOCUS, &CVelmoraView::OnKillfocusCombo);
    MapNotify(IDC_EDIT, EN_KILLFOCUS, &CVelmoraView::OnKillfocusEdit);
    MapNotify(IDC_TREE, TVN_SELCHANGED, &CVelmoraView::OnSelchangedTree);
    MapNotify(IDC_COMBO, CBN_SELCHANGE, &CVelmoraView::OnSelchangeCombo);
    MapNotify(IDC_TREE, NM_DBLCLK, &CVelmoraView::OnDblclkTree);
    MapNotify(IDC_GRID, kGridClick, &CVelmoraView::OnClickGrid);
}

CVelmoraView::~CVelmoraView() = default;

void CVelmoraView::DoDataExchange(DataExchange& dx)
{
    FormView::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDIT, m_edit);
    DDX_Control(dx, IDC_COMBO, m_combo);
    DDX_Control(dx, IDC_TREE, m_tree);
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Text(dx, IDC_EDIT, m_strEdit);
}

bool CVelmoraView::AttachControls()
{
    if (m_tree == nullptr) {
        m_edit = Find<Edit>(IDC_EDIT);
        m_combo = Find<ComboBox>(IDC_COMBO);
        m_tree = Find<TreeCtrl>(IDC_TREE);
        m_grid = Find<CMSFlexGrid>(IDC_GRID);
    }
    return m_edit && m_combo && m_tree && m_grid;
}

bool CVelmoraView::PreTranslateKey(unsigned key, std::uint8_t modifiers)
{
    if (key == res::key::Return) {
        Control* focus = GetFocusedControl();
        if (focus != nullptr && focus->Id() == IDC_EDIT)
            focus->Show(false);
    }
    return FormView::PreTranslateKey(key, modifiers);
}

namespace {

// The commands that read or replace the whole project: what the grid shows must be
// in the project before they run. File > Exit is not among them: it ends in the main
// window's close request, which commits the editor itself.
bool ReadsOrReplacesProject(unsigned id)
{
    switch (id) {
    case cmd::FileNew:
    case cmd::FileOpen:
    case cmd::FileSave:
    case cmd::FileSaveAs:
    case cmd::Upload:
    case cmd::Download:
    case cmd::ConflictDetection:
    case cmd::ExportExcel: return true;
    default: return false;
    }
}

}  // namespace

void CVelmoraView::CommitInPlaceEdit()
{
    if (!AttachControls())
        return;
    Control* focus = FocusManager::Current();
    if (focus == m_edit || focus == m_combo)
        m_grid->SetFocus();  // the editor's kill-focus stores, as a click elsewhere would
}

bool CVelmoraView::OnCommand(unsigned id)
{
    if (ReadsOrReplacesProject(id))
        CommitInPlaceEdit();
    return FormView::OnCommand(id);
}

void CVelmoraView::ResetConfig()
{
    ::ResetConfig(*this, m_config, m_fieldbus);
}

std::unique_ptr<ProjectRecords> CVelmoraView::BuildSaveObjects() const
{
    return ::BuildSaveObjects(m_fieldbus, m_config);
}

void CVelmoraView::LoadFromDocument(const ProjectRecords& records)
{
    ::LoadFromDocument(records, m_fieldbus, m_config);
    ShowReplacedProject();
}

void CVelmoraView::SetGridShape()
{
    m_grid->SetRows(kGridRows);
    m_grid->SetCols(kGridCols);
    m_grid->SetColWidth(0, kGridColWidth);
    m_grid->SetColWidth(1, kGridColWidth);
    // Both columns show beside each other in the grid's window.
    m_grid->SetFitColumnsToWidth(true);
}

void CVelmoraView::RefillPortList()
{
    g_arrPortNames.clear();
    if (m_commands.refreshSerialPorts)
        m_commands.refreshSerialPorts();
    m_bPortsListed = true;
}

bool CVelmoraView::ConfirmNewProject()
{
    // The start-up's new project replaces nothing, nor does the document the serial
    // upload makes for the project it received.
    if (!g_bFirstInitDone || g_bUploaded)
        return true;
    return AfxMessageBox(kIdRecreateQuestion, MB_OKCANCEL) == IDOK;
}

void CVelmoraView::OnInitialUpdate()
{
    FormView::OnInitialUpdate();
    if (!AttachControls())
        return;
    ResizeParentToFit();

    if (!g_bLoaded) {
        g_nFieldbusType = 2;
        ResetConfig();
        InitTreeRoots();
        RefillPortList();
    } else if (!m_bPortsListed) {
        // A project named on the command line is opened in place of the first new
        // project; the ports are read all the same, so that project can be
        // downloaded over a serial port without a File > New first.
        RefillPortList();
    }

    ForgetShownProject();
    g_bUploaded = false;
    g_bFirstInitDone = -1;  // a project is shown, also one opened at start-up
}

// ---------------------------------------------------------------------------------
// Enabling of commands.

void CVelmoraView::OnUpdateAddNode(CommandState& state)
{
    state.Enable(m_bCanAddNode);
}

void CVelmoraView::OnUpdateDeleteNode(CommandState& state)
{
    state.Enable(m_bCanDeleteNode);
}

void CVelmoraView::OnUpdateAddCommand(CommandState& state)
{
    state.Enable(m_bCanAddCmd);
}

void CVelmoraView::OnUpdateDeleteCommand(CommandState& state)
{
    state.Enable(m_bCanDeleteCmd);
}

void CVelmoraView::OnUpdateSerialConnection(CommandState& state)
{
    state.Enable(g_nFieldbusType != 4);
}

void CVelmoraView::OnUpdateEthernetConnection(CommandState& state)
{
    state.Enable(g_nFieldbusType == 4);
}

void CVelmoraView::OnUpdateDebug(CommandState& state)
{
    state.Enable(g_nFieldbusType == 3 || g_nFieldbusType == 4 || g_bInterfaceVariant);
}

void CVelmoraView::OnUpdateCopyNode(CommandState& state)
{
    const CString text = AttachControls() ? m_tree->GetItemText(m_tree->GetSelectedItem()) : CString();
    state.Enable(text.find_first_of("0123456789") != CString::npos);
}

void CVelmoraView::OnUpdatePasteNode(CommandState& state)
{
    bool parentIsSubnet = false;
    if (AttachControls()) {
        const HTREEITEM parent = m_tree->GetParentItem(m_tree->GetSelectedItem());
        parentIsSubnet =
            parent != TVI_NULL && ClassifyTreeItem(*this, m_tree->GetItemText(parent), {}, {}).kind == TreeItemKind::Subnet;
    }
    state.Enable(m_bCopyValid && parentIsSubnet);
}

// ---------------------------------------------------------------------------------
// The commands whose windows live outside the editor: the shell hands them down.

void CVelmoraView::OnEthernetConnection()
{
    if (m_commands.ethernetConnection)
        m_commands.ethernetConnection();
}

void CVelmoraView::OnDebug()
{
    if (m_commands.debugMonitor)
        m_commands.debugMonitor();
}

void CVelmoraView::OnExportExcel()
{
    if (m_commands.exportExcel)
        m_commands.exportExcel();
}

// ---------------------------------------------------------------------------------
// Printing: the platform's print dialog; nothing is drawn on the page.

void CVelmoraView::OnFilePrint()
{
    PrintRequest request;
    request.setupOnly = false;
    GetHost().PrintDialog(request);
}

}  // namespace editor
