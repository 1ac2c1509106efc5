// Every cell of the DeviceNet, Profibus, Modbus-only and EtherNet/IP workbooks of a
// rich project, in both languages; the subnet row of each protocol; the not-set marker.
#include "tests/analysis_logic/workbook_fixture.h"

namespace workbook_test {
namespace {

using ModbusFamiliesTest = WorkbookTest;

// Modbus-only family: subnet 0 general mode (poll) with two frames, subnet 1 master
// with three commands, subnet 2 the user-defined protocol with one command, subnet 3
// general mode (receiving only) with one frame.
TEST_P(ModbusFamiliesTest, ModbusOnlyFamilyEveryCell)
{
    CONFIG& s0 = Subnet(0);
    s0.protocol = w().general;
    s0.general.baud = "115200";
    s0.general.dataBits = "8";
    s0.general.parity = "None";
    s0.general.stopBits = "1";
    s0.general.transMode = "RTU";
    s0.general.respTimeout = "-1";
    s0.general.pollDelay = "30";
    s0.general.outputMode = "Keep";
    s0.general.commMode = w().pollMode;
    s0.general.pulseTime = "250";     // never exported
    s0.general.frameBreakTime = "9";  // receiving only
    s0.general.checkMode = "chk";     // receiving only
    s0.define = {"300", "5", "Space", "2"};  // not shown for general mode
    Add(0, FrameCommand("1", "101",
                        Frame({{4, 2}, {5, 0x01}, {6, 0x03}, {13, 0x00}, {14, 0x20}, {15, 1}, {16, 0x00}, {17, 0x10},
                               {28, 1}, {33, 2}, {34, 0x01}, {35, 0x03}, {44, 1}, {45, 0x00}, {46, 0x20}})));
    Add(0, FrameCommand("-1", "102",
                        Frame({{13, 0x12}, {14, 0x34}, {15, 2}, {16, 0x00}, {17, 0x10}, {18, 3}, {19, 1}, {20, 0xAA},
                               {29, 2}, {30, 0x0D}, {31, 0x0A}, {57, 3}})));

    CONFIG& s1 = Subnet(1);
    s1.protocol = w().master;
    s1.master = {.baud = "9600",
                 .dataBits = "7",
                 .parity = "Odd",
                 .stopBits = "2",
                 .transMode = "ASCII",
                 .respTimeout = "1000",
                 .pollDelay = "-1",
                 .outputMode = "Clear",
                 .pulseTime = "-1",
                 .scanRate = "-1"};
    Add(1, Command("1", "3", "0", "10", "20", "0000", "", "Cycle", "sw"));
    Add(1, Command("-1", "1", "-1", "-1", "-1", "-1", "-1", "-1", "-1"));
    Add(1, Command("17", "16", "100", "4", "8", "", "0", "COS"));

    CONFIG& s2 = Subnet(2);
    s2.protocol = w().define;
    s2.define = {"4800", "6", "Even", "1.5"};
    s2.master.baud = "1200";  // not shown for the user-defined protocol
    Add(2, Command("5", "6", "7", "1", "2", "4000", "3", "Cycle"));

    CONFIG& s3 = Subnet(3);
    s3.protocol = w().general;
    s3.general.baud = "2400";
    s3.general.dataBits = "8";
    s3.general.parity = "Mark";
    s3.general.stopBits = "2";
    s3.general.transMode = "tm";  // poll mode only
    s3.general.respTimeout = "r";
    s3.general.commMode = w().receivingOnly;
    s3.general.frameBreakTime = "15";
    s3.general.checkMode = "chk3";
    Add(3, FrameCommand("9", "103", Frame({{28, 0}, {57, 2}, {58, 1}, {59, 0x7E}})));

    const WorkbookPlan plan = Plan(2, 1);
    EXPECT_EQ(plan.templateName, "KT712");
    ExpectCells(plan.cells, {
        // The master command: subnet 1's commands, then subnet 2's; column 1 the subnet.
        {0, 2, 1, "2"}, {0, 2, 2, "1"}, {0, 2, 3, "3"}, {0, 2, 4, "0"}, {0, 2, 5, "10"}, {0, 2, 6, "20"},
        {0, 2, 7, "0000H"}, {0, 2, 8, ""}, {0, 2, 9, "Cycle"},
        {0, 3, 1, "2"}, {0, 3, 2, ""}, {0, 3, 3, "1"}, {0, 3, 4, ""}, {0, 3, 5, ""}, {0, 3, 6, ""},
        {0, 3, 7, ""}, {0, 3, 8, "-1"}, {0, 3, 9, "-1"},
        {0, 4, 1, "2"}, {0, 4, 2, "17"}, {0, 4, 3, "16"}, {0, 4, 4, "100"}, {0, 4, 5, "4"}, {0, 4, 6, "8"},
        {0, 4, 7, ""}, {0, 4, 8, "0"}, {0, 4, 9, "COS"},
        {0, 5, 1, "3"}, {0, 5, 2, "5"}, {0, 5, 3, "6"}, {0, 5, 4, "7"}, {0, 5, 5, "1"}, {0, 5, 6, "2"},
        {0, 5, 7, "4000H"}, {0, 5, 8, "3"}, {0, 5, 9, "Cycle"},
        // General Command: subnet 0's two frames, then subnet 3's.
        {1, 2, 1, "1"}, {1, 2, 2, "1"}, {1, 2, 3, "1"}, {1, 2, 4, "01 03 "}, {1, 2, 5, "0020"}, {1, 2, 6, "0010"},
        {1, 2, 10, w().crc}, {1, 2, 12, "01 03 "}, {1, 2, 13, "0000"}, {1, 2, 14, "0020"}, {1, 2, 18, ""},
        {1, 3, 1, "1"}, {1, 3, 2, "-1"}, {1, 3, 3, "2"}, {1, 3, 5, "1234"}, {1, 3, 7, "0010"}, {1, 3, 8, "0003"},
        {1, 3, 9, "aa "}, {1, 3, 10, ""}, {1, 3, 11, "0d 0a "}, {1, 3, 18, w().sum},
        {1, 4, 1, "4"}, {1, 4, 2, "9"}, {1, 4, 3, "3"}, {1, 4, 10, ""}, {1, 4, 18, w().lrc}, {1, 4, 19, "7e "},
        // Subnet: all four.
        {2, 2, 1, "1"}, {2, 2, 2, w().general}, {2, 2, 3, "115200"}, {2, 2, 4, "8"}, {2, 2, 5, "None"},
        {2, 2, 6, "1"}, {2, 2, 8, "RTU"}, {2, 2, 9, ""}, {2, 2, 10, "30"}, {2, 2, 11, "Keep"},
        {2, 2, 14, w().pollMode},
        {2, 3, 1, "2"}, {2, 3, 2, w().master}, {2, 3, 3, "9600"}, {2, 3, 4, "7"}, {2, 3, 5, "Odd"},
        {2, 3, 6, "2"}, {2, 3, 8, "ASCII"}, {2, 3, 9, "1000"}, {2, 3, 10, ""}, {2, 3, 11, "Clear"},
        {2, 3, 12, ""}, {2, 3, 13, ""},
        {2, 4, 1, "3"}, {2, 4, 2, w().define}, {2, 4, 3, "4800"}, {2, 4, 4, "6"}, {2, 4, 5, "Even"},
        {2, 4, 6, "1.5"},
        {2, 5, 1, "4"}, {2, 5, 2, w().general}, {2, 5, 3, "2400"}, {2, 5, 4, "8"}, {2, 5, 5, "Mark"},
        {2, 5, 6, "2"}, {2, 5, 14, w().receivingOnly}, {2, 5, 15, "15"}, {2, 5, 16, "chk3"},
    });

    // The second model has a template of its own and the same cells.
    const WorkbookPlan kt713 = Plan(2, 2);
    EXPECT_EQ(kt713.templateName, "KT713");
    EXPECT_EQ(kt713.cells, plan.cells);
}

// DeviceNet: subnet 0 master with two commands; subnet 2 still holds a command,
// which the list shows too (all four subnets are listed); subnet 1 has none.
TEST_P(ModbusFamiliesTest, DeviceNetFamilyEveryCell)
{
    CONFIG& s0 = Subnet(0);
    s0.protocol = w().master;
    s0.master = {"19200", "8", "Even", "1", "RTU", "500", "20", "Keep", "-1", "3"};
    Add(0, Command("2", "4", "30", "6", "12", "0100", "", "Cycle"));
    Add(0, Command("3", "5", "1", "1", "1", "4002", "7", "COS"));
    Subnet(1).protocol = w().slave;
    Subnet(2).protocol = w().general;
    Add(2, Command("4", "2", "8", "16", "2", "0200", "1", "Cycle"));
    fieldbus = FIELDBUS("DeviceNet", "12", "500K", "64", "32", "Static", "127.0.0.9", "255.0.0.0", "127.0.0.1",
                        "127.0.0.53", "127.0.0.54");

    const WorkbookPlan plan = Plan(0);
    EXPECT_EQ(plan.templateName, "PZ");
    ExpectCells(plan.cells, {
        {0, 2, 1, "1"}, {0, 2, 2, "2"}, {0, 2, 3, "4"}, {0, 2, 4, "30"}, {0, 2, 5, "6"}, {0, 2, 6, "12"},
        {0, 2, 7, "0100H"}, {0, 2, 8, ""}, {0, 2, 9, "Cycle"},
        {0, 3, 1, "2"}, {0, 3, 2, "3"}, {0, 3, 3, "5"}, {0, 3, 4, "1"}, {0, 3, 5, "1"}, {0, 3, 6, "1"},
        {0, 3, 7, "4002H"}, {0, 3, 8, "7"}, {0, 3, 9, "COS"},
        {0, 4, 1, "3"}, {0, 4, 2, "4"}, {0, 4, 3, "2"}, {0, 4, 4, "8"}, {0, 4, 5, "16"}, {0, 4, 6, "2"},
        {0, 4, 7, "0200H"}, {0, 4, 8, "1"}, {0, 4, 9, "Cycle"},
        {1, 2, 1, "DeviceNet"}, {1, 2, 2, "12"}, {1, 2, 3, "500K"}, {1, 2, 4, "64"}, {1, 2, 5, "32"},
        {2, 2, 1, "1"}, {2, 2, 2, w().master}, {2, 2, 3, "19200"}, {2, 2, 4, "8"}, {2, 2, 5, "Even"},
        {2, 2, 6, "1"}, {2, 2, 8, "RTU"}, {2, 2, 9, "500"}, {2, 2, 10, "20"}, {2, 2, 11, "Keep"},
        {2, 2, 12, ""}, {2, 2, 13, "3"},
    });
}

// Profibus: subnet 0 in general mode shows the user-defined protocol's parameters,
// as these families have no general mode; its command is listed like any other.
TEST_P(ModbusFamiliesTest, ProfibusFamilyEveryCell)
{
    CONFIG& s0 = Subnet(0);
    s0.protocol = w().general;
    s0.define = {"38400", "7", "Odd", "2"};
    s0.general.baud = "300";
    s0.general.commMode = w().pollMode;
    Add(0, Command("8", "15", "0", "12", "2", "4010", "2", "COS"));
    fieldbus = FIELDBUS("Profibus", "5", "125K", "100", "50", "", "", "", "", "", "");

    const WorkbookPlan plan = Plan(1);
    EXPECT_EQ(plan.templateName, "PZ");
    ExpectCells(plan.cells, {
        {0, 2, 1, "1"}, {0, 2, 2, "8"}, {0, 2, 3, "15"}, {0, 2, 4, "0"}, {0, 2, 5, "12"}, {0, 2, 6, "2"},
        {0, 2, 7, "4010H"}, {0, 2, 8, "2"}, {0, 2, 9, "COS"},
        {1, 2, 1, "Profibus"}, {1, 2, 4, "100"}, {1, 2, 5, "50"},
        {2, 2, 1, "1"}, {2, 2, 2, w().general}, {2, 2, 3, "38400"}, {2, 2, 4, "7"}, {2, 2, 5, "Odd"},
        {2, 2, 6, "2"},
    });
}

// EtherNet/IP: the header cells the export names, subnet 0 slave with one command,
// subnet 1 in the user-defined protocol with its own line settings.
TEST_P(ModbusFamiliesTest, EtherNetIpFamilyEveryCell)
{
    CONFIG& s0 = Subnet(0);
    s0.protocol = w().slave;
    s0.slave = {"57600", "8", "None", "2", "5", "RTU"};
    Add(0, Command("1", "3", "0", "2", "4", "0010", "", "Cycle"));
    CONFIG& s1 = Subnet(1);
    s1.protocol = w().define;
    s1.define = {"1200", "7", "Odd", "1"};
    s1.master = {"9600", "8", "None", "1", "RTU", "1", "2", "3", "4", "5"};
    Add(1, Command("2", "6", "9", "1", "2", "4000", "", "COS"));
    fieldbus = FIELDBUS("EtherNet/IP", "3", "125K", "16", "8", "Static", "127.0.0.5", "255.0.0.0", "127.0.0.1",
                        "127.0.0.53", "127.0.0.54");

    const WorkbookPlan plan = Plan(4);
    EXPECT_EQ(plan.templateName, "PZ");
    ExpectCells(plan.cells, {
        {0, 1, 10, w().subnet},
        {0, 2, 1, "1"}, {0, 2, 2, "1"}, {0, 2, 3, "3"}, {0, 2, 4, "0"}, {0, 2, 5, "2"}, {0, 2, 6, "4"},
        {0, 2, 7, "0010H"}, {0, 2, 8, ""}, {0, 2, 9, "Cycle"},
        {0, 3, 1, "2"}, {0, 3, 2, "2"}, {0, 3, 3, "6"}, {0, 3, 4, "9"}, {0, 3, 5, "1"}, {0, 3, 6, "2"},
        {0, 3, 7, "4000H"}, {0, 3, 8, ""}, {0, 3, 9, "COS"},
        {1, 1, 2, w().ipMode}, {1, 1, 3, w().ipAddress}, {1, 1, 4, w().subnetMask}, {1, 1, 5, w().gateway},
        {1, 1, 6, "DNS1"}, {1, 1, 7, "DNS2"},
        {1, 2, 1, "EtherNet/IP"}, {1, 2, 2, "Static"}, {1, 2, 3, "127.0.0.5"}, {1, 2, 4, "255.0.0.0"},
        {1, 2, 5, "127.0.0.1"}, {1, 2, 6, "127.0.0.53"}, {1, 2, 7, "127.0.0.54"},
        {2, 1, 1, w().subnet},
        {2, 2, 1, "1"}, {2, 2, 2, w().slave}, {2, 2, 3, "57600"}, {2, 2, 4, "8"}, {2, 2, 5, "None"},
        {2, 2, 6, "2"}, {2, 2, 7, "5"}, {2, 2, 8, "RTU"},
        {2, 3, 1, "2"}, {2, 3, 2, w().define}, {2, 3, 3, "1200"}, {2, 3, 4, "7"}, {2, 3, 5, "Odd"},
        {2, 3, 6, "1"},
    });
}

// The row of subnet 0 in the "Subnet" sheet for each protocol and mode, in the
// Modbus-only family and in one with no general mode.
TEST_P(ModbusFamiliesTest, SubnetRowByProtocol)
{
    enum class P { Master, Slave, GeneralPoll, GeneralReceive, GeneralOtherMode, Define, Unknown };
    struct Case {
        int family;
        P protocol;
        std::vector<CellText> row;  // sheet 2, row 2, from column 3 on
    };
    const std::vector<Case> cases = {
        {2, P::Master, {{2, 2, 3, "mb"}, {2, 2, 4, "md"}, {2, 2, 5, "mp"}, {2, 2, 6, "ms"}, {2, 2, 8, "mt"},
                        {2, 2, 9, "mr"}, {2, 2, 10, "ml"}, {2, 2, 11, "mo"}, {2, 2, 12, "mu"}, {2, 2, 13, "mc"}}},
        {0, P::Master, {{2, 2, 3, "mb"}, {2, 2, 4, "md"}, {2, 2, 5, "mp"}, {2, 2, 6, "ms"}, {2, 2, 8, "mt"},
                        {2, 2, 9, "mr"}, {2, 2, 10, "ml"}, {2, 2, 11, "mo"}, {2, 2, 12, "mu"}, {2, 2, 13, "mc"}}},
        {2, P::Slave, {{2, 2, 3, "sb"}, {2, 2, 4, "sd"}, {2, 2, 5, "sp"}, {2, 2, 6, "ss"}, {2, 2, 7, "sa"},
                       {2, 2, 8, "st"}}},
        {4, P::Slave, {{2, 2, 3, "sb"}, {2, 2, 4, "sd"}, {2, 2, 5, "sp"}, {2, 2, 6, "ss"}, {2, 2, 7, "sa"},
                       {2, 2, 8, "st"}}},
        {2, P::GeneralPoll, {{2, 2, 3, "gb"}, {2, 2, 4, "gd"}, {2, 2, 5, "gp"}, {2, 2, 6, "gs"}, {2, 2, 8, "gt"},
                             {2, 2, 9, "gr"}, {2, 2, 10, "gl"}, {2, 2, 11, "go"}, {2, 2, 14, w().pollMode}}},
        {2, P::GeneralReceive, {{2, 2, 3, "gb"}, {2, 2, 4, "gd"}, {2, 2, 5, "gp"}, {2, 2, 6, "gs"},
                                {2, 2, 14, w().receivingOnly}, {2, 2, 15, "gf"}, {2, 2, 16, "gk"}}},
        {2, P::GeneralOtherMode, {{2, 2, 3, "gb"}, {2, 2, 4, "gd"}, {2, 2, 5, "gp"}, {2, 2, 6, "gs"}}},
        {1, P::GeneralPoll, {{2, 2, 3, "db"}, {2, 2, 4, "dd"}, {2, 2, 5, "dp"}, {2, 2, 6, "ds"}}},
        {4, P::GeneralReceive, {{2, 2, 3, "db"}, {2, 2, 4, "dd"}, {2, 2, 5, "dp"}, {2, 2, 6, "ds"}}},
        {2, P::Define, {{2, 2, 3, "db"}, {2, 2, 4, "dd"}, {2, 2, 5, "dp"}, {2, 2, 6, "ds"}}},
        {0, P::Define, {{2, 2, 3, "db"}, {2, 2, 4, "dd"}, {2, 2, 5, "dp"}, {2, 2, 6, "ds"}}},
        {2, P::Unknown, {{2, 2, 3, "db"}, {2, 2, 4, "dd"}, {2, 2, 5, "dp"}, {2, 2, 6, "ds"}}},
    };
    CONFIG& c = Subnet(0);
    c.master = {"mb", "md", "mp", "ms", "mt", "mr", "ml", "mo", "mu", "mc"};
    c.slave = {"sb", "sd", "sp", "ss", "sa", "st"};
    c.define = {"db", "dd", "dp", "ds"};
    c.general = {"gb", "gd", "gp", "gs", "gt", "gr", "gl", "go", "gu", "gc", "gm",
                 "gh", "gn", "ga", "gy", "gz", "gi", "gj", "gv", "",   "gf", "gk"};
    for (const Case& t : cases) {
        SCOPED_TRACE("family " + std::to_string(t.family) + " protocol " +
                     std::to_string(static_cast<int>(t.protocol)));
        c.general.commMode = "";
        switch (t.protocol) {
        case P::Master: c.protocol = w().master; break;
        case P::Slave: c.protocol = w().slave; break;
        case P::GeneralPoll:
            c.protocol = w().general;
            c.general.commMode = w().pollMode;
            break;
        case P::GeneralReceive:
            c.protocol = w().general;
            c.general.commMode = w().receivingOnly;
            break;
        case P::GeneralOtherMode:
            c.protocol = w().general;
            c.general.commMode = "Burst";
            break;
        case P::Define: c.protocol = w().define; break;
        case P::Unknown: c.protocol = "RS-485 raw"; break;
        }
        std::vector<CellText> expected = {{2, 2, 1, "1"}, {2, 2, 2, c.protocol}};
        expected.insert(expected.end(), t.row.begin(), t.row.end());
        ExpectCells(RowOf(Plan(t.family), 2, 2), expected);
    }
}

// Every text of the project is the not-set marker "-1": only the cells that show a
// value that may be unset are empty; every other cell keeps "-1".
TEST_P(ModbusFamiliesTest, NotSetMarkerBlankOnlyWhereAValueMayBeUnset)
{
    const INSTRUCTION unset = Command("-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1");
    for (CONFIG& c : configs) {
        c.master = {"-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1"};
        c.slave = {"-1", "-1", "-1", "-1", "-1", "-1"};
        c.define = {"-1", "-1", "-1", "-1"};
    }
    Subnet(0).protocol = w().master;
    Add(0, unset);
    Subnet(1).protocol = w().slave;
    fieldbus = FIELDBUS("-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1");

    const std::vector<CellText> commandRow = {{0, 2, 1, "1"}, {0, 2, 2, ""}, {0, 2, 3, "-1"}, {0, 2, 4, ""},
                                              {0, 2, 5, ""},  {0, 2, 6, ""}, {0, 2, 7, ""},   {0, 2, 8, "-1"},
                                              {0, 2, 9, "-1"}};
    const std::vector<CellText> masterRow = {{2, 2, 1, "1"},  {2, 2, 2, w().master}, {2, 2, 3, "-1"},
                                             {2, 2, 4, "-1"}, {2, 2, 5, "-1"},       {2, 2, 6, "-1"},
                                             {2, 2, 8, "-1"}, {2, 2, 9, ""},         {2, 2, 10, ""},
                                             {2, 2, 11, "-1"}, {2, 2, 12, ""},       {2, 2, 13, ""}};
    const std::vector<CellText> slaveRow = {{2, 3, 1, "2"},  {2, 3, 2, w().slave}, {2, 3, 3, "-1"}, {2, 3, 4, "-1"},
                                            {2, 3, 5, "-1"}, {2, 3, 6, "-1"},      {2, 3, 7, "-1"}, {2, 3, 8, "-1"}};

    ExpectCells(RowOf(Plan(0), 0, 2), commandRow);
    ExpectCells(RowOf(Plan(0), 1, 2),
                {{1, 2, 1, "DeviceNet"}, {1, 2, 2, ""}, {1, 2, 3, "-1"}, {1, 2, 4, "-1"}, {1, 2, 5, "-1"}});
    ExpectCells(RowOf(Plan(0), 2, 2), masterRow);
    ExpectCells(RowOf(Plan(4), 1, 2), {{1, 2, 1, "EtherNet/IP"},
                                       {1, 2, 2, "-1"},
                                       {1, 2, 3, "-1"},
                                       {1, 2, 4, "-1"},
                                       {1, 2, 5, "-1"},
                                       {1, 2, 6, "-1"},
                                       {1, 2, 7, "-1"}});
    ExpectCells(RowOf(Plan(4), 2, 3), slaveRow);
    ExpectCells(RowOf(Plan(2), 0, 2), commandRow);  // column 1: subnet 0's number, also 1
}

INSTANTIATE_TEST_SUITE_P(Languages, ModbusFamiliesTest, ::testing::Values(kEnglish, kChinese), LanguageName);

}  // namespace
}  // namespace workbook_test
