#include "app/velmora_app.h"

#include "app/about_dialog.h"
#include "app/select_device_dialog.h"
#include "platform/sys/settings.h"
#include "platform/ui/command_route.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/host.h"
#include "platform/ui/ui_constants.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

namespace ui = platform::ui;

CVelmoraApp theApp;

namespace {
constexpr char kSettingsSection[] = "Settings";
constexpr char kLanguageKey[] = "Language";
constexpr char kRecentSection[] = "Recent File List";
constexpr std::size_t kRecentFiles = 4;
constexpr unsigned kCaptionKt712 = 284;
constexpr unsigned kCaptionKt713 = 285;
}  // namespace

CVelmoraApp::CVelmoraApp()
{
    MapCommand(ui::ID_APP_ABOUT, &CVelmoraApp::OnAppAbout);
    MapCommand(ui::ID_FILE_NEW, &CVelmoraApp::OnFileNew);
    MapCommand(ui::ID_FILE_OPEN, &CVelmoraApp::OnFileOpen);
    MapCommand(ui::ID_FILE_PRINT_SETUP, &CVelmoraApp::OnFilePrintSetup);
}

CVelmoraApp::~CVelmoraApp() { ExitInstance(); }

void CVelmoraApp::SetCommandLine(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }

void CVelmoraApp::SetCommandLine(int argc, char** argv)
{
    m_arguments.clear();
    for (int i = 1; i < argc; ++i)
        m_arguments.emplace_back(argv[i]);
}

void CVelmoraApp::SetDocTemplateFactory(std::function<std::unique_ptr<app::DocTemplate>()> factory)
{
    m_makeDocTemplate = std::move(factory);
}

bool CVelmoraApp::InitInstance()
{
    m_exitCode = 0;
    ui::SetApplicationTarget(this);
    // The language and the recent-file list come from the settings file.
    ChooseLanguage();
    m_appName = res::LoadString(ui::AFX_IDS_APP_TITLE);
    LoadStdProfileSettings(kRecentFiles);

    // The single-document template of resource 182.
    m_docTemplate = m_makeDocTemplate ? m_makeDocTemplate() : app::MakeVelmoraDocTemplate();

    ParseCommandLine();

    // The gateway model of this run, asked before any window exists.
    app::CDDevice dlg;
    if (dlg.DoModal() == ui::IDCANCEL) {
        m_exitCode = kExitModelCancelled;
        return false;
    }

    if (!ProcessShellCommand() || !GetMainWnd()) {
        m_docTemplate->CloseAll();
        m_exitCode = kExitStartFailed;
        return false;
    }

    ui::FrameWindow* frame = GetMainWnd();
    frame->ShowWindow(ui::FrameWindow::ShowState::Normal);
    frame->UpdateWindow();
    frame->SetCaption(res::LoadString(g_nDeviceModel == 1 ? kCaptionKt712 : kCaptionKt713));
    return true;
}

int CVelmoraApp::ExitInstance()
{
    if (m_docTemplate) {
        m_docTemplate->CloseAll();
        m_docTemplate.reset();
    }
    if (ui::GetApplicationTarget() == this)
        ui::SetApplicationTarget(nullptr);
    return m_exitCode;
}

ui::FrameWindow* CVelmoraApp::GetMainWnd() const
{
    return m_docTemplate ? m_docTemplate->MainWindow() : nullptr;
}

void CVelmoraApp::ChooseLanguage()
{
    // The settings may name the language ("en" or "zh"); otherwise the user's
    // interface language decides.
    const std::string setting = platform::Settings::Instance().GetString(kSettingsSection, kLanguageKey);
    if (setting.rfind("zh", 0) == 0)
        res::SetLanguage(res::Language::Chinese);
    else if (setting.rfind("en", 0) == 0)
        res::SetLanguage(res::Language::English);
    else
        res::SetLanguage(res::LanguageFromEnvironment());
}

void CVelmoraApp::LoadStdProfileSettings(std::size_t maxRecentFiles)
{
    // Kept in the profile but never shown: the File menu has no recent-file entries.
    m_recentFiles.clear();
    const platform::Settings& settings = platform::Settings::Instance();
    for (std::size_t i = 1; i <= maxRecentFiles; ++i) {
        std::string file = settings.GetString(kRecentSection, "File" + std::to_string(i));
        if (!file.empty())
            m_recentFiles.push_back(std::move(file));
    }
}

void CVelmoraApp::ParseCommandLine()
{
    // The first argument that is not an option names the project file; "--" ends
    // the options, so a file whose name starts with '-' can be named too.
    m_fileName.clear();
    bool options = true;
    for (const std::string& arg : m_arguments) {
        if (options && arg == "--") {
            options = false;
            continue;
        }
        if (options && !arg.empty() && arg[0] == '-')
            continue;
        if (!arg.empty()) {
            m_fileName = arg;
            return;
        }
    }
}

bool CVelmoraApp::ProcessShellCommand()
{
    if (m_fileName.empty())
        return m_docTemplate->OpenNewDocument();
    return m_docTemplate->OpenDocumentFile(m_fileName);
}

void CVelmoraApp::OnAppAbout()
{
    app::CAboutDlg about;
    about.DoModal();
}

void CVelmoraApp::OnFileNew()
{
    if (m_docTemplate)
        m_docTemplate->OpenNewDocument();
}

void CVelmoraApp::OnFileOpen()
{
    if (m_docTemplate)
        m_docTemplate->PromptOpenDocument();
}

void CVelmoraApp::OnFilePrintSetup()
{
    ui::PrintRequest request;
    request.setupOnly = true;
    ui::GetHost().PrintDialog(request);
}
