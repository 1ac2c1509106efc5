// CMainFrame: the program's main window around the main view, with the menu, the
// toolbar of twelve buttons and the status bar of resource 182. It handles
// Help > Context, the close request with its save prompt, and the commands that
// open the transfer, conflict-check and command-picker dialogs.
#pragma once

#include <string>

#include "platform/ui/frame_window.h"

#include "project/project_records.h"

class CVelmoraDoc;
class LiveProject;

// The message of a Download refused because the gateway found by the last device
// search forbids remote configuration (string 286).
extern CString g_strNoRemoteMsg;

namespace app {

class CMainFrame : public platform::ui::FrameWindow {
public:
    static constexpr int kWidth = 1034;   // pixels
    static constexpr int kHeight = 778;

    CMainFrame();
    ~CMainFrame() override;

    // Makes the window: PreCreateWindow, then OnCreate. False when it cannot be
    // completed (a missing toolbar or menu), which makes the start-up fail.
    bool Create();

    // The document asked about unsaved changes when the window closes.
    void SetDocument(CVelmoraDoc* doc) { m_pDocument = doc; }
    CVelmoraDoc* GetActiveDocument() const { return m_pDocument; }

    // The folder the help file is looked for in (the executable's unless set).
    void SetHelpFolder(std::string folder) { m_helpFolder = std::move(folder); }

    std::string m_hIcon;  // icon of res/icons: the window's icon

    void OnHelpContents();

    // The Tool commands: each opens another dialog, modal and without a parent; the
    // dialogs get the main window and the live project from here.
    void OnSerialConnection();
    // Family 4: the device search, then the Ethernet upload; else the serial upload.
    void OnUpload();
    // As Upload, but a gateway that forbids remote configuration gets string 286.
    void OnDownload();
    // The Conflict Detection dialog; the command function list is released after it.
    void OnConflictDetection();
    // A user-defined command on a general-mode subnet of family 2; else the picker.
    void OnAddCommand();

protected:
    // Sets the window's size; false when the framework's preparation fails.
    virtual bool PreCreateWindow(platform::ui::Rect& rect);
    // 0 when the menu, toolbar and status bar are made, -1 otherwise.
    virtual int OnCreate();
    bool OnClose() override;

private:
    // The project of the active view; none before the view exists.
    LiveProject* LiveProjectNow() const;

    CVelmoraDoc* m_pDocument = nullptr;
    std::string m_helpFolder;
};

}  // namespace app
