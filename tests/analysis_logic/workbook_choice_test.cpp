// Which template and worksheets an export uses, in both languages; where the cells
// may go (header row, order, counts cut to their limits) whatever the project holds.
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/analysis_logic/workbook_fixture.h"

namespace workbook_test {
namespace {

enum class Sheet { MasterCommand, CommandList, GeneralCommand, Fieldbus, Subnet };

const char* SheetName(const Words& w, Sheet sheet)
{
    switch (sheet) {
    case Sheet::MasterCommand: return w.sheetMasterCommand;
    case Sheet::CommandList: return w.sheetCommandList;
    case Sheet::GeneralCommand: return w.sheetGeneralCommand;
    case Sheet::Fieldbus: return w.sheetFieldbus;
    case Sheet::Subnet: return w.subnet;
    }
    return "";
}

enum class Subnet0 { Master, Slave, General, Define, Empty, OtherLanguageMaster };

struct ChoiceCase {
    int family;
    int model;
    Subnet0 protocol;
    const char* templateName;  // empty: no export
    std::vector<Sheet> sheets;
};

const ChoiceCase kChoices[] = {
    {2, 1, Subnet0::Master, "KT712", {Sheet::MasterCommand, Sheet::GeneralCommand, Sheet::Subnet}},
    {2, 1, Subnet0::General, "KT712", {Sheet::MasterCommand, Sheet::GeneralCommand, Sheet::Subnet}},
    {2, 2, Subnet0::Master, "KT713", {Sheet::MasterCommand, Sheet::GeneralCommand, Sheet::Subnet}},
    {2, 0, Subnet0::Slave, "KT713", {Sheet::MasterCommand, Sheet::GeneralCommand, Sheet::Subnet}},
    {0, 1, Subnet0::Master, "PZ", {Sheet::CommandList, Sheet::Fieldbus, Sheet::Subnet}},
    {1, 2, Subnet0::Slave, "PZ", {Sheet::CommandList, Sheet::Fieldbus, Sheet::Subnet}},
    {4, 1, Subnet0::Define, "PZ", {Sheet::CommandList, Sheet::Fieldbus, Sheet::Subnet}},
    {3, 1, Subnet0::Master, "RB-275_Modbus_Master格式", {Sheet::Fieldbus, Sheet::Subnet, Sheet::CommandList}},
    {3, 2, Subnet0::Slave, "RB-275_Modbus_Slave格式", {Sheet::Fieldbus, Sheet::Subnet}},
    {3, 1, Subnet0::General, "RB-275_通用模式格式", {Sheet::Fieldbus, Sheet::Subnet}},
    {3, 1, Subnet0::Define, "", {}},
    {3, 1, Subnet0::Empty, "", {}},
    {3, 1, Subnet0::OtherLanguageMaster, "", {}},
    {5, 1, Subnet0::Master, "", {}},
    {-1, 1, Subnet0::Master, "", {}},
};

using ChoiceTest = WorkbookTest;

TEST_P(ChoiceTest, TemplateAndSheetsByFamilyModelAndProtocol)
{
    const CString otherLanguageMaster =
        w().language == res::Language::English ? kChinese.master : kEnglish.master;
    for (const ChoiceCase& c : kChoices) {
        SCOPED_TRACE("family " + std::to_string(c.family) + " model " + std::to_string(c.model) + " protocol " +
                     std::to_string(static_cast<int>(c.protocol)));
        configs = {};
        switch (c.protocol) {
        case Subnet0::Master: Subnet(0).protocol = w().master; break;
        case Subnet0::Slave: Subnet(0).protocol = w().slave; break;
        case Subnet0::General: Subnet(0).protocol = w().general; break;
        case Subnet0::Define: Subnet(0).protocol = w().define; break;
        case Subnet0::Empty: Subnet(0).protocol = ""; break;
        case Subnet0::OtherLanguageMaster: Subnet(0).protocol = otherLanguageMaster; break;
        }
        // A command, so that a plan without a template is seen to write nothing at all.
        Add(0, Command("1", "3", "0", "1", "2", "0000", "", "Cycle"));
        // Subnets other than 0 never choose the family-3 template.
        Subnet(1).protocol = w().master;

        const WorkbookPlan plan = Plan(c.family, c.model);
        EXPECT_EQ(plan.templateName, c.templateName);
        std::vector<std::string> names;
        for (Sheet s : c.sheets)
            names.emplace_back(SheetName(w(), s));
        EXPECT_EQ(plan.sheetNames, names);
        EXPECT_EQ(plan.Exports(), !names.empty());
        if (!plan.Exports()) {
            EXPECT_TRUE(plan.cells.empty());
        }
    }
}

// A project in which every subnet is full (more commands than the limit claimed, frames
// with every section on) and every record text is set.
class FullProjectTest : public WorkbookTest {
protected:
    void Fill(const char* protocol0, int nCommands)
    {
        const char* protocols[] = {protocol0, w().general, w().slave, w().define};
        const USERFRAME frame = Frame({{4, 8}, {15, 2}, {19, 8}, {28, 1}, {29, 3}, {33, 8}, {44, 1}, {48, 8},
                                       {57, 3}, {58, 3}});
        for (int s = 0; s < kSubnetCount; ++s) {
            CONFIG& c = Subnet(s);
            c.protocol = protocols[s];
            c.master = {"9600", "8", "None", "1", "RTU", "1000", "10", "Keep", "100", "5"};
            c.slave = {"9600", "8", "None", "1", "3", "RTU"};
            c.define = {"9600", "8", "None", "1"};
            c.general.baud = "9600";
            c.general.commMode = s == 1 ? w().pollMode : w().receivingOnly;
            c.general.profibusValidLength = "16";
            for (INSTRUCTION& cmd : c.commands) {
                cmd = Command("1", s == 1 ? "101" : "3", "0", "1", "2", "0000", "0", "Cycle", "x");
                cmd.frame = frame;
            }
            c.nCommands = nCommands;
        }
        fieldbus = FIELDBUS("t", "1", "125K", "64", "64", "Static", "127.0.0.2", "255.0.0.0", "127.0.0.1",
                            "127.0.0.3", "127.0.0.4");
    }
};

struct Place {
    int sheet;
    int column;
    auto operator<=>(const Place&) const = default;
};

TEST_P(FullProjectTest, HeaderRowWrittenOnlyByTheEtherNetIpFamily)
{
    const std::set<Place> ethernetHeader = {{0, 10}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {2, 1}};
    const std::pair<int, const char*> plans[] = {{0, w().master}, {1, w().master}, {2, w().master},
                                                 {4, w().master}, {3, w().master}, {3, w().slave},
                                                 {3, w().general}};
    for (const auto& [family, protocol] : plans) {
        SCOPED_TRACE("family " + std::to_string(family) + " " + protocol);
        Fill(protocol, kMaxCommands);
        const WorkbookPlan plan = Plan(family);
        ASSERT_FALSE(plan.cells.empty());
        std::set<Place> header;
        for (const CellText& c : plan.cells)
            if (c.row == 1)
                header.insert({c.sheet, c.column});
        EXPECT_EQ(header, family == 4 ? ethernetHeader : std::set<Place>{});
    }
}

TEST_P(FullProjectTest, CellsEachOnceInSheetRowColumnOrder)
{
    for (int family : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE("family " + std::to_string(family));
        Fill(w().master, kMaxCommands);
        const WorkbookPlan plan = Plan(family);
        ASSERT_FALSE(plan.cells.empty());
        for (std::size_t i = 0; i < plan.cells.size(); ++i) {
            const CellText& c = plan.cells[i];
            ASSERT_GE(c.sheet, 0);
            ASSERT_LT(static_cast<std::size_t>(c.sheet), plan.sheetNames.size());
            ASSERT_GE(c.row, 1);
            ASSERT_GE(c.column, 1);
            if (i > 0) {
                const CellText& p = plan.cells[i - 1];
                ASSERT_LT(std::tie(p.sheet, p.row, p.column), std::tie(c.sheet, c.row, c.column))
                    << "cell " << i << " at " << c.sheet << " (" << c.row << "," << c.column << ")";
            }
        }
    }
}

int LastRow(const WorkbookPlan& plan, int sheet)
{
    int last = 0;
    for (const CellText& c : plan.cells)
        if (c.sheet == sheet)
            last = std::max(last, c.row);
    return last;
}

// A damaged file can claim any command count: only the commands a subnet can hold
// are read, and a negative count reads none.
TEST_P(FullProjectTest, CommandCountsCutToTheRecords)
{
    struct Case {
        int nCommands;
        int commandsPerSubnet;
    };
    for (const Case& c : {Case{kMaxCommands + 1, kMaxCommands}, Case{1000000, kMaxCommands}, Case{-3, 0}}) {
        SCOPED_TRACE("nCommands " + std::to_string(c.nCommands));
        Fill(w().master, c.nCommands);
        // Family 2: subnets 0, 2 and 3 in the command sheet, subnet 1 in general mode.
        const WorkbookPlan modbus = Plan(2);
        EXPECT_EQ(LastRow(modbus, 0), c.commandsPerSubnet == 0 ? 0 : 1 + 3 * c.commandsPerSubnet);
        EXPECT_EQ(LastRow(modbus, 1), c.commandsPerSubnet == 0 ? 0 : 1 + c.commandsPerSubnet);
        // Families 0, 1 and 4 list the commands of all four subnets.
        EXPECT_EQ(LastRow(Plan(0), 0), c.commandsPerSubnet == 0 ? 0 : 1 + 4 * c.commandsPerSubnet);
        EXPECT_EQ(LastRow(Plan(3), 2), c.commandsPerSubnet == 0 ? 0 : 1 + c.commandsPerSubnet);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ChoiceTest, ::testing::Values(kEnglish, kChinese), LanguageName);
INSTANTIATE_TEST_SUITE_P(Languages, FullProjectTest, ::testing::Values(kEnglish, kChinese), LanguageName);

}  // namespace
}  // namespace workbook_test
