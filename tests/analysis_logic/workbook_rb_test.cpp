// Every cell of the three RB-275 workbooks (one per protocol of subnet 0), in both
// languages. Only subnet 0 and the fieldbus record are exported.
#include "tests/analysis_logic/workbook_fixture.h"

namespace workbook_test {
namespace {

class RbTest : public WorkbookTest {
protected:
    void SetUp() override
    {
        WorkbookTest::SetUp();
        fieldbus = FIELDBUS("Profibus", "4", "125K", "244", "200", "Static", "127.0.0.5", "255.0.0.0",
                            "127.0.0.1", "127.0.0.53", "127.0.0.54");
        // Subnet 1 holds a master with a command of its own: never exported here.
        Subnet(1).protocol = w().master;
        Subnet(1).master.baud = "1200";
        Add(1, Command("99", "3", "0", "1", "2", "0999", "", "Cycle", "Non-exchange"));
        CONFIG& s0 = Subnet(0);
        s0.master = {.baud = "19200",
                     .dataBits = "8",
                     .parity = "Even",
                     .stopBits = "1",
                     .transMode = "RTU",
                     .respTimeout = "-1",
                     .pollDelay = "50",
                     .outputMode = "Keep",
                     .pulseTime = "250",
                     .scanRate = "-1"};
        s0.slave = {"9600", "7", "Odd", "2", "12", "ASCII"};
        s0.define = {"300", "5", "Space", "2"};
        s0.general = {.baud = "38400",
                      .dataBits = "8",
                      .parity = "None",
                      .stopBits = "1",
                      .transMode = "gt",
                      .respTimeout = "-1",
                      .pollDelay = "gl",
                      .outputMode = "go",
                      .pulseTime = "gu",
                      .scanRate = "gc",
                      .controlMode = "Frame by length",
                      .charTimeout = "-1",
                      .frameLength = "64",
                      .autoTransmit = "Turn on",
                      .autoTransmitCycle = "1000",
                      .useCrc = "Turn down",
                      .interface = "gi",
                      .debugInterface = "gj",
                      .profibusValidLength = "24",
                      .commMode = w().pollMode,
                      .frameBreakTime = "gf",
                      .checkMode = "gk"};
        Add(0, Command("1", "3", "0", "10", "20", "0000", "", "Cycle", "Non-exchange")).frame =
            Frame({{4, 2}, {5, 1}, {6, 3}});  // a frame is never exported for a Modbus command
        Add(0, Command("-1", "5", "-1", "-1", "-1", "-1", "-1", "-1", "-1"));
        Add(0, Command("30", "16", "200", "2", "4", "", "0", "COS", "High byte"));
    }

    std::vector<CellText> FieldbusRow() const
    {
        return {{0, 2, 1, "Profibus"}, {0, 2, 2, w().rotarySwitch}, {0, 2, 3, w().adaptive}, {0, 2, 4, "244"},
                {0, 2, 5, "200"}};
    }
};

TEST_P(RbTest, ModbusMasterEveryCell)
{
    Subnet(0).protocol = w().master;
    const WorkbookPlan plan = Plan(3);
    EXPECT_EQ(plan.templateName, "RB-275_Modbus_Master格式");
    std::vector<CellText> expected = FieldbusRow();
    expected.insert(expected.end(), {
        {1, 2, 1, w().master}, {1, 2, 2, "19200"}, {1, 2, 3, "8"}, {1, 2, 4, "Even"}, {1, 2, 5, "1"},
        {1, 2, 6, "RTU"}, {1, 2, 7, ""}, {1, 2, 8, "50"}, {1, 2, 9, "Keep"}, {1, 2, 10, ""}, {1, 2, 11, "24"},
        {2, 2, 1, "1"}, {2, 2, 2, "1"}, {2, 2, 3, "3"}, {2, 2, 4, "0"}, {2, 2, 5, "10"}, {2, 2, 6, "20"},
        {2, 2, 7, "0000H"}, {2, 2, 8, ""}, {2, 2, 9, "Non-exchange"}, {2, 2, 10, "Cycle"},
        {2, 3, 1, "2"}, {2, 3, 2, ""}, {2, 3, 3, "5"}, {2, 3, 4, ""}, {2, 3, 5, ""}, {2, 3, 6, ""},
        {2, 3, 7, ""}, {2, 3, 8, "-1"}, {2, 3, 9, "-1"}, {2, 3, 10, "-1"},
        {2, 4, 1, "3"}, {2, 4, 2, "30"}, {2, 4, 3, "16"}, {2, 4, 4, "200"}, {2, 4, 5, "2"}, {2, 4, 6, "4"},
        {2, 4, 7, ""}, {2, 4, 8, "0"}, {2, 4, 9, "High byte"}, {2, 4, 10, "COS"},
    });
    ExpectCells(plan.cells, expected);
}

TEST_P(RbTest, ModbusSlaveEveryCell)
{
    Subnet(0).protocol = w().slave;
    const WorkbookPlan plan = Plan(3);
    EXPECT_EQ(plan.templateName, "RB-275_Modbus_Slave格式");
    std::vector<CellText> expected = FieldbusRow();
    expected.insert(expected.end(), {
        {1, 2, 1, w().slave}, {1, 2, 2, "9600"}, {1, 2, 3, "7"}, {1, 2, 4, "Odd"}, {1, 2, 5, "2"},
        {1, 2, 6, "12"}, {1, 2, 7, "ASCII"}, {1, 2, 8, "24"},
    });
    ExpectCells(plan.cells, expected);
}

// General mode: the Profibus valid length in the fieldbus row and the subnet row.
TEST_P(RbTest, UserConfigEveryCell)
{
    Subnet(0).protocol = w().general;
    const WorkbookPlan plan = Plan(3);
    EXPECT_EQ(plan.templateName, "RB-275_通用模式格式");
    std::vector<CellText> expected = FieldbusRow();
    expected.insert(expected.end(), {
        {0, 2, 6, "24"},
        {1, 2, 1, w().general}, {1, 2, 2, "38400"}, {1, 2, 3, "8"}, {1, 2, 4, "None"}, {1, 2, 5, "1"},
        {1, 2, 6, "Frame by length"}, {1, 2, 7, "-1"}, {1, 2, 8, "64"}, {1, 2, 9, "Turn on"},
        {1, 2, 10, "1000"}, {1, 2, 11, "Turn down"}, {1, 2, 12, "24"},
    });
    ExpectCells(plan.cells, expected);
}

TEST_P(RbTest, ProtocolWithoutTemplateExportsNothing)
{
    for (const CString& protocol : {CString(w().define), CString(), CString("Modbus")}) {
        SCOPED_TRACE(protocol);
        Subnet(0).protocol = protocol;
        EXPECT_EQ(Plan(3), WorkbookPlan{});
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RbTest, ::testing::Values(kEnglish, kChinese), LanguageName);

}  // namespace
}  // namespace workbook_test
