// Entry point of the program: the Qt application with its host, the application
// object's start-up (the Select Device dialog, then the main window), and the event
// loop until the main window closes. A cancelled model choice ends the process with
// the application's exit code (-1, a process status of 255) and no main window.
// Without a display to open the windows on, or a Qt platform plugin to open them with,
// it says so and ends with status 1.
#include <cstdio>
#include <string>

#include "app/velmora_app.h"
#include "platform/qt/application.h"
#include "platform/qt/display_check.h"

int main(int argc, char** argv)
{
    theApp.ChooseLanguage();
    if (const std::string problem = velmora::qt::StartProblem(argc, argv); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    velmora::qt::Application qt(argc, argv);  // takes Qt's own options out of argv
    theApp.SetCommandLine(argc, argv);
    int exitCode = 0;
    if (theApp.InitInstance()) {
        exitCode = qt.Exec();
        const int appCode = theApp.ExitInstance();
        if (exitCode == 0)
            exitCode = appCode;
    } else {
        theApp.ExitInstance();
        exitCode = theApp.GetExitCode();
    }
    return exitCode;
}
