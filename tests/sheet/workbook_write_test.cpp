// Cells written into a template and read back with openpyxl: inline strings that keep
// their blanks, styles kept or taken from the row or column, formulas and cached
// values gone, rows and cells in order, the dimension, and every other part of the
// template byte for byte as it was.
#include <gtest/gtest.h>

#include <set>

#include "platform/sheet/workbook.h"
#include "platform/sheet/zip_archive.h"
#include "tests/sheet/sheet_fixture.h"
#include "tests/support/workbook_dump.h"

namespace {
using namespace sheettest;
using platform::sheet::ErrorKind;
using platform::sheet::SheetId;
using platform::sheet::Workbook;
using testsupport::WorkbookDump;

WorkbookDump Dump(const std::filesystem::path& path)
{
    WorkbookDump dump;
    std::string error;
    EXPECT_TRUE(testsupport::DumpWorkbook(path, dump, error)) << error;
    return dump;
}

// The text of an entry, read with the layer's own zip reader (for parts openpyxl
// does not show: the calculation chain, relationships, content types).
std::string Entry(const Bytes& archive, const std::string& name)
{
    platform::sheet::ZipReader reader;
    std::string error;
    EXPECT_TRUE(reader.Open(archive, error)) << error;
    const auto index = reader.Find(name);
    if (!index)
        return "<missing>";
    std::string data;
    EXPECT_TRUE(reader.Read(*index, data, error)) << error;
    return data;
}

class WorkbookWriteTest : public ::testing::Test {
protected:
    void SetUp() override { VELMORA_REQUIRE_WORKBOOK_READER(); }

    // Writes the template, opens it, sets `cells` on sheet "Data" and saves as out.xlsx.
    std::filesystem::path Write(const Parts& parts, const std::vector<std::tuple<int, int, std::string>>& cells)
    {
        WriteFile(m_folder / "template.xlsx", Archive(parts));
        Workbook book;
        EXPECT_FALSE(book.OpenFile(m_folder / "template.xlsx"));
        SheetId sheet;
        const auto found = book.FindSheet("Data", sheet);
        EXPECT_FALSE(found) << found.ToString();
        for (const auto& [row, column, text] : cells)
            EXPECT_FALSE(book.SetCell(sheet, row, column, text));
        const auto saved = book.Save(m_folder / "out.xlsx");
        EXPECT_FALSE(saved) << saved.ToString();
        return m_folder / "out.xlsx";
    }

    TempFolder m_folder;
};

TEST_F(WorkbookWriteTest, CellsAreInlineStringsWithTheirStylesInOrder)
{
    const auto out = Write(FormulaTemplate(), {{2, 1, "  padded text  "},   // a formula cell with style 2
                                               {4, 4, "row style"},         // row 4 has style 1
                                               {5, 3, "column style"},      // a new row; column C has style 3
                                               {1, 5, "plain"},             // neither row nor column style
                                               {2, 2, "was shared"},        // a shared string before
                                               {8, 1, "中文 <&> \"q\" 'a'"}});  // a new last row
    const WorkbookDump dump = Dump(out);

    struct Expected {
        int row, column;
        const char* value;
        int style;
    };
    for (const Expected& e : {Expected{2, 1, "  padded text  ", 2}, Expected{4, 4, "row style", 1},
                              Expected{5, 3, "column style", 3}, Expected{1, 5, "plain", 0},
                              Expected{2, 2, "was shared", 0}, Expected{8, 1, "中文 <&> \"q\" 'a'", 0}}) {
        const auto* cell = dump.Cell("Data", e.row, e.column);
        ASSERT_NE(cell, nullptr) << e.value;
        EXPECT_EQ(cell->value, e.value);
        EXPECT_EQ(cell->type, "s") << e.value;
        EXPECT_EQ(cell->style, e.style) << e.value;
    }
    EXPECT_TRUE(dump.Cell("Data", 4, 4)->bold);
    EXPECT_EQ(dump.Cell("Data", 5, 3)->border, "thin");
    EXPECT_EQ(dump.Cell("Data", 2, 1)->fill, "FFFFFF00");
    // Cells not written keep what they held.
    EXPECT_EQ(dump.Cell("Data", 1, 1)->value, "Head A");
    EXPECT_EQ(dump.Cell("Data", 6, 1)->type, "f");

    const auto* a2 = dump.XmlCell("Data", "A2");
    ASSERT_NE(a2, nullptr);
    EXPECT_EQ(a2->type, "inlineStr");
    EXPECT_TRUE(a2->preserve);
    EXPECT_FALSE(a2->formula);
    EXPECT_FALSE(a2->cachedValue);
    EXPECT_FALSE(dump.XmlCell("Data", "B2")->cachedValue);
    EXPECT_EQ(dump.XmlCellOrder("Data"),
              (std::vector<std::string>{"A1", "B1", "E1", "A2", "B2", "B4", "D4", "C5", "A6", "A8"}));
    EXPECT_EQ(dump.dimension.at("Data"), "A1:E8");
}

TEST_F(WorkbookWriteTest, EveryOtherPartStaysByteForByte)
{
    WriteFile(m_folder / "template-copy.xlsx", Archive(FormulaTemplate()));
    const WorkbookDump before = Dump(m_folder / "template-copy.xlsx");
    const auto out = Write(FormulaTemplate(), {{3, 2, "x"}});  // no formula removed
    const WorkbookDump after = Dump(out);
    ASSERT_EQ(after.entries.size(), before.entries.size());
    for (std::size_t i = 0; i < before.entries.size(); ++i) {
        EXPECT_EQ(after.entries[i].first, before.entries[i].first);
        if (before.entries[i].first == "xl/worksheets/sheet1.xml") {
            EXPECT_NE(after.entries[i].second, before.entries[i].second);
        } else {
            EXPECT_EQ(after.entries[i].second, before.entries[i].second) << before.entries[i].first;
        }
    }
}

TEST_F(WorkbookWriteTest, TheCalculationChainForgetsOverwrittenFormulas)
{
    // A2 goes from the chain; A6 stays, now with its sheet named.
    auto out = Write(FormulaTemplate(), {{2, 1, "no formula"}});
    std::string chain = Entry(ReadFile(out), "xl/calcChain.xml");
    EXPECT_EQ(chain.find("\"A2\""), std::string::npos) << chain;
    EXPECT_NE(chain.find("<c r=\"A6\" i=\"3\"/>"), std::string::npos) << chain;
    EXPECT_EQ(Dump(out).Cell("Data", 6, 1)->type, "f");

    // With both formulas gone the chain goes, with its relationship and content type.
    out = Write(FormulaTemplate(), {{2, 1, "one"}, {6, 1, "two"}});
    const Bytes bytes = ReadFile(out);
    EXPECT_EQ(Entry(bytes, "xl/calcChain.xml"), "<missing>");
    EXPECT_EQ(Entry(bytes, "xl/_rels/workbook.xml.rels").find("calcChain"), std::string::npos);
    EXPECT_EQ(Entry(bytes, "[Content_Types].xml").find("calcChain"), std::string::npos);
    const WorkbookDump dump = Dump(out);
    EXPECT_EQ(dump.Cell("Data", 6, 1)->value, "two");
    EXPECT_EQ(dump.sheets, (std::vector<std::string>{"Data", "Other"}));
}

TEST_F(WorkbookWriteTest, FormulasThatDependOnAnOverwrittenOneGoAndKeepTheirValues)
{
    const char* sheet =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
        R"(<row r="1"><c r="A1"><f t="shared" ref="A1:A3" si="0">B1*2</f><v>2</v></c>)"
        R"(<c r="C1"><f t="array" ref="C1:C3">B1:B3*2</f><v>2</v></c></row>)"
        R"(<row r="2"><c r="A2"><f t="shared" si="0"/><v>4</v></c><c r="C2"><v>4</v></c></row>)"
        R"(<row r="3"><c r="A3"><f t="shared" si="0"/><v>6</v></c><c r="C3"><v>6</v></c></row>)"
        R"(</sheetData></worksheet>)";
    const auto out = Write(WithPart(FormulaTemplate(), "xl/worksheets/sheet1.xml", sheet), {{1, 1, "a"}, {2, 3, "c"}});
    const WorkbookDump dump = Dump(out);
    for (const char* reference : {"A1", "A2", "A3", "C1", "C2", "C3"})
        EXPECT_FALSE(dump.XmlCell("Data", reference)->formula) << reference;
    EXPECT_EQ(dump.Cell("Data", 2, 1)->value, "4");
    EXPECT_EQ(dump.Cell("Data", 3, 3)->value, "6");
    EXPECT_EQ(dump.Cell("Data", 2, 3)->value, "c");
    EXPECT_EQ(dump.dimension.at("Data"), "A1:C3");
}

TEST_F(WorkbookWriteTest, RowsAndCellsWithoutReferencesKeepTheirPlaces)
{
    const char* sheet =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
        R"(<row><c><v>1</v></c><c><v>2</v></c></row><row><c><v>3</v></c></row>)"
        R"(</sheetData></worksheet>)";
    const auto out = Write(WithPart(FormulaTemplate(), "xl/worksheets/sheet1.xml", sheet), {{2, 2, "b2"}, {1, 1, "a1"}});
    const WorkbookDump dump = Dump(out);
    EXPECT_EQ(dump.Cell("Data", 1, 1)->value, "a1");
    EXPECT_EQ(dump.Cell("Data", 1, 2)->value, "2");
    EXPECT_EQ(dump.Cell("Data", 2, 1)->value, "3");
    EXPECT_EQ(dump.Cell("Data", 2, 2)->value, "b2");
    EXPECT_EQ(dump.XmlCellOrder("Data"), (std::vector<std::string>{"A1", "B1", "A2", "B2"}));
    EXPECT_EQ(dump.dimension.at("Data"), "A1:B2");
}

TEST_F(WorkbookWriteTest, TextsAreCleanedAndTheEmptyTextLeavesNoValue)
{
    const auto out = Write(FormulaTemplate(), {{3, 1, std::string("a\x01" "b\x1f" "c\tz\n") + "\xEF\xBF\xBF"},
                                               {3, 2, "bad \xC3( end"},
                                               {3, 3, "_x0041_ stays"},
                                               {1, 1, ""}});  // the header loses its text, not its style
    const WorkbookDump dump = Dump(out);
    EXPECT_EQ(dump.Cell("Data", 3, 1)->value, "abc\tz\n");
    EXPECT_EQ(dump.Cell("Data", 3, 2)->value, "bad \xEF\xBF\xBD( end");
    EXPECT_EQ(dump.Cell("Data", 1, 1)->value, "");
    EXPECT_EQ(dump.Cell("Data", 1, 1)->style, 1);
    EXPECT_EQ(dump.XmlCell("Data", "A1")->type, "");
    // The file holds the escape of the underscore; a spreadsheet program shows
    // "_x0041_ stays" (checked by hand with LibreOffice).
    EXPECT_NE(dump.Cell("Data", 3, 3)->value.find("x0041_ stays"), std::string::npos);
}

TEST_F(WorkbookWriteTest, WritingIntoABuiltTemplateKeepsItsSharedStringsAndStyles)
{
    const auto path = BuiltTemplate("en", "PZ");
    const WorkbookDump before = Dump(path);
    Workbook book;
    ASSERT_FALSE(book.OpenFile(path));
    SheetId commands;
    ASSERT_FALSE(book.FindSheet("The command list", commands));
    for (int row = 2; row <= 40; ++row) {
        for (int column = 1; column <= 9; ++column)
            ASSERT_FALSE(book.SetCell(commands, row, column, std::to_string(row * 100 + column)));
    }
    SheetId fieldbus;
    ASSERT_FALSE(book.FindSheet("Field bus", fieldbus));
    ASSERT_FALSE(book.SetCell(fieldbus, 1, 2, "Assign IP mode"));
    ASSERT_FALSE(book.Save(m_folder / "pz.xlsx"));

    const WorkbookDump after = Dump(m_folder / "pz.xlsx");
    EXPECT_EQ(after.Cell("The command list", 40, 9)->value, "4009");
    EXPECT_EQ(after.Cell("The command list", 40, 9)->type, "s");
    EXPECT_EQ(after.Cell("The command list", 1, 1)->value, "No.");
    EXPECT_EQ(after.Cell("Field bus", 1, 2)->value, "Assign IP mode");
    EXPECT_TRUE(after.Cell("Field bus", 1, 2)->bold);  // the header cell's style
    EXPECT_EQ(after.dimension.at("The command list"), "A1:J40");
    EXPECT_EQ(after.frozen.at("The command list"), "A2");
    ASSERT_EQ(after.entries.size(), before.entries.size());
    for (std::size_t i = 0; i < before.entries.size(); ++i) {
        const std::string& name = before.entries[i].first;
        if (name != "xl/worksheets/sheet1.xml" && name != "xl/worksheets/sheet2.xml") {
            EXPECT_EQ(after.entries[i].second, before.entries[i].second) << name;
        }
    }
}

TEST(WorkbookSave, SavingAgainGivesTheSameBytesAndTheLastTextOfACellWins)
{
    Workbook book;
    ASSERT_FALSE(book.OpenBytes(Archive(FormulaTemplate())));
    SheetId sheet;
    ASSERT_FALSE(book.FindSheet("Data", sheet));
    ASSERT_FALSE(book.SetCell(sheet, 3, 1, "first"));
    Bytes once, twice;
    ASSERT_FALSE(book.SaveToBytes(once));
    ASSERT_FALSE(book.SaveToBytes(twice));
    EXPECT_EQ(once, twice);
    ASSERT_FALSE(book.SetCell(sheet, 3, 1, "second"));
    ASSERT_FALSE(book.SaveToBytes(twice));
    EXPECT_NE(once, twice);
    std::string xml = Entry(twice, "xl/worksheets/sheet1.xml");
    EXPECT_EQ(xml.find("first"), std::string::npos);
    EXPECT_NE(xml.find("<c r=\"A3\" t=\"inlineStr\"><is><t xml:space=\"preserve\">second</t></is></c>"),
              std::string::npos)
        << xml;
}

}  // namespace
