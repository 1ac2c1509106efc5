// CDIns: the command picker (template 143), opened by Add Command outside general
// mode. Its sorted list holds the 14 Modbus function names; a double-click on one that
// can be added closes the picker and adds a command of that function to the node of
// the main window's active view. Enter, Escape and the close box add nothing.
#pragma once

#include "platform/ui/dialog.h"
#include "project/project_records.h"

namespace platform::ui {
class FrameWindow;
}

// The text through which each function name is loaded into the list.
extern CString g_strInsItem;

namespace editor {

class CDIns : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 143;
    static constexpr int IDC_LIST = 1002;

    // Without a parent the picker belongs to the main window the shell hands down.
    explicit CDIns(platform::ui::Window* parent = nullptr);
    ~CDIns() override;

    void SetMainWindow(platform::ui::FrameWindow* frame) { m_mainWindow = frame; }

protected:
    bool OnInitDialog() override;

private:
    void OnDblclkList();
    platform::ui::FrameWindow* MainFrame() const;

    platform::ui::FrameWindow* m_mainWindow = nullptr;
};

}  // namespace editor
