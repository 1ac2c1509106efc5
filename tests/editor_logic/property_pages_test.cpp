// The property pages, compared row by row with the layouts the user sees: labels,
// shown values and the colour of each value cell (W white, R grey).
#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "editor/logic/project_defaults.h"
#include "editor/logic/property_pages.h"
#include "project/runtime_state.h"
#include "res/string_table.h"
#include "tests/support/project_fixture.h"

namespace {

// "label|value|W" per row.
std::vector<PageRow> Rows(std::initializer_list<const char*> lines)
{
    std::vector<PageRow> rows;
    for (const char* line : lines) {
        std::string text(line);
        const auto a = text.find('|');
        const auto b = text.rfind('|');
        rows.push_back({text.substr(0, a), text.substr(a + 1, b - a - 1), text.substr(b + 1) == "R" ? kCellGrey : kCellWhite});
    }
    return rows;
}

std::string Dump(const std::vector<PageRow>& rows)
{
    std::ostringstream out;
    for (std::size_t r = 0; r < rows.size(); ++r)
        out << r << ": \"" << rows[r].label << "\" | \"" << rows[r].value << "\" | "
            << (rows[r].colour == kCellGrey ? "R" : rows[r].colour == kCellWhite ? "W" : "?") << "\n";
    return out.str();
}

#define EXPECT_ROWS(page, ...) EXPECT_EQ(Dump((page).rows), Dump(Rows({__VA_ARGS__})))

class PropertyPagesTest : public testsupport::ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        ctx.family = 2;
    }

    // The defaults of a new project, written while the family is `family`.
    void NewProject(int family)
    {
        g_nFieldbusType = family;
        ResetConfig(labels, config, bus);
        ctx.family = family;
    }

    SubnetConfigs& config = configs;
    FIELDBUS& bus = fieldbus;
    PageContext ctx;
};

TEST_F(PropertyPagesTest, NewModbusMasterSubnetOfFamily2)
{
    const PropertyPage page = SubnetPage(labels, ctx, config[0]);
    EXPECT_ROWS(page, "Protocols Select|Modbus Master|W", "Baud Rate|19200|W", "Data Bits|8|W", "Check Bit|None|W",
                "Stop Bits|1|W", "Address||R", "Transmission Mode|RTU|W", "Response Timeout|300|W",
                "Delay between Polls|0|W", "Output Mode|Change of Value|W", "Output Pulse||R", "Scan Rate|10|W",
                "Communication Interface|Poll mode|R", "Time Interval between Characters|3|R", "Check mode|None|R");
    EXPECT_EQ(page.flags, (EditFlags{true, false, false, false}));
    EXPECT_EQ(page.pulseOutput, std::optional<bool>(false));
}

TEST_F(PropertyPagesTest, PulseOutputOpensThePulseRow)
{
    config[1].master.outputMode = labels.m_strPulseOutput;
    config[1].master.pulseTime = "50";
    const PropertyPage page = SubnetPage(labels, ctx, config[1]);
    EXPECT_EQ(page.rows[10], (PageRow{"Output Pulse", "50", kCellWhite}));
    EXPECT_EQ(page.pulseOutput, std::optional<bool>(true));
}

TEST_F(PropertyPagesTest, GeneralModeOfFamily2ByCommunicationMode)
{
    config[0].protocol = labels.m_strUserConfig;
    PropertyPage page = SubnetPage(labels, ctx, config[0]);
    EXPECT_ROWS(page, "Protocols Select|User Config|W", "Baud Rate|19200|W", "Data Bits|8|W", "Check Bit|None|W",
                "Stop Bits|1|W", "Address||R", "Transmission Mode|RTU|W", "Response Timeout|300|W",
                "Delay between Polls|0|W", "Output Mode|Change of Value|W", "Output Pulse||R", "Scan Rate|10|R",
                "Communication Interface|Poll mode|W", "Time Interval between Characters|3|R", "Check mode|None|R");
    EXPECT_EQ(page.flags, (EditFlags{true, false, false, false}));

    config[0].general.commMode = labels.m_strReceivingOnlyMode;
    page = SubnetPage(labels, ctx, config[0]);
    EXPECT_ROWS(page, "Protocols Select|User Config|W", "Baud Rate|19200|W", "Data Bits|8|W", "Check Bit|None|W",
                "Stop Bits|1|W", "Address||R", "Transmission Mode|RTU|R", "Response Timeout|300|R",
                "Delay between Polls|0|R", "Output Mode|Change of Value|R", "Output Pulse||R", "Scan Rate|10|R",
                "Communication Interface|Receiving only Mode |W", "Time Interval between Characters|3|W",
                "Check mode|None|W");
    EXPECT_EQ(page.flags, EditFlags{});

    // Without its trailing blank the text is not the receive-only mode.
    config[0].general.commMode = "Receiving only Mode";
    EXPECT_TRUE(SubnetPage(labels, ctx, config[0]).flags.addNode);
}

TEST_F(PropertyPagesTest, SlaveAndDefinedProtocolInTheStandardLayout)
{
    config[2].protocol = labels.m_strModbusSlave;
    config[2].slave.address = "7";
    PropertyPage page = SubnetPage(labels, ctx, config[2]);
    EXPECT_ROWS(page, "Protocols Select|Modbus Slave|W", "Baud Rate|19200|W", "Data Bits|8|W", "Check Bit|None|W",
                "Stop Bits|1|W", "Address|7|W", "Transmission Mode|RTU|W", "Response Timeout||R",
                "Delay between Polls||R", "Output Mode||R", "Output Pulse||R", "Scan Rate||R",
                "Communication Interface||R", "Time Interval between Characters||R", "Check mode||R");
    EXPECT_EQ(page.flags, EditFlags{});
    EXPECT_FALSE(page.pulseOutput.has_value());

    config[2].protocol = labels.m_strDefineProtocol;
    config[2].define.baud = "9600";
    page = SubnetPage(labels, ctx, config[2]);
    EXPECT_ROWS(page, "Protocols Select|Halvorne Define|W", "Baud Rate|9600|W", "Data Bits|8|W", "Check Bit|None|W",
                "Stop Bits|1|W", "Address||R", "Transmission Mode||R", "Response Timeout||R",
                "Delay between Polls||R", "Output Mode||R", "Output Pulse||R", "Scan Rate||R",
                "Communication Interface||R", "Time Interval between Characters||R", "Check mode||R");
}

TEST_F(PropertyPagesTest, SlaveWithTheInterfaceVariantShowsTheInterfacePair)
{
    ctx.interfaceVariant = true;
    config[0].protocol = labels.m_strModbusSlave;
    const PropertyPage page = SubnetPage(labels, ctx, config[0]);
    EXPECT_EQ(page.rows[12], (PageRow{"Communicate interface", "RS485", kCellGrey}));
    EXPECT_EQ(page.rows[13], (PageRow{"Debug interface", "RS232", kCellGrey}));
    EXPECT_EQ(page.rows[14], (PageRow{"Check mode", "", kCellGrey}));
}

TEST_F(PropertyPagesTest, Family3LayoutByProtocol)
{
    NewProject(3);
    config[0].protocol = labels.m_strUserConfig;
    PropertyPage page = SubnetPage(labels, ctx, config[0]);
    EXPECT_ROWS(page, "Protocols Select|User Config|W", "Baud Rate|19200|W", "Data Bits|8|W", "Check Bit|None|W",
                "Stop Bits|1|W", "Address||R", "Transmission Mode||R", "Response Timeout||R",
                "Delay between Polls||R", "Output Mode||R", "Output Pulse||R", "Scan Rate||R",
                "Control mode|Frame that got the Time Interval between Characters|W", "Character timeout|10|W",
                "Frame that got the length|111|R", "Automatic transmission|Turn down|W",
                "Automatic transmission cycle|1000|R", "Use the CRC check|Turn down|W", "Communicate interface|RS485|W",
                "Debug interface|RS232|R");
    EXPECT_EQ(page.flags, EditFlags{});
    EXPECT_FALSE(page.pulseOutput.has_value());

    config[0].general.controlMode = labels.m_strFrameByLength;
    config[0].general.autoTransmit = labels.m_strTurnOn;
    config[0].general.interface = "RS232";
    page = SubnetPage(labels, ctx, config[0]);
    EXPECT_EQ(page.rows[14].colour, kCellWhite);
    EXPECT_EQ(page.rows[16].colour, kCellWhite);
    EXPECT_EQ(page.rows[18].value, "RS232");
    EXPECT_EQ(page.rows[19].value, "RS485");

    config[0].protocol = labels.m_strModbusSlave;
    page = SubnetPage(labels, ctx, config[0]);
    EXPECT_ROWS(page, "Protocols Select|Modbus Slave|W", "Baud Rate|19200|W", "Data Bits|8|W", "Check Bit|None|W",
                "Stop Bits|1|W", "Address||W", "Transmission Mode|RTU|W", "Response Timeout||R",
                "Delay between Polls||R", "Output Mode||R", "Output Pulse||R", "Scan Rate||R", "Control mode||R",
                "Character timeout||R", "Frame that got the length||R", "Automatic transmission||R",
                "Automatic transmission cycle||R", "Use the CRC check||R", "Communicate interface|RS232|W",
                "Debug interface|RS485|R");

    config[0].protocol = labels.m_strDefineProtocol;
    page = SubnetPage(labels, ctx, config[0]);
    EXPECT_ROWS(page, "Protocols Select|Halvorne Define|W", "Baud Rate|19200|W", "Data Bits|8|W",
                "Check Bit|None|W", "Stop Bits|1|W", "Address||R", "Transmission Mode||R", "Response Timeout||R",
                "Delay between Polls||R", "Output Mode||R", "Output Pulse||R", "Scan Rate||R", "Control mode||W",
                "Character timeout||W", "Frame that got the length||W", "Automatic transmission||W",
                "Automatic transmission cycle||W", "Use the CRC check||W", "Communicate interface||W",
                "Debug interface||W");

    config[0].protocol = labels.m_strModbusMaster;
    page = SubnetPage(labels, ctx, config[0]);
    EXPECT_ROWS(page, "Protocols Select|Modbus Master|W", "Baud Rate|19200|W", "Data Bits|8|W", "Check Bit|None|W",
                "Stop Bits|1|W", "Address||R", "Transmission Mode|RTU|W", "Response Timeout|300|W",
                "Delay between Polls|0|W", "Output Mode|Change of Value|W", "Output Pulse||R", "Scan Rate|10|W",
                "Control mode||R", "Character timeout||R", "Frame that got the length||R",
                "Automatic transmission||R", "Automatic transmission cycle||R", "Use the CRC check||R",
                "Communicate interface|RS232|W", "Debug interface|RS485|W");
    EXPECT_EQ(page.flags, (EditFlags{true, false, false, false}));
}

TEST_F(PropertyPagesTest, UnknownProtocolShowsLabelsAndItsOwnTextOnly)
{
    // A project of another language, and general mode outside families 2 and 3.
    config[0].protocol = "Modbus主站";
    PropertyPage page = SubnetPage(labels, ctx, config[0]);
    EXPECT_ROWS(page, "Protocols Select|Modbus主站|W", "Baud Rate||W", "Data Bits||W", "Check Bit||W",
                "Stop Bits||W", "Address||W", "Transmission Mode||W", "Response Timeout||W",
                "Delay between Polls||W", "Output Mode||W", "Output Pulse||W", "Scan Rate||W",
                "Communication Interface||R", "Time Interval between Characters||R", "Check mode||R");
    EXPECT_EQ(page.flags, EditFlags{});

    ctx.family = 0;
    config[0].protocol = labels.m_strUserConfig;
    page = SubnetPage(labels, ctx, config[0]);
    EXPECT_EQ(page.rows[0].value, "User Config");
    EXPECT_EQ(page.rows[1].value, "");
    EXPECT_EQ(page.flags, EditFlags{});

    ctx.family = 3;
    config[0].protocol = "other";
    page = SubnetPage(labels, ctx, config[0]);
    ASSERT_EQ(page.rows.size(), 20u);
    for (int r = 1; r < 20; ++r)
        EXPECT_EQ(page.rows[r].value + (page.rows[r].colour == kCellWhite ? "W" : "R"), "W") << r;
}

TEST_F(PropertyPagesTest, FieldbusPageByFamily)
{
    NewProject(0);
    bus.deviceNetAddress = "-1";
    PropertyPage page = FieldbusPage(labels, ctx, bus, config[0]);
    EXPECT_ROWS(page, "Type of Protocol|DeviceNet|R", "DeviceNet address (0 ~ 63)||W",
                "DeviceNet communication baud rate|125K|W", "DeviceNet input bytes|64|W",
                "DeviceNet output bytes|64|W");
    EXPECT_EQ(page.flags, EditFlags{});
    ctx.interfaceVariant = true;
    EXPECT_EQ(FieldbusPage(labels, ctx, bus, config[0]).rows[2].colour, kCellGrey);

    for (int family : {1, 3}) {
        NewProject(family);
        bus.protocolType = "Profibus";
        EXPECT_ROWS(FieldbusPage(labels, ctx, bus, config[0]), "Type of Protocol|Profibus|R",
                    "Profibus input bytes|112|W", "Profibus output bytes|112|W");
        config[0].protocol = labels.m_strUserConfig;
        EXPECT_ROWS(FieldbusPage(labels, ctx, bus, config[0]), "Type of Protocol|Profibus|R",
                    "Profibus input bytes|112|W", "Profibus output bytes|112|W",
                    "The Profibus input valid data length|Turn on|W");
    }

    NewProject(4);
    bus.protocolType = "EtherNet/IP";
    bus.ipAddress.clear();
    bus.subnetMask.clear();
    bus.gateway.clear();
    bus.dns1.clear();
    bus.dns2 = "8.8.8.8";
    EXPECT_ROWS(FieldbusPage(labels, ctx, bus, config[0]), "Type of Protocol|EtherNet/IP|R",
                "Assign IP mode|Manual Asssign|W", "IP address|192.168.0.10|W", "Subnet mask|255.255.255.0|W",
                "Gateway address|192.168.0.1|W", "DNS1|0.0.0.0|W", "DNS2|8.8.8.8|W");
    EXPECT_EQ(bus.ipAddress, "");  // the substitute is only shown

    NewProject(2);
    EXPECT_ROWS(FieldbusPage(labels, ctx, bus, config[0]), "Type of Protocol|DeviceNet|R");
}

TEST_F(PropertyPagesTest, NodePageByProtocol)
{
    config[0].nNodes = 2;
    config[0].nodes[1].address = "12";
    PropertyPage page = NodePage(labels, config[0], 2);
    EXPECT_ROWS(page, "Slaves Address (0 ~ 247)|12|W");
    EXPECT_EQ(page.flags, (EditFlags{true, true, true, false}));
    EXPECT_ROWS(NodePage(labels, config[0], 1), "Slaves Address (0 ~ 247)||W");
    config[0].protocol = labels.m_strUserConfig;
    EXPECT_ROWS(NodePage(labels, config[0], 2), "Node Address|12|W");
    // A number that names no entry shows an empty value rather than reading past the table.
    EXPECT_ROWS(NodePage(labels, config[0], 49), "Node Address||W");
    EXPECT_ROWS(NodePage(labels, config[0], 0), "Node Address||W");
}

class CommandPageTest : public PropertyPagesTest {
protected:
    void SetUp() override
    {
        PropertyPagesTest::SetUp();
        CONFIG& c = config[1];
        c.nNodes = 1;
        c.nodes[0] = {"5", "Node -5"};
        c.nCommands = 1;
        INSTRUCTION& cmd = c.commands[0];
        cmd.nodeIndex = 1;
        cmd.slaveAddress = "3";
        cmd.functionCode = "3";
        cmd.startAddress = "0";
        cmd.count = "10";
        cmd.mapAddress = "4000";
        cmd.mapBit = "-1";
        cmd.byteCount = "20";
        cmd.swap = labels.m_strTwoByteExchange;
    }
    int state = 0;
};

TEST_F(CommandPageTest, ModbusCommandBringsSlaveAddressAndCheckTypeUpToDate)
{
    PropertyPage page = CommandPage(labels, ctx, config[1], 1, state);
    EXPECT_ROWS(page, "Slaves Address (0 ~ 247)|5|R", "Function Code|3|R", "Starting Address|0|W",
                "Number of Register|10|W", "Mapping Address (Hex)|4000H|W", "Mapping Bit (0 ~ 7)||R",
                "Number of Byte|20|R", "Byte Swap|Two byte-exchange|R", "Type of Check|CRC|R",
                "Type of Scan|Fast scan|W");
    EXPECT_EQ(page.flags, (EditFlags{false, false, false, true}));
    EXPECT_EQ(config[1].commands[0].slaveAddress, "5");
    EXPECT_EQ(config[1].commands[0].checkType, "CRC");
    EXPECT_EQ(state, 0);

    config[1].master.transMode = "ASCII";
    config[1].nodes[0].address = "9";
    config[1].commands[0].mapAddress = "-1";
    page = CommandPage(labels, ctx, config[1], 1, state);
    EXPECT_EQ(page.rows[0].value, "9");
    EXPECT_EQ(page.rows[4].value, "");
    EXPECT_EQ(page.rows[8].value, "LRC");
    EXPECT_EQ(config[1].commands[0].checkType, "LRC");

    config[1].master.transMode = "other";
    CommandPage(labels, ctx, config[1], 1, state);
    EXPECT_EQ(config[1].commands[0].checkType, "LRC");
}

struct CodeCase {
    const char* code;
    bool dataFilter;
    const char* countColour;
    const char* bitColour;
    const char* row7;
};

class CommandCodeTest : public CommandPageTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CommandCodeTest, ColoursAndRow7FollowTheFunctionCode)
{
    const CodeCase& k = GetParam();
    ctx.dataFilterMode = k.dataFilter;
    config[1].commands[0].functionCode = k.code;
    const PropertyPage page = CommandPage(labels, ctx, config[1], 1, state);
    auto colour = [](const PageRow& row) { return std::string(row.colour == kCellGrey ? "R" : "W"); };
    EXPECT_EQ(colour(page.rows[3]), k.countColour);
    EXPECT_EQ(colour(page.rows[5]), k.bitColour);
    EXPECT_EQ(page.rows[7].label, k.dataFilter ? "Data Filter" : "Byte Swap");
    EXPECT_EQ(page.rows[7].value, k.row7);
    EXPECT_EQ(config[1].commands[0].swap, "Two byte-exchange");  // the default is only shown
}

INSTANTIATE_TEST_SUITE_P(Codes, CommandCodeTest,
                         ::testing::Values(CodeCase{"1", false, "W", "W", "Non-exchange"},
                                           CodeCase{"2", true, "W", "W", "Full word"},
                                           CodeCase{"3", false, "W", "R", "Two byte-exchange"},
                                           CodeCase{"4", true, "W", "R", "Two byte-exchange"},
                                           CodeCase{"5", false, "R", "W", "Non-exchange"},
                                           CodeCase{"6", false, "R", "R", "Two byte-exchange"},
                                           CodeCase{"6", true, "R", "R", "Full word"},
                                           CodeCase{"15", false, "W", "W", "Non-exchange"},
                                           CodeCase{"16", false, "W", "R", "Two byte-exchange"},
                                           CodeCase{"16", true, "W", "R", "Full word"}));

TEST_F(CommandPageTest, Family3UsesTheDataFilterLabels)
{
    NewProject(3);
    SetUp();
    ctx.family = 3;
    config[1].commands[0].functionCode = "16";
    const PropertyPage page = CommandPage(labels, ctx, config[1], 1, state);
    EXPECT_EQ(page.rows[7], (PageRow{"Data Filter", "Full word", kCellGrey}));
}

TEST_F(CommandPageTest, GeneralModeShowsTheCommandNumber)
{
    config[1].protocol = labels.m_strUserConfig;
    config[1].commands[0].functionCode = "102";
    state = 1;  // a user-defined command has been added in this run
    PropertyPage page = CommandPage(labels, ctx, config[1], 1, state);
    EXPECT_ROWS(page, "Command No.|2|W");
    EXPECT_EQ(state, 2);
    EXPECT_EQ(page.flags, (EditFlags{false, false, false, true}));
    EXPECT_EQ(config[1].commands[0].slaveAddress, "3");  // not touched in general mode

    config[1].commands[0].functionCode = "99";
    EXPECT_ROWS(CommandPage(labels, ctx, config[1], 1, state), "Command No.||W");
    // A code past the number range of a malformed file shows a number, without overflow.
    config[1].commands[0].functionCode = "-99999999999999999999999";
    EXPECT_EQ(CommandPage(labels, ctx, config[1], 1, state).rows[0].value, std::to_string(LONG_MIN));

    // Outside family 2 general mode has no user-defined commands: the Modbus page.
    ctx.family = 3;
    EXPECT_EQ(CommandPage(labels, ctx, config[1], 1, state).rows.size(), 10u);
}

TEST_F(CommandPageTest, NumberOutsideTheTableTouchesNothing)
{
    const SubnetConfigs before = config;
    const PropertyPage page = CommandPage(labels, ctx, config[1], 0, state);
    EXPECT_EQ(page.rows.size(), 10u);
    EXPECT_EQ(page.rows[0].value, "");
    CommandPage(labels, ctx, config[1], 49, state);
    EXPECT_TRUE(config == before);
}

}  // namespace
