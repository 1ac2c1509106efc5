// Tool > Export EXCEL through the command, for every gateway family and template, in
// English and in Chinese: the exported file, read back with openpyxl, holds exactly
// the planned cells as text cells (checked against the plan and against a few cells
// written out by hand), and every other cell, sheet, column width, frozen pane and
// archive entry of the template as the template has it.
#include <map>
#include <ostream>
#include <set>
#include <tuple>

#include "analysis/logic/workbook_contents.h"
#include "tests/analysis/export_fixture.h"
#include "tests/analysis_logic/workbook_fixture.h"
#include "tests/support/workbook_dump.h"

namespace workbook_test {
inline void PrintTo(const Words& w, std::ostream* os) { *os << w.name; }
}  // namespace workbook_test

namespace export_test {
namespace {

using testsupport::DumpedCell;
using testsupport::WorkbookDump;
using workbook_test::Words;

// A cell written out by hand: the worksheet by its place in the template's sheet list.
struct Expected {
    int sheet;
    int row;
    int column;
    std::string text;
};

struct Case {
    const char* name;
    int family;
    int model;
    CString (*protocol0)(const ViewLabels&);
    const char* templateName;
    std::vector<Expected> (*cells)(const Words&);
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

CString Master(const ViewLabels& l) { return l.m_strModbusMaster; }
CString Slave(const ViewLabels& l) { return l.m_strModbusSlave; }
CString General(const ViewLabels& l) { return l.m_strUserConfig; }
CString Define(const ViewLabels& l) { return l.m_strDefineProtocol; }

const Case kCases[] = {
    {"DeviceNet", 0, 1, Master, "PZ",
     [](const Words& w) -> std::vector<Expected> {
         return {{0, 2, 1, "1"}, {0, 2, 7, "0100H"}, {0, 3, 7, ""}, {0, 4, 9, "a<b & \"c\""}, {0, 12, 1, "11"},
                 {1, 2, 1, "DeviceNet"}, {1, 2, 2, ""}, {1, 2, 3, "500K"}, {2, 2, 2, w.master}, {2, 2, 13, " 5 "}};
     }},
    {"Profibus", 1, 1, Define, "PZ",
     [](const Words& w) -> std::vector<Expected> {
         return {{1, 2, 1, "Profibus"}, {1, 2, 4, "244"}, {2, 2, 2, w.define}, {2, 2, 3, "4800"}, {2, 2, 6, "1.5"}};
     }},
    {"Kt712", 2, 1, General, "KT712",
     [](const Words& w) -> std::vector<Expected> {
         // The master command: subnet 1's and subnet 2's commands; General Command:
         // the frames of subnets 0 and 3.
         return {{0, 2, 1, "2"},         {0, 5, 1, "3"},         {0, 2, 7, "0100H"}, {1, 2, 1, "1"},
                 {1, 2, 3, "1"},         {1, 2, 4, "01 03 "},    {1, 2, 10, w.crc},  {1, 3, 2, "-1"},
                 {1, 3, 7, "0010"},      {1, 3, 8, "0003"},      {1, 4, 1, "4"},     {1, 5, 19, "7e "},
                 {2, 2, 14, w.pollMode}, {2, 5, 14, w.receivingOnly}, {2, 5, 15, "9"}, {2, 3, 13, " 5 "}};
     }},
    {"Kt713", 2, 2, General, "KT713",
     [](const Words& w) -> std::vector<Expected> {
         return {{0, 2, 1, "2"}, {1, 3, 18, w.sum}, {2, 4, 2, w.define}, {2, 4, 3, "4800"}};
     }},
    {"Rb275Master", 3, 1, Master, "RB-275_Modbus_Master格式",
     [](const Words& w) -> std::vector<Expected> {
         return {{0, 2, 1, "Profibus"}, {0, 2, 2, w.rotarySwitch}, {0, 2, 3, w.adaptive}, {1, 2, 1, w.master},
                 {1, 2, 7, ""},         {1, 2, 11, "32"},          {2, 2, 9, "sw"},       {2, 4, 10, "a<b & \"c\""}};
     }},
    {"Rb275Slave", 3, 1, Slave, "RB-275_Modbus_Slave格式",
     [](const Words& w) -> std::vector<Expected> {
         return {{0, 2, 4, "244"}, {1, 2, 1, w.slave}, {1, 2, 6, "17"}, {1, 2, 8, "32"}};
     }},
    {"Rb275General", 3, 1, General, "RB-275_通用模式格式",
     [](const Words& w) -> std::vector<Expected> {
         return {{0, 2, 6, "32"}, {1, 2, 1, w.general}, {1, 2, 6, "ctl"}, {1, 2, 12, "32"}};
     }},
    {"EtherNetIp", 4, 1, Slave, "PZ",
     [](const Words& w) -> std::vector<Expected> {
         return {{0, 1, 10, w.subnet},    {0, 2, 1, "1"},           {1, 1, 2, w.ipMode},  {1, 1, 7, "DNS2"},
                 {1, 2, 1, "EtherNet/IP"}, {1, 2, 3, "127.0.0.10"}, {1, 2, 7, ""},       {2, 1, 1, w.subnet},
                 {2, 2, 2, w.slave},       {2, 2, 7, "17"},          {2, 3, 2, w.master}, {2, 3, 12, ""}};
     }},
};

std::string Key(const std::string& sheet, int row, int column)
{
    return sheet + "!" + std::to_string(row) + "," + std::to_string(column);
}

std::string Describe(const DumpedCell& c)
{
    return c.type + " style " + std::to_string(c.style) + (c.bold ? " bold" : "") + " fill " + c.fill + " border " +
           c.border + " \"" + c.value + "\"";
}

WorkbookDump Dump(const fs::path& path)
{
    WorkbookDump dump;
    std::string error;
    EXPECT_TRUE(testsupport::DumpWorkbook(path, dump, error)) << path << ": " << error;
    return dump;
}

class ExportContentsTest : public ::testing::TestWithParam<std::tuple<Case, Words>> {
protected:
    const Case& c() const { return std::get<0>(GetParam()); }
    const Words& w() const { return std::get<1>(GetParam()); }
};

TEST_P(ExportContentsTest, TheFileHoldsThePlannedCellsOnTheUnchangedTemplate)
{
    VELMORA_REQUIRE_WORKBOOK_READER();
    ExportFixture f(w().language);
    g_nFieldbusType = c().family;
    g_nDeviceModel = c().model;
    FillRichProject(*f.view, c().protocol0(*f.view));
    const SubnetConfigs before = f.view->m_config;
    g_bModified = false;

    const fs::path target = f.Out() / "project.xlsx";
    f.Export(target.string());
    EXPECT_TRUE(f.host.MessageTexts().empty());
    EXPECT_EQ(f.opener.calls, std::vector<std::string>{target.string()});
    EXPECT_FALSE(g_bModified);
    EXPECT_TRUE(f.view->m_config == before);
    ASSERT_EQ(f.OutFiles(), std::vector<std::string>{"project.xlsx"});

    const WorkbookPlan plan = PlanWorkbook(c().family, c().model, f.view->m_config, f.view->m_fieldbus, *f.view);
    ASSERT_EQ(plan.templateName, c().templateName);
    const WorkbookDump out = Dump(target);
    const WorkbookDump templ = Dump(BuiltTemplate(w().language, c().templateName));
    ASSERT_FALSE(out.sheets.empty());

    // The sheets, their widths and panes are the template's; the planned sheets are among them.
    EXPECT_EQ(out.sheets, templ.sheets);
    EXPECT_EQ(out.widths, templ.widths);
    EXPECT_EQ(out.frozen, templ.frozen);
    for (const std::string& name : plan.sheetNames)
        EXPECT_NE(std::find(out.sheets.begin(), out.sheets.end(), name), out.sheets.end()) << name;

    // Cells written out by hand (the plan is the program's own code).
    for (const Expected& e : c().cells(w())) {
        const std::string& sheet = plan.sheetNames.at(static_cast<std::size_t>(e.sheet));
        const DumpedCell* cell = out.Cell(sheet, e.row, e.column);
        if (e.text.empty()) {
            EXPECT_TRUE(cell == nullptr || cell->value.empty()) << Key(sheet, e.row, e.column);
            continue;
        }
        ASSERT_NE(cell, nullptr) << Key(sheet, e.row, e.column);
        EXPECT_EQ(cell->type, "s") << Key(sheet, e.row, e.column);
        EXPECT_EQ(cell->value, e.text) << Key(sheet, e.row, e.column);
    }

    // Every planned cell as text, with its blanks; every other cell as the template has it.
    std::map<std::string, std::string> planned;
    for (const CellText& cell : plan.cells)
        planned[Key(plan.sheetNames.at(static_cast<std::size_t>(cell.sheet)), cell.row, cell.column)] = cell.text;
    std::map<std::string, const DumpedCell*> written, fromTemplate;
    for (const DumpedCell& cell : out.cells)
        written[Key(cell.sheet, cell.row, cell.column)] = &cell;
    for (const DumpedCell& cell : templ.cells)
        fromTemplate[Key(cell.sheet, cell.row, cell.column)] = &cell;

    std::size_t texts = 0;
    for (const CellText& cell : plan.cells) {
        const std::string& sheet = plan.sheetNames.at(static_cast<std::size_t>(cell.sheet));
        const std::string key = Key(sheet, cell.row, cell.column);
        const auto it = written.find(key);
        if (cell.text.empty()) {
            EXPECT_TRUE(it == written.end() || it->second->value.empty()) << key;
            continue;
        }
        ++texts;
        ASSERT_NE(it, written.end()) << key << " \"" << cell.text << "\" is missing";
        EXPECT_EQ(it->second->type, "s") << key;
        EXPECT_EQ(it->second->value, cell.text) << key;
        if (const auto from = fromTemplate.find(key); from != fromTemplate.end()) {
            EXPECT_EQ(it->second->style, from->second->style) << key << ": the template cell's style stays";
        }
    }
    EXPECT_GT(texts, 10u);
    for (const auto& [key, cell] : written) {
        if (planned.count(key))
            continue;
        const auto from = fromTemplate.find(key);
        ASSERT_NE(from, fromTemplate.end()) << key << " was written but is not planned: " << Describe(*cell);
        EXPECT_EQ(Describe(*cell), Describe(*from->second)) << key;
    }
    for (const auto& [key, cell] : fromTemplate) {
        if (!planned.count(key)) {
            EXPECT_TRUE(written.count(key)) << key << " of the template is gone: " << Describe(*cell);
        }
    }

    // In the sheets' XML: inline strings, each keeping its blanks; no formula, no cached value.
    for (const testsupport::DumpedXmlCell& x : out.xmlCells) {
        if (x.type != "inlineStr")
            continue;
        EXPECT_TRUE(x.preserve) << x.sheet << "!" << x.reference;
        EXPECT_FALSE(x.formula || x.cachedValue) << x.sheet << "!" << x.reference;
    }

    // Archive entries: the same names, and only worksheet parts changed.
    ASSERT_EQ(out.entries.size(), templ.entries.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < out.entries.size(); ++i) {
        EXPECT_EQ(out.entries[i].first, templ.entries[i].first);
        if (out.entries[i].second != templ.entries[i].second) {
            ++changed;
            EXPECT_EQ(out.entries[i].first.rfind("xl/worksheets/", 0), 0u) << out.entries[i].first << " changed";
        }
    }
    EXPECT_EQ(changed, plan.sheetNames.size());
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Case, Words>>& info)
{
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, ExportContentsTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(workbook_test::kEnglish, workbook_test::kChinese)),
                         CaseName);

}  // namespace
}  // namespace export_test
