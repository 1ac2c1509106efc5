// The template workbooks the build made from res/workbooks/templates.txt, read with
// openpyxl: the worksheets each template needs, named in each language, with the
// headers, styles, widths and frozen header row of the description.
#include <gtest/gtest.h>

#include <map>

#include "platform/sheet/workbook.h"
#include "platform/sheet/xml_part.h"
#include "platform/sys/atomic_file.h"
#include "tools/workbooks/template_workbooks.h"
#include "tests/sheet/sheet_fixture.h"
#include "tests/support/workbook_dump.h"

namespace {
using namespace sheettest;
using res::Language;
using workbooks::TemplateWorkbook;

std::vector<TemplateWorkbook> Description()
{
    std::vector<std::uint8_t> text;
    std::string error;
    EXPECT_TRUE(platform::ReadWholeFile(VELMORA_TEMPLATE_DESCRIPTION, text, error)) << error;
    std::vector<TemplateWorkbook> workbooks;
    EXPECT_TRUE(workbooks::ParseTemplateDescription(std::string(text.begin(), text.end()), workbooks, error)) << error;
    return workbooks;
}

TEST(TemplateWorkbooks, EachTemplateHasTheWorksheetsTheExportFills)
{
    // By gateway family: 2 (KT712, KT713), 0/1/4 (PZ), 3 by subnet 1's protocol (RB-275).
    const std::map<std::string, std::vector<unsigned>> expected = {
        {"KT712", {458, 460, 462}},
        {"KT713", {458, 460, 462}},
        {"PZ", {459, 461, 462}},
        {"RB-275_Modbus_Master格式", {461, 462, 459}},
        {"RB-275_Modbus_Slave格式", {461, 462}},
        {"RB-275_通用模式格式", {461, 462}},
    };
    std::map<std::string, std::vector<unsigned>> described;
    for (const TemplateWorkbook& workbook : Description()) {
        for (const auto& sheet : workbook.sheets)
            described[workbook.fileName].push_back(sheet.nameString);
    }
    EXPECT_EQ(described, expected);
}

TEST(TemplateWorkbooks, OpenpyxlReadsTheDescribedSheetsHeadersAndLayout)
{
    VELMORA_REQUIRE_WORKBOOK_READER();
    for (const TemplateWorkbook& workbook : Description()) {
        for (const auto& [language, folder] : {std::pair{Language::English, "en"}, std::pair{Language::Chinese, "zh"}}) {
            const auto path = BuiltTemplate(folder, workbook.fileName);
            SCOPED_TRACE(path.string());
            testsupport::WorkbookDump dump;
            std::string error;
            ASSERT_TRUE(testsupport::DumpWorkbook(path, dump, error)) << error;
            std::vector<std::string> names;
            for (const auto& sheet : workbook.sheets)
                names.push_back(res::LoadString(sheet.nameString, language));
            EXPECT_EQ(dump.sheets, names);
            for (std::size_t s = 0; s < workbook.sheets.size(); ++s) {
                const std::string& name = names[s];
                EXPECT_EQ(dump.frozen[name], "A2") << name;
                for (const auto& column : workbook.sheets[s].columns) {
                    const auto* cell = dump.Cell(name, 1, column.number);
                    ASSERT_NE(cell, nullptr) << name << " column " << column.number;
                    EXPECT_EQ(cell->value, workbooks::Header(column, language));
                    EXPECT_TRUE(cell->bold);
                    EXPECT_EQ(cell->fill, "FFDDEBF7");
                    EXPECT_EQ(cell->border, "thin");
                    const std::string letter = platform::sheet::xml::ColumnName(column.number);
                    EXPECT_EQ(std::stod(dump.widths[name][letter]), column.width) << name << " " << letter;
                }
                // Nothing but the header row.
                for (const auto& cell : dump.cells)
                    EXPECT_TRUE(cell.sheet != name || cell.row == 1) << name << " row " << cell.row;
            }
            // The layer finds each sheet by this language's names, and not by the other's.
            platform::sheet::Workbook book;
            ASSERT_FALSE(book.OpenFile(path));
            const Language other = language == Language::English ? Language::Chinese : Language::English;
            for (const auto& sheet : workbook.sheets) {
                platform::sheet::SheetId id;
                EXPECT_FALSE(book.FindSheet(res::LoadString(sheet.nameString, language), id));
                EXPECT_EQ(book.FindSheet(res::LoadString(sheet.nameString, other), id).kind,
                          platform::sheet::ErrorKind::WorksheetMissing);
            }
        }
    }
}

TEST(TemplateDescription, FaultsAreNamedWithTheirLine)
{
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : std::vector<Case>{
             {"sheet 458\n", "line 1: a sheet outside a workbook"},
             {"workbook A\n1 8 x | y\n", "line 2: a column outside a sheet"},
             {"# comment\n\nworkbook A\nsheet 999\n", "line 4: string 999 is no worksheet name in each language"},
             {"workbook A\nsheet 458\n1 8 x\n", "line 3: the headers are written \"English | Chinese\""},
             {"workbook A\nsheet 458\n2 8 x | y\n1 8 x | y\n", "line 4: column 1 comes after column 2"},
             {"workbook A\nsheet 458\n1 0 x | y\n", "line 3: \"0\" is no column width (1 to 255 characters)"},
             {"workbook A\nsheet 458\n0 8 x | y\n", "line 3: \"0\" is no column number"},
             {"workbook A\nsheet 458\n1 8 x |\n", "line 3: a header in one language only"},
             {"workbook A\nsheet 458\nsheet 458\n", "line 3: the sheet 458 is in the workbook twice"},
             {"workbook A\nsheet 458\nworkbook A\n", "line 3: the workbook A is described twice"},
             {"workbook a/b\n", "line 1: a workbook needs a file name without a folder"},
             {"workbook A\n", "the workbook A has no sheets"},
         }) {
        std::vector<TemplateWorkbook> workbooks;
        std::string error;
        EXPECT_FALSE(workbooks::ParseTemplateDescription(c.text, workbooks, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    std::vector<TemplateWorkbook> workbooks;
    std::string error;
    ASSERT_TRUE(workbooks::ParseTemplateDescription("workbook A b\r\nsheet 462\r\n 3  12.5  Baud rate | 波特率 \r\n10 4 |\n",
                                                    workbooks, error))
        << error;
    ASSERT_EQ(workbooks.size(), 1u);
    EXPECT_EQ(workbooks[0].fileName, "A b");
    ASSERT_EQ(workbooks[0].sheets[0].columns.size(), 2u);
    const auto& column = workbooks[0].sheets[0].columns[0];
    EXPECT_EQ(column.number, 3);
    EXPECT_EQ(column.width, 12.5);
    EXPECT_EQ(column.english, "Baud rate");
    EXPECT_EQ(column.chinese, "波特率");
    EXPECT_EQ(workbooks[0].sheets[0].columns[1].english, "");
}

}  // namespace
