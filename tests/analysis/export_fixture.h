// The common start of the spreadsheet export's tests: a main view holding the project
// in the test's language, a folder of the test's own (the settings, the user's own
// templates beside them, the exported files), the program's templates as the build
// made them, a recording opener in place of the desktop's, and a rich project for
// every gateway family.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/spreadsheet_export.h"
#include "editor/velmora_view.h"
#include "platform/sys/opener.h"
#include "platform/ui/focus_manager.h"
#include "project/runtime_state.h"
#include "res/string_table.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_settings.h"

namespace export_test {

namespace fs = std::filesystem;

// The folder above the build's workbooks/<en|zh>/: where the program's templates lie
// for the export, as beside the program in the build tree.
inline fs::path BuildProgramFolder() { return fs::path(VELMORA_WORKBOOKS_DIR).parent_path(); }
inline fs::path BuiltTemplate(res::Language language, const std::string& name)
{
    return fs::path(VELMORA_WORKBOOKS_DIR) / (language == res::Language::Chinese ? "zh" : "en") / (name + ".xlsx");
}

class ExportFixture {
public:
    explicit ExportFixture(res::Language language)
        : m_temp("velmora-export"), m_scopedOpener(opener)
    {
        ResetRuntimeState();
        res::SetLanguage(language);
        g_nFieldbusType = 2;
        g_nDeviceModel = 1;
        view = std::make_unique<editor::CVelmoraView>();
        view->ResetConfig();
        fs::create_directories(Out());
    }
    ~ExportFixture()
    {
        host.VerifyAllUsed();
        view.reset();
        platform::ui::FocusManager::Reset();
        ResetRuntimeState();
        res::SetLanguage(res::Language::English);
    }

    // The folder for exported files, and the user's template folder of a language
    // (beside the settings file).
    fs::path Out() const { return m_temp.Dir() / "out"; }
    fs::path UserTemplates(const char* language) const
    {
        return m_temp.Dir() / "velmora" / "workbooks" / language;
    }
    fs::path Temp() const { return m_temp.Dir(); }

    // Tool > Export EXCEL answered with `path` in the save dialog.
    void Export(const std::string& path)
    {
        host.ExpectSaveFile().Answer(path);
        Run();
    }
    void Run()
    {
        analysis::SpreadsheetExport command(*view);
        command.SetExecutableFolder(programFolder);
        command.Run();
    }

    // The file names in the output folder, sorted.
    std::vector<std::string> OutFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Out()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::ScriptedHost host;
    platform::RecordingOpener opener;
    std::unique_ptr<editor::CVelmoraView> view;
    fs::path programFolder = BuildProgramFolder();

private:
    testsupport::TempSettings m_temp;
    platform::ScopedOpener m_scopedOpener;
};

// Fills every subnet of `project` with parameters and commands: subnet 0 in
// `protocol0`, the others in the master, slave, user-config and user-defined
// protocols; frames with every field used; fieldbus values of every family. Texts
// include the not-set marker, XML's special characters and blanks at both ends, so
// that what reaches the file is seen as it stands.
void FillRichProject(LiveProject& project, const CString& protocol0);

}  // namespace export_test
