#include "app/main_frame.h"

#include <vector>

#include "app/help.h"
#include "app/logic/runtime_state.h"
#include "app/velmora_doc.h"
#include "platform/ui/ui_constants.h"
#include "res/menu_182.h"
#include "res/toolbar_template.h"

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
// The status bar shows the message pane only. The Caps, Num and Scroll Lock
// indicators are left out: not every desktop lets a program read those key states.
const std::vector<unsigned> kIndicators = {ui::ID_SEPARATOR};
}  // namespace

CMainFrame::CMainFrame() { MapCommand(res::cmd::HelpContents, &CMainFrame::OnHelpContents); }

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
    // Without unsaved changes the window closes at once; otherwise the Save
    // Configuration prompt decides.
    if (!g_bModified || !m_pDocument)
        return true;
    return m_pDocument->SaveModifiedOnClose();
}

void CMainFrame::OnHelpContents()
{
    ShowHelpFile(m_helpFolder.empty() ? ExecutableFolder() : m_helpFolder);
}

}  // namespace app
