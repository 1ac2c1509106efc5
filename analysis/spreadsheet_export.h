// Tool > Export EXCEL: the live project written into the template workbook of its
// gateway family, saved under a name the user chooses, then handed to the desktop's
// opener so that the spreadsheet program shows it. What goes into which cell is
// worked out by PlanWorkbook (analysis/logic/workbook_contents.h); the file is made
// by WriteWorkbook (analysis/workbook_export.h).
//
// A fault (no template, a damaged one, a worksheet it lacks, a folder that is missing
// or may not be written, a full disk) is told in one message box and ends the export:
// no file is written, a file already at the chosen path stays, and the project is
// neither changed nor marked modified.
#pragma once

#include <filesystem>
#include <string>

class LiveProject;
struct WorkbookPlan;

namespace analysis {

struct WorkbookWriteError;

inline constexpr unsigned kIdsExportTemplateMissing = 980;
inline constexpr unsigned kIdsExportTemplateUnreadable = 981;
inline constexpr unsigned kIdsExportTemplateDamaged = 982;
inline constexpr unsigned kIdsExportWorksheetMissing = 983;
inline constexpr unsigned kIdsExportFolderMissing = 984;
inline constexpr unsigned kIdsExportNotWritable = 985;
inline constexpr unsigned kIdsExportDiskFull = 986;
inline constexpr unsigned kIdsExportWriteFailed = 987;
inline constexpr unsigned kIdsExportSaved = 988;
inline constexpr unsigned kIdsExportNotShown = 989;

// The save dialog's filter: "Excel File(*.xlsx)" with the pattern "*.xlsx".
inline constexpr const char* kExportFilter = "Excel File(*.xlsx)|*.xlsx||";

class SpreadsheetExport {
public:
    explicit SpreadsheetExport(const LiveProject& project);

    // The folder below which the program's own templates lie (workbooks/ in the build
    // tree, ../share/velmora/workbooks/ once installed): the running program's folder
    // unless set. A user's copy under the data folder comes first either way.
    void SetExecutableFolder(std::filesystem::path folder) { m_executableFolder = std::move(folder); }

    // The command: asks for the file, writes it and opens it; a message on failure.
    void Run();

private:
    std::filesystem::path ProgramFolder() const;
    // Writes the workbook to `target`; false after telling the user why not.
    bool Write(const WorkbookPlan& plan, const std::string& target) const;
    std::string FailureMessage(const WorkbookWriteError& failure, const std::filesystem::path& templatePath,
                               const std::string& target) const;
    std::string MissingTemplateMessage(const WorkbookPlan& plan) const;
    // Hands the saved file to the desktop's opener; a message when none could show it.
    static void Show(const std::string& target);

    const LiveProject& m_project;
    std::filesystem::path m_executableFolder;
};

}  // namespace analysis
