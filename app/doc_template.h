// The single-document template of resource 182: makes the document (CVelmoraDoc),
// the main window (CMainFrame) and the main view (CVelmoraView) and ties them
// together; the shell command at start-up and File > New and File > Open go
// through it. The application sees it through DocTemplate, so tests can put
// another one in its place.
#pragma once

#include <memory>
#include <string>

namespace platform::ui {
class FrameWindow;
}

namespace app {

class DocTemplate {
public:
    virtual ~DocTemplate() = default;

    // Makes the windows the first time, then the new-document step and the view's
    // initial update. False when the windows cannot be made.
    virtual bool OpenNewDocument() = 0;
    // Makes the windows the first time, then opens `path`. False when the windows
    // cannot be made or the file is refused (a message has been shown).
    virtual bool OpenDocumentFile(const std::string& path) = 0;
    // File > Open: the file dialog, then OpenDocumentFile.
    virtual void PromptOpenDocument() = 0;
    // nullptr until the windows are made.
    virtual platform::ui::FrameWindow* MainWindow() const = 0;
    // Destroys the view, the main window and the document.
    virtual void CloseAll() = 0;
};

// The program's own template.
std::unique_ptr<DocTemplate> MakeVelmoraDocTemplate();

}  // namespace app
