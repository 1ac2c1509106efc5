// CVelmoraApp: the application object. InitInstance brings the program up: the
// running language, the profile with its recent-file list, the document template,
// the command line, the Select Device dialog (the gateway model of this run), the
// main window with a new project or the project named on the command line, and the
// caption of the model. It reports an exit code instead of ending the process, so
// the entry point (and a test) decides what happens next.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/doc_template.h"
#include "platform/ui/command_target.h"

namespace platform::ui {
class FrameWindow;
}

class CVelmoraApp : public platform::ui::CommandTarget {
public:
    // Exit codes of a start that does not reach the message loop.
    static constexpr int kExitModelCancelled = -1;
    static constexpr int kExitStartFailed = 1;

    CVelmoraApp();
    ~CVelmoraApp() override;

    // The command line after the program's name.
    void SetCommandLine(std::vector<std::string> arguments);
    void SetCommandLine(int argc, char** argv);
    // Puts another document template in place of the program's (tests).
    void SetDocTemplateFactory(std::function<std::unique_ptr<app::DocTemplate>()> factory);

    // True when the main window is up and the message loop should run; false when
    // the program ends at once with GetExitCode() (-1: the model choice was
    // cancelled; 1: the main window could not be made or the project file named on
    // the command line was refused).
    bool InitInstance();
    int GetExitCode() const { return m_exitCode; }
    // Closes what is left of the windows; returns the exit code.
    int ExitInstance();

    platform::ui::FrameWindow* GetMainWnd() const;
    app::DocTemplate* GetDocTemplate() const { return m_docTemplate.get(); }
    // The application's name, string 57344 ("Velmora").
    const std::string& GetAppName() const { return m_appName; }
    // The project file named on the command line (empty: none).
    const std::string& GetCommandLineFile() const { return m_fileName; }
    // The recent-file list of the profile (at most 4 entries).
    const std::vector<std::string>& GetRecentFiles() const { return m_recentFiles; }

    // Help > About.
    void OnAppAbout();

    // The language of every text from here on: the settings' choice, else the
    // user's interface language. InitInstance makes it; the entry point makes it
    // sooner, for what it says before the application starts.
    void ChooseLanguage();

private:
    void LoadStdProfileSettings(std::size_t maxRecentFiles);
    void ParseCommandLine();
    bool ProcessShellCommand();
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();

    std::vector<std::string> m_arguments;
    std::string m_fileName;
    std::string m_appName;
    std::vector<std::string> m_recentFiles;
    std::function<std::unique_ptr<app::DocTemplate>()> m_makeDocTemplate;
    std::unique_ptr<app::DocTemplate> m_docTemplate;
    int m_exitCode = 0;
};

extern CVelmoraApp theApp;
