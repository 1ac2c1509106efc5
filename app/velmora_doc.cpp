#include "app/velmora_doc.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

#include "app/save_changes_dialog.h"
#include "platform/sys/atomic_file.h"
#include "platform/sys/settings.h"
#include "platform/ui/host.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_constants.h"
#include "platform/ui/window.h"
#include "project/project_file.h"
#include "project/project_file_code_page.h"
#include "project/project_view.h"
#include "project/runtime_state.h"
#include "project/text_codec.h"
#include "res/string_table.h"

namespace ui = platform::ui;

namespace {
constexpr unsigned kDocTemplateString = 182;  // "Velmora\n\nModbus\nConfig File(*.chg)\n.chg\n..."
constexpr char kRecentSection[] = "Recent File List";
constexpr std::size_t kRecentFiles = 4;

constexpr unsigned kUntitledString = 940;     // "Untitled"
constexpr unsigned kOpenFailedString = 941;   // "Cannot open "%1".\n%2"
constexpr unsigned kSaveFailedString = 942;   // "Cannot save "%1".\n%2\nThe file on the disk was left as it was."

std::string UntitledTitle() { return res::LoadString(kUntitledString); }

std::string OpenFailedMessage(const std::string& path, const std::string& reason)
{
    return res::FormatString(kOpenFailedString, {path, reason});
}

std::string SaveFailedMessage(const std::string& path, const std::string& reason)
{
    return res::FormatString(kSaveFailedString, {path, reason});
}

void ShowError(const std::string& text) { ui::AfxMessageBox(text, ui::MB_OK | ui::MB_ICONEXCLAMATION); }

// Field `index` of the document template string.
std::string TemplateField(int index)
{
    const std::string all = res::LoadString(kDocTemplateString);
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = all.find('\n', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    return all.substr(start, all.find('\n', start) - start);
}
}  // namespace

CVelmoraDoc::CVelmoraDoc()
{
    MapCommand(ui::ID_FILE_NEW, &CVelmoraDoc::OnFileNew);
    MapCommand(ui::ID_FILE_OPEN, &CVelmoraDoc::OnFileOpen);
    MapCommand(ui::ID_FILE_SAVE, &CVelmoraDoc::OnFileSave);
    MapCommand(ui::ID_FILE_SAVE_AS, &CVelmoraDoc::OnFileSaveAs);
}

bool CVelmoraDoc::OnNewDocument()
{
    m_pathName.clear();
    m_fileAsRead.Forget();
    g_bModified = false;
    g_bLoaded = g_bUploaded;
    return true;
}

bool CVelmoraDoc::ReplaceByNewDocument()
{
    // Asked before the document changes, so that a refusal keeps its file, title and
    // the record of the file as read, and the project's unsaved changes with them.
    if (m_view && !m_view->ConfirmNewProject())
        return false;
    return OnNewDocument();
}

void CVelmoraDoc::OnFileNew()
{
    if (!ReplaceByNewDocument())
        return;
    SetTitle(UntitledTitle());
    if (m_view)
        m_view->OnInitialUpdate();
}

void CVelmoraDoc::OnFileOpen()
{
    ui::FileDialogRequest request;
    request.open = true;
    request.filter = FileFilter();
    request.defaultExt = "chg";
    request.fileMustExist = true;
    request.owner = m_frame;
    if (const auto path = ui::GetHost().FileDialog(request))
        OpenDocumentFile(*path);
}

bool CVelmoraDoc::OpenDocumentFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    std::string reason;
    if (!platform::ReadWholeFile(path, bytes, reason)) {
        ShowError(OpenFailedMessage(path, reason));
        return false;
    }
    if (!bytes.empty()) {
        auto content = std::make_unique<ProjectFileContent>();
        ChgError error;
        if (!ReadProjectFileAnyCodePage(bytes, CodePage(), *content, error)) {
            ShowError(OpenFailedMessage(path, ChgErrorMessage(error)));
            return false;
        }
        // The whole file has been read and checked: only now does the project change.
        m_fileAsRead.Opened(content->records, std::move(content->narrowTexts), res::CurrentLanguage());
        g_nFieldbusType = content->family;
        if (content->modeFlags) {
            g_bDataFilterMode = content->modeFlags->dataFilterMode;
            g_bInterfaceVariant = content->modeFlags->interfaceVariant;
        }
        if (m_view)
            m_view->LoadFromDocument(content->records);
        g_bLoaded = true;
        g_bModified = false;
    } else {
        // Nothing to read: a new project, named by this file.
        if (!ReplaceByNewDocument())
            return false;
    }
    SetPathName(path);
    if (m_view)
        m_view->OnInitialUpdate();
    return true;
}

void CVelmoraDoc::OnFileSave()
{
    if (m_pathName.empty())
        OnFileSaveAs();
    else
        DoSave(m_pathName);
}

void CVelmoraDoc::OnFileSaveAs()
{
    ui::FileDialogRequest request;
    request.open = false;
    request.filter = FileFilter();
    request.defaultExt = "chg";
    // The document's file, else its title with the extension ("Untitled.chg").
    const std::string title = m_title.empty() ? UntitledTitle() : m_title;
    request.fileName = m_pathName.empty() ? title + TemplateField(4) : m_pathName;
    request.overwritePrompt = true;
    request.owner = m_frame;
    if (const auto path = ui::GetHost().FileDialog(request))
        DoSave(WithDefaultExtension(*path));
}

bool CVelmoraDoc::DoSave(const std::string& path)
{
    if (!WriteTo(path))
        return false;
    SetPathName(path);
    return true;
}

bool CVelmoraDoc::SaveProjectTo(const std::string& path) { return WriteTo(path); }

bool CVelmoraDoc::WriteTo(const std::string& path)
{
    if (!m_view)
        return false;
    const auto records = m_view->BuildSaveObjects();
    const NarrowTextBytes narrow = m_fileAsRead.ForSaving(*records, res::CurrentLanguage());
    std::vector<std::uint8_t> bytes;
    ChgError error;
    if (!WriteProjectFile(g_nFieldbusType, *records, bytes, error, narrow)) {
        ShowError(SaveFailedMessage(path, ChgErrorMessage(error)));
        return false;
    }
    std::string reason;
    if (!platform::WriteFileAtomically(path, bytes, reason)) {
        ShowError(SaveFailedMessage(path, reason));
        return false;
    }
    g_bModified = false;
    return true;
}

bool CVelmoraDoc::SaveModifiedOnClose()
{
    if (!g_bModified)
        return true;
    CDSave prompt([this](const std::string& path) { return SaveProjectTo(WithDefaultExtension(path)); });
    return prompt.DoModal() == ui::IDOK;
}

void CVelmoraDoc::SetPathName(const std::string& path)
{
    m_pathName = path;
    SetTitle(std::filesystem::path(path).filename().string());
    AddToRecentFileList(path);
}

void CVelmoraDoc::SetTitle(const std::string& title)
{
    m_title = title;
    if (m_frame)
        m_frame->SetCaption(m_title + " - " + ui::AppTitle());
}

void CVelmoraDoc::AddToRecentFileList(const std::string& path)
{
    std::error_code ec;
    std::string full = std::filesystem::absolute(path, ec).lexically_normal().string();
    if (ec)
        full = path;
    platform::Settings& settings = platform::Settings::Instance();
    std::vector<std::string> files{full};
    for (std::size_t i = 1; i <= kRecentFiles; ++i) {
        const std::string file = settings.GetString(kRecentSection, "File" + std::to_string(i));
        if (!file.empty() && file != full && files.size() < kRecentFiles)
            files.push_back(file);
    }
    settings.ClearSection(kRecentSection);
    for (std::size_t i = 0; i < files.size(); ++i)
        settings.SetString(kRecentSection, "File" + std::to_string(i + 1), files[i]);
    settings.Save();  // the list is a convenience: a profile that cannot be written costs nothing else
}

std::string CVelmoraDoc::CodePage()
{
    const std::string setting = platform::Settings::Instance().GetString("Settings", "CodePage");
    return setting.empty() ? DefaultCodePage(res::CurrentLanguage()) : setting;
}

std::string CVelmoraDoc::WithDefaultExtension(const std::string& path)
{
    return std::filesystem::path(path).filename().has_extension() ? path : path + TemplateField(4);
}

std::string CVelmoraDoc::FileFilter()
{
    // "Config File(*.chg)|*.chg||"
    return TemplateField(3) + "|*" + TemplateField(4) + "||";
}
