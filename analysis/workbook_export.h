// Writing a planned workbook into a file: the template opened, its worksheets found by
// name, every planned cell set, and the result saved. No dialogs and no messages; the
// export command (spreadsheet_export.h) and the export benchmark both go through it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/logic/workbook_contents.h"
#include "platform/sheet/workbook.h"

namespace analysis {

struct WorkbookWriteError {
    platform::sheet::Error error;
    // WorksheetMissing: the name looked for and the worksheets the template has.
    std::string sheetName;
    std::vector<std::string> templateSheets;

    explicit operator bool() const { return static_cast<bool>(error); }
};

// Sets every cell of `plan` in `book`, a template opened before: its worksheets are
// found by the plan's sheet names first, so a missing one stops before any cell.
WorkbookWriteError FillWorkbook(platform::sheet::Workbook& book, const WorkbookPlan& plan);

// Opens the template at `templatePath`, fills it and saves it to `target` as typed
// (no extension is added; the content is always .xlsx). The file appears only when it
// is complete: on any failure nothing is written and a file at `target` stays as it was.
WorkbookWriteError WriteWorkbook(const WorkbookPlan& plan, const std::filesystem::path& templatePath,
                                 const std::filesystem::path& target);

}  // namespace analysis
