#include "analysis/workbook_export.h"

namespace analysis {

namespace sheet = platform::sheet;

WorkbookWriteError FillWorkbook(sheet::Workbook& book, const WorkbookPlan& plan)
{
    WorkbookWriteError result;
    std::vector<sheet::SheetId> ids(plan.sheetNames.size());
    for (std::size_t i = 0; i < plan.sheetNames.size(); ++i) {
        if (sheet::Error e = book.FindSheet(plan.sheetNames[i], ids[i])) {
            result.error = std::move(e);
            if (result.error.kind == sheet::ErrorKind::WorksheetMissing) {
                result.sheetName = plan.sheetNames[i];
                result.templateSheets = book.SheetNames();
            }
            return result;
        }
    }
    for (const CellText& cell : plan.cells) {
        if (cell.sheet < 0 || static_cast<std::size_t>(cell.sheet) >= ids.size()) {
            result.error = {sheet::ErrorKind::CellOutOfRange,
                            "the plan names worksheet " + std::to_string(cell.sheet) + " of " +
                                std::to_string(ids.size())};
            return result;
        }
        if (sheet::Error e = book.SetCell(ids[static_cast<std::size_t>(cell.sheet)], cell.row, cell.column, cell.text)) {
            result.error = std::move(e);
            return result;
        }
    }
    return result;
}

WorkbookWriteError WriteWorkbook(const WorkbookPlan& plan, const std::filesystem::path& templatePath,
                                 const std::filesystem::path& target)
{
    WorkbookWriteError result;
    sheet::Workbook book;
    if (sheet::Error e = book.OpenFile(templatePath)) {
        result.error = std::move(e);
        return result;
    }
    result = FillWorkbook(book, plan);
    if (!result)
        result.error = book.Save(target);
    return result;
}

}  // namespace analysis
