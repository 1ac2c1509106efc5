#include "editor/command_picker_dialog.h"

#include "editor/logic/node_ops.h"
#include "editor/velmora_view.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/list_box.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

CString g_strInsItem;

namespace {
const bool kResetRegistered = RegisterRuntimeReset([] { g_strInsItem.clear(); });
}  // namespace

namespace editor {

using namespace platform::ui;

CDIns::CDIns(Window* parent) : Dialog(IDD, parent)
{
    (void)kResetRegistered;
    MapNotify(IDC_LIST, LBN_DBLCLK, &CDIns::OnDblclkList);
}

CDIns::~CDIns() = default;

FrameWindow* CDIns::MainFrame() const
{
    if (auto* frame = dynamic_cast<FrameWindow*>(Parent()))
        return frame;
    return m_mainWindow;
}

bool CDIns::OnInitDialog()
{
    Dialog::OnInitDialog();
    ListBox& list = GetListBox(IDC_LIST);
    for (int row = 0; row < kPickerRowCount; ++row) {
        g_strInsItem = res::LoadString(kPickerFirstString + static_cast<unsigned>(row));
        list.AddString(g_strInsItem);
    }
    return true;
}

void CDIns::OnDblclkList()
{
    const int row = GetListBox(IDC_LIST).GetCurSel();
    // Functions that the gateway does not poll are not taken; the picker stays open.
    if (row != LB_ERR && !PickerRowFunction(row))
        return;
    OnOK();
    FrameWindow* frame = MainFrame();
    auto* view = frame ? dynamic_cast<CVelmoraView*>(frame->GetActiveView()) : nullptr;
    // A command table found full leaves the project as it was.
    if (view == nullptr || view->AddModbusCommand(row))
        g_bModified = true;
}

}  // namespace editor
