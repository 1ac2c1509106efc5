#include "app/main_frame.h"

#include <vector>

#include "analysis/conflict_detection_dialog.h"
#include "app/help.h"
#include "app/velmora_doc.h"
#include "editor/command_picker_dialog.h"
#include "editor/velmora_view.h"
#include "gateway/device_search_dialog.h"
#include "gateway/ethernet_download_dialog.h"
#include "gateway/ethernet_upload_dialog.h"
#include "gateway/serial_connection_dialog.h"
#include "gateway/serial_download_dialog.h"
#include "gateway/serial_upload_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_constants.h"
#include "project/live_project.h"
#include "project/runtime_state.h"
#include "res/menu_182.h"
#include "res/string_table.h"
#include "res/toolbar_template.h"

CString g_strNoRemoteMsg;

namespace app {

namespace ui = platform::ui;

// The resources name the framework's commands by number; both sides must agree.
static_assert(res::cmd::FileNew == ui::ID_FILE_NEW && res::cmd::FileOpen == ui::ID_FILE_OPEN &&
              res::cmd::FileSave == ui::ID_FILE_SAVE && res::cmd::FileSaveAs == ui::ID_FILE_SAVE_AS &&
              res::cmd::FilePrint == ui::ID_FILE_PRINT && res::cmd::EditCopy == ui::ID_EDIT_COPY &&
              res::cmd::EditCut == ui::ID_EDIT_CUT && res::cmd::EditPaste == ui::ID_EDIT_PASTE &&
              res::cmd::EditUndo == ui::ID_EDIT_UNDO && res::cmd::AppAbout == ui::ID_APP_ABOUT &&
              res::cmd::AppExit == ui::ID_APP_EXIT);

namespace {
// The message pane, then the Caps, Num and Scroll Lock indicators.
const std::vector<unsigned> kIndicators = {ui::ID_SEPARATOR, ui::ID_INDICATOR_CAPS, ui::ID_INDICATOR_NUM,
                                           ui::ID_INDICATOR_SCRL};

constexpr int kEthernetFamily = 4;
constexpr int kModbusFamily = 2;
constexpr unsigned kIdNoRemoteConfig = 286;  // "Remote configuration is forbidden; ..."
constexpr unsigned kIdUserConfig = 228;      // "User Config"

// The device search before an Ethernet transfer; false when it ended with Cancel.
bool SearchDevice()
{
    CSearch search;
    return search.DoModal() != ui::IDCANCEL;
}

// A Download is refused while the last device search found a gateway that forbids
// remote configuration.
bool RemoteConfigRefused()
{
    if (g_bRemoteCfgAllowed)
        return false;
    g_strNoRemoteMsg = res::LoadString(kIdNoRemoteConfig);
    ui::AfxMessageBox(g_strNoRemoteMsg, ui::MB_OK);
    return true;
}
}  // namespace

CMainFrame::CMainFrame()
{
    MapCommand(res::cmd::HelpContents, &CMainFrame::OnHelpContents);
    MapCommand(res::cmd::AddCommand, &CMainFrame::OnAddCommand);
    MapCommand(res::cmd::SerialConnection, &CMainFrame::OnSerialConnection);
    MapCommand(res::cmd::Upload, &CMainFrame::OnUpload);
    MapCommand(res::cmd::Download, &CMainFrame::OnDownload);
    MapCommand(res::cmd::ConflictDetection, &CMainFrame::OnConflictDetection);
    MapCommand(res::cmd::TreeAddCommand, &CMainFrame::OnAddCommand);
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::Create()
{
    ui::Rect rect = Geometry();
    if (!PreCreateWindow(rect))
        return false;
    SetGeometry(rect);
    return OnCreate() == 0;
}

bool CMainFrame::PreCreateWindow(ui::Rect& rect)
{
    rect.cx = kWidth;
    rect.cy = kHeight;
    return true;
}

int CMainFrame::OnCreate()
{
    if (!res::FindToolbar(res::kMainFrameResource))
        return -1;
    LoadFrame(res::kMainFrameResource);
    if (GetMenu().Empty() || GetToolbar().Buttons().empty())
        return -1;
    GetStatusBar().SetIndicators(kIndicators);
    m_hIcon = "velmora";
    return 0;
}

bool CMainFrame::OnClose()
{
    // A value still open in the grid counts as typed. Without unsaved changes the
    // window closes at once; otherwise the Save Configuration prompt decides.
    if (auto* view = dynamic_cast<editor::CVelmoraView*>(GetActiveView()))
        view->CommitInPlaceEdit();
    if (!g_bModified || !m_pDocument)
        return true;
    return m_pDocument->SaveModifiedOnClose();
}

void CMainFrame::OnHelpContents()
{
    ShowHelpFile(m_helpFolder.empty() ? ExecutableFolder() : m_helpFolder);
}

void CMainFrame::OnSerialConnection()
{
    CDConfig dialog;
    dialog.DoModal();
}

LiveProject* CMainFrame::LiveProjectNow() const
{
    return dynamic_cast<editor::CVelmoraView*>(GetActiveView());
}

void CMainFrame::OnUpload()
{
    if (g_nFieldbusType == kEthernetFamily) {
        if (!SearchDevice())
            return;
        CEthernetUpload dialog;
        dialog.SetProjectView(LiveProjectNow());
        dialog.DoModal();
        return;
    }
    CDUpload dialog;
    dialog.SetMainWindow(this);
    dialog.SetProjectView(LiveProjectNow());
    dialog.DoModal();
}

void CMainFrame::OnDownload()
{
    if (g_nFieldbusType == kEthernetFamily) {
        if (!SearchDevice() || RemoteConfigRefused())
            return;
        CEthernetDownload dialog;
        dialog.SetProjectView(LiveProjectNow());
        dialog.DoModal();
        return;
    }
    if (RemoteConfigRefused())
        return;
    CDownload dialog;
    dialog.SetMainWindow(this);
    dialog.SetProjectView(LiveProjectNow());
    dialog.DoModal();
}

void CMainFrame::OnConflictDetection()
{
    {
        CDTest dialog;
        dialog.SetProjectView(LiveProjectNow());
        dialog.DoModal();
    }
    g_pCmdFunc.clear();
    g_pCmdFunc.shrink_to_fit();
}

void CMainFrame::OnAddCommand()
{
    auto* view = dynamic_cast<editor::CVelmoraView*>(GetActiveView());
    const CString userConfig = res::LoadString(kIdUserConfig);
    if (view != nullptr && g_nFieldbusType == kModbusFamily && g_nCurSubnet >= 0 && g_nCurSubnet < kSubnetCount &&
        view->m_config[static_cast<std::size_t>(g_nCurSubnet)].protocol == userConfig) {
        view->AddGeneralCommand();
        return;
    }
    editor::CDIns dialog;
    dialog.SetMainWindow(this);
    dialog.DoModal();
}

}  // namespace app
