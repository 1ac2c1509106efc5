// The template workbooks of the spreadsheet export: their description (the file
// res/workbooks/templates.txt: workbooks, their worksheets by string number, each
// column's width and headers in English and Chinese) and the .xlsx file made from it
// for one language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "res/string_table.h"

namespace workbooks {

struct TemplateColumn {
    int number = 0;
    double width = 0;  // in characters
    std::string english;
    std::string chinese;
};

struct TemplateSheet {
    unsigned nameString = 0;  // the string whose text names the worksheet
    std::vector<TemplateColumn> columns;
};

struct TemplateWorkbook {
    std::string fileName;  // without ".xlsx"
    std::vector<TemplateSheet> sheets;
};

// The workbooks of a description; false with the line and the fault otherwise.
bool ParseTemplateDescription(std::string_view text, std::vector<TemplateWorkbook>& workbooks, std::string& error);

// The header of a column in `language`.
const std::string& Header(const TemplateColumn& column, res::Language language);

// The .xlsx file of `workbook` in `language`: worksheets named by the language's
// strings, header row 1 (texts in the shared strings, bold on a light fill with thin
// borders, frozen), column widths, and the columns' cells formatted as text.
bool BuildTemplateWorkbook(const TemplateWorkbook& workbook, res::Language language, std::vector<std::uint8_t>& bytes,
                           std::string& error);

}  // namespace workbooks
