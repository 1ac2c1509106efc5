// The document: connects File > New, Open, Save and Save As to the project that the
// main view holds. It keeps no project data of its own beyond the labels of its file
// (the interface language they are in): a save writes the ".chg" file from copies of
// the view's records, an open reads the file and has the view take the records,
// their labels worded in the running language. Unsaved changes are tracked in
// g_bModified.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/command_target.h"
#include "project/file_as_read.h"

class ProjectView;
namespace platform::ui {
class Window;
}

class CVelmoraDoc : public platform::ui::CommandTarget {
public:
    CVelmoraDoc();

    // The document's first view, which holds the live project.
    void SetView(ProjectView* view) { m_view = view; }
    ProjectView* GetView() const { return m_view; }
    // The window whose caption shows the document's title (the main window).
    void SetFrame(platform::ui::Window* frame) { m_frame = frame; }

    // The new-document step: clears g_bModified and copies g_bUploaded into g_bLoaded.
    virtual bool OnNewDocument();

    // File > New (57600): once the view agrees to replace the shown project, a new
    // document, titled "Untitled", then the view's initial update. Refused, it
    // changes nothing: file, title, labels and g_bModified stay. Never asks about
    // unsaved changes.
    void OnFileNew();
    // File > Open (57601): the file dialog, then OpenDocumentFile.
    void OnFileOpen();
    // File > Save (57603): into the document's file; without one, as Save As.
    void OnFileSave();
    // File > Save As (57604): the file dialog (".chg" added to a name without an
    // extension), then DoSave.
    void OnFileSaveAs();

    // Reads `path` and, when it holds a project, makes it the live project (family,
    // mode flags, records with their labels in the running language), clears g_bModified, sets g_bLoaded, takes the file as
    // the document's, records it in the recent-file list and runs the view's initial
    // update. A file that cannot be read or is not a project is refused with one
    // message and changes nothing. An empty file is taken as the document's file
    // without reading anything and gives a new project, as File > New does, its
    // question included. Also the command line's file.
    bool OpenDocumentFile(const std::string& path);

    // Writes the project into `path` and, when that succeeded, takes it as the
    // document's file and clears g_bModified. On failure a message has been shown,
    // the old file is whole and g_bModified is as it was.
    bool DoSave(const std::string& path);

    // Writes the project into `path` (the save prompt on closing): the file is
    // replaced only when all of it was written; clears g_bModified on success; shows
    // a message on failure. The document's file, its title and the recent-file list
    // stay as they are.
    bool SaveProjectTo(const std::string& path);

    // The close request: true when the main window may close. Without unsaved
    // changes at once; otherwise the Save Configuration dialog decides.
    bool SaveModifiedOnClose();

    const std::string& GetPathName() const { return m_pathName; }
    const std::string& GetTitle() const { return m_title; }

    // The code page of the narrow texts of project files: the settings' "Settings"
    // "CodePage", else the one of the running language.
    static std::string CodePage();
    // `path` with ".chg" appended when its file name has no extension.
    static std::string WithDefaultExtension(const std::string& path);
    // The filter of the program's project file dialogs, from the document template.
    static std::string FileFilter();

private:
    // The view's question before a new project replaces the shown one, then the
    // new-document step; false, with nothing changed, when the user keeps the project.
    bool ReplaceByNewDocument();
    void SetPathName(const std::string& path);
    void SetTitle(const std::string& title);
    static void AddToRecentFileList(const std::string& path);
    bool WriteTo(const std::string& path);

    ProjectView* m_view = nullptr;
    platform::ui::Window* m_frame = nullptr;
    FileAsRead m_fileAsRead;  // what a save keeps of the document's file: its labels' language, its narrow texts
    std::string m_pathName;
    std::string m_title;
};
