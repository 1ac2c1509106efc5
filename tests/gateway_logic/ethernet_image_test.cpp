#include <gtest/gtest.h>

#include "gateway/logic/ethernet_image.h"
#include "gateway/logic/ipv4_text.h"
#include "gateway_fixture.h"

namespace {

class EthernetImageTest : public GatewayTest {
protected:
    void SetUp() override
    {
        GatewayTest::SetUp();
        g_nFieldbusType = 4;
        fieldbus.ipAddress = "192.168.000.010";
        fieldbus.dns2 = "not an address";

        CONFIG& port1 = configs[0];
        port1.nCommands = 3;
        SetCommand(port1.commands[0], "5", "3", "0", "10", "4000", "0", labels.m_strFastScan,
                   labels.m_strNonExchange);
        SetCommand(port1.commands[1], "7", "1", "100", "16", "00A0", "3", labels.m_strSlowScan,
                   labels.m_strTwoByteExchange);
        SetCommand(port1.commands[2], "5", "16", "65537", "2", "12H", "0", labels.m_strFastScan,
                   labels.m_strFourByteExchange);

        CONFIG& port2 = configs[1];
        port2.protocol = labels.m_strModbusSlave;  // still sent with its master block
        port2.master.baud = "9600";
        port2.master.parity = labels.m_strParityOdd;
        port2.master.stopBits = "2";
        port2.master.outputMode = labels.m_strCycle;
        port2.master.respTimeout = "1000";
        port2.master.pollDelay = "20";
        port2.master.scanRate = "5";
    }

    static Bytes ExpectedImage()
    {
        Bytes image(kEthernetImageSize, 0);
        auto put = [&](std::size_t offset, const char* hex) {
            const Bytes bytes = Hex(hex);
            std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
        };
        put(0, "00 00 00 06 00 00 04 F0 00 00 00 00");
        put(12, "C0 A8 00 0A FF FF FF 00 C0 A8 00 01 00 00 00 00 FF FF FF FF");
        put(32, "00 00 4B 00 08 00 01 00 00 00 25 80 08 01 02 00");
        put(48 + 12, "00 00 01 2C 00 00 00 00 00 00 00 03 00 00 00 00 00 00 00 0A 00 00 00 03");
        put(48 + 36, "05 03 00 00 00 0A 40 00 00 00 00 00");
        put(48 + 48, "07 01 00 64 00 10 00 A0 03 01 01 00");
        put(48 + 60, "05 10 00 01 00 02 00 12 00 00 02 00");
        put(660 + 12, "00 00 03 E8 00 00 00 14 00 00 00 01 00 00 00 00 00 00 00 05 00 00 00 00");
        return image;
    }
};

TEST_F(EthernetImageTest, ImageOfTheFixtureByteForByte)
{
    Bytes image(kEthernetImageSize, 0x5A);
    EXPECT_EQ(BuildEthernetImage(image, fieldbus, configs, labels), kEthernetImageSize);
    EXPECT_EQ(image, ExpectedImage());
}

TEST_F(EthernetImageTest, ImageAppliedBack)
{
    Bytes image(kEthernetImageSize + 4, 0);  // the upload's buffer is a little longer
    ASSERT_EQ(BuildEthernetImage(image, fieldbus, configs, labels), kEthernetImageSize);

    SubnetConfigs project;
    FIELDBUS target;
    ResetConfig(labels, project, target);
    project[2].protocol = labels.m_strUserConfig;
    project[0].commands[3].functionCode = "6";  // beyond the new count: kept
    project[0].master.pulseTime = "50";
    const SubnetConfigs before = project;
    g_nFieldbusType = 2;
    ASSERT_TRUE(ApplyEthernetUpload(image, target, project, labels));

    EXPECT_EQ(g_nFieldbusType, 4);
    EXPECT_EQ(target.protocolType, "EtherNet/IP");
    EXPECT_EQ(target.ipMode, labels.m_strManualAssign);
    EXPECT_EQ(target.ipAddress, "192.168.0.10");
    EXPECT_EQ(target.subnetMask, "255.255.255.0");
    EXPECT_EQ(target.gateway, "192.168.0.1");
    EXPECT_EQ(target.dns2, "0.0.0.0");  // 255.255.255.255 came back as the field's default
    EXPECT_EQ(target.deviceNetBaud, "125K");

    const CONFIG& p1 = project[0];
    EXPECT_EQ(p1.protocol, labels.m_strModbusMaster);
    EXPECT_EQ(p1.nCommands, 3);
    EXPECT_EQ(p1.nNodes, 2);
    EXPECT_EQ(p1.nodes[0], (NODE{"5", "Node-5"}));
    EXPECT_EQ(p1.nodes[1], (NODE{"7", "Node-7"}));
    EXPECT_EQ(p1.commands[0].nodeIndex, 1);
    EXPECT_EQ(p1.commands[1].nodeIndex, 2);
    EXPECT_EQ(p1.commands[2].nodeIndex, 1);
    EXPECT_EQ(p1.commands[0].mapAddress, "4000");
    EXPECT_EQ(p1.commands[1].mapAddress, "a0");
    EXPECT_EQ(p1.commands[2].mapAddress, "12");
    EXPECT_EQ(p1.commands[2].startAddress, "1");
    EXPECT_EQ(p1.commands[1].scanType, labels.m_strSlowScan);
    EXPECT_EQ(p1.commands[1].swap, labels.m_strTwoByteExchange);
    EXPECT_EQ(p1.commands[2].swap, labels.m_strFourByteExchange);
    EXPECT_EQ(p1.commands[3], before[0].commands[3]);
    EXPECT_EQ(p1.master.pulseTime, "50");
    EXPECT_EQ(p1.slave, before[0].slave);

    const CONFIG& p2 = project[1];
    EXPECT_EQ(p2.protocol, labels.m_strModbusMaster);
    EXPECT_EQ(p2.master.transMode, "RTU");
    EXPECT_EQ(p2.master.baud, "9600");
    EXPECT_EQ(p2.master.parity, labels.m_strParityOdd);
    EXPECT_EQ(p2.master.stopBits, "2");
    EXPECT_EQ(p2.master.outputMode, labels.m_strCycle);
    EXPECT_EQ(p2.master.respTimeout, "1000");
    EXPECT_EQ(p2.nCommands, 0);
    EXPECT_EQ(p2.nNodes, 0);
    EXPECT_EQ(project[2], before[2]);
    EXPECT_EQ(project[3], before[3]);

    // Built again, the applied project gives the same image (but DNS2 now has an address).
    Bytes again(kEthernetImageSize);
    BuildEthernetImage(again, target, project, labels);
    Bytes expected = ExpectedImage();
    std::fill(expected.begin() + 28, expected.begin() + 32, uint8_t{0});
    EXPECT_EQ(again, expected);
}

TEST_F(EthernetImageTest, CodesOutsideTheirListsComeBackAsTheLastText)
{
    Bytes image(kEthernetImageSize);
    BuildEthernetImage(image, fieldbus, configs, labels);
    image[11] = 7;
    image[16] = image[17] = image[18] = image[19] = 0xFF;
    image[37] = 9;
    image[48 + 23] = 4;                // output mode
    image[48 + 36 + 9] = 3;            // scan type
    image[48 + 36 + 10] = 5;           // byte swap
    ASSERT_TRUE(ApplyEthernetUpload(image, fieldbus, configs, labels));
    EXPECT_EQ(fieldbus.ipMode, "BOOTP");
    EXPECT_EQ(fieldbus.subnetMask, "255.255.255.0");
    EXPECT_EQ(fieldbus.ipAddress, "192.168.0.10");
    EXPECT_EQ(configs[0].master.parity, labels.m_strParitySpace);
    EXPECT_EQ(configs[0].master.outputMode, labels.m_strChangeOfValue);
    EXPECT_EQ(configs[0].commands[0].scanType, labels.m_strSlowScan);
    EXPECT_EQ(configs[0].commands[0].swap, labels.m_strFourByteExchange);

    fieldbus.ipMode = "DHCP";
    BuildEthernetImage(image, fieldbus, configs, labels);
    EXPECT_EQ(image[11], 1);
    fieldbus.ipMode = "Manual Assign";  // not the label's spelling
    BuildEthernetImage(image, fieldbus, configs, labels);
    EXPECT_EQ(image[11], 2);
}

// Each worded choice as the image carries it, and the text it comes back as.
TEST_F(EthernetImageTest, ChoiceCodesBothWays)
{
    struct Case {
        const char* field;
        CString sent;
        std::size_t offset;
        uint8_t code;
        CString back;
    };
    const std::size_t slot = 48 + 36;
    const Case cases[] = {
        {"ip mode", labels.m_strManualAssign, 11, 0, labels.m_strManualAssign},
        {"ip mode", "DHCP", 11, 1, "DHCP"},
        {"ip mode", "BOOTP", 11, 2, "BOOTP"},
        {"ip mode", "dhcp", 11, 2, "BOOTP"},
        {"parity", labels.m_strParityMark, 37, 3, labels.m_strParityMark},
        {"parity", labels.m_strParitySpace, 37, 4, labels.m_strParitySpace},
        {"parity", "", 37, 4, labels.m_strParitySpace},
        {"output mode", labels.m_strForbidden, 48 + 23, 2, labels.m_strForbidden},
        {"output mode", labels.m_strPulseOutput, 48 + 23, 3, labels.m_strChangeOfValue},
        {"scan type", labels.m_strSlowScan, slot + 9, 1, labels.m_strSlowScan},
        {"scan type", "", slot + 9, 1, labels.m_strSlowScan},
        {"byte swap", labels.m_strFourByteExchange, slot + 10, 2, labels.m_strFourByteExchange},
        {"byte swap", labels.m_strHighByte, slot + 10, 2, labels.m_strFourByteExchange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.sent);
        SubnetConfigs project = configs;
        FIELDBUS bus = fieldbus;
        const std::string field = c.field;
        CString& text = field == "ip mode"       ? bus.ipMode
                        : field == "parity"      ? project[0].master.parity
                        : field == "output mode" ? project[0].master.outputMode
                        : field == "scan type"   ? project[0].commands[0].scanType
                                                 : project[0].commands[0].swap;
        text = c.sent;
        Bytes image(kEthernetImageSize);
        BuildEthernetImage(image, bus, project, labels);
        EXPECT_EQ(image[c.offset], c.code);
        ASSERT_TRUE(ApplyEthernetUpload(image, bus, project, labels));
        EXPECT_EQ(text, c.back);
    }
}

TEST_F(EthernetImageTest, FaultyImagesChangeNothing)
{
    Bytes image(kEthernetImageSize);
    BuildEthernetImage(image, fieldbus, configs, labels);
    const SubnetConfigs before = configs;
    const FIELDBUS fieldbusBefore = fieldbus;
    g_nFieldbusType = 2;

    for (std::size_t countAt : {48 + 32, 660 + 32}) {
        Bytes bad = image;
        bad[countAt + 3] = 49;
        EXPECT_FALSE(ApplyEthernetUpload(bad, fieldbus, configs, labels));
        bad[countAt + 3] = 0;
        bad[countAt] = 0x80;
        EXPECT_FALSE(ApplyEthernetUpload(bad, fieldbus, configs, labels));
    }
    EXPECT_FALSE(ApplyEthernetUpload(std::span(image).first(kEthernetImageSize - 1), fieldbus, configs, labels));
    EXPECT_EQ(configs, before);
    EXPECT_EQ(fieldbus, fieldbusBefore);
    EXPECT_EQ(g_nFieldbusType, 2);
}

TEST_F(EthernetImageTest, ImageStaysInsideItsBytesWhateverTheCounts)
{
    configs[0].nCommands = 60;
    configs[1].nCommands = -5;
    Bytes buffer(kEthernetImageSize + 16, 0xA5);
    EXPECT_EQ(BuildEthernetImage(buffer, fieldbus, configs, labels), kEthernetImageSize);
    EXPECT_EQ(buffer[48 + 35], 48);
    EXPECT_EQ(buffer[660 + 35], 0);
    for (std::size_t i = kEthernetImageSize; i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], 0xA5);
    Bytes small(kEthernetImageSize - 1, 0xA5);
    EXPECT_EQ(BuildEthernetImage(small, fieldbus, configs, labels), 0u);
    EXPECT_EQ(small, Bytes(kEthernetImageSize - 1, 0xA5));
}

TEST(FindOrAppendTest, NumbersDistinctValuesInOrderOfFirstAppearance)
{
    std::vector<uint32_t> list;
    EXPECT_EQ(FindOrAppend(list, 5), 1);
    EXPECT_EQ(FindOrAppend(list, 7), 2);
    EXPECT_EQ(FindOrAppend(list, 5), 1);
    EXPECT_EQ(list, (std::vector<uint32_t>{5, 7}));
}

TEST(IPv4TextTest, StrictDottedDecimal)
{
    const std::pair<const char*, const char*> accepted[] = {
        {"192.168.000.010", "192.168.0.10"},
        {"010.0.0.1", "10.0.0.1"},
        {"255.255.255.255", "255.255.255.255"},
        {"0.0.0.0", "0.0.0.0"},
    };
    for (const auto& [text, canonical] : accepted) {
        const auto bytes = ParseDottedIPv4(text);
        ASSERT_TRUE(bytes) << text;
        EXPECT_EQ(FormatDottedIPv4(*bytes), canonical);
    }
    for (const char* text : {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "0x10.0.0.1", "1..2.3", "0001.2.3.4",
                             " 1.2.3.4", "1.2.3.4 ", "1.2.3.-4", "3232235530", "1.2.3.4x"})
        EXPECT_FALSE(ParseDottedIPv4(text)) << text;
}

}  // namespace
