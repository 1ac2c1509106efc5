#include <gtest/gtest.h>

#include "gateway/logic/request_frames.h"
#include "gateway_fixture.h"

namespace {

class RequestFramesTest : public GatewayTest {
protected:
    void SetUp() override
    {
        GatewayTest::SetUp();
        // Subnet 1: a Modbus master with two commands.
        configs[0].nCommands = 2;
        SetCommand(configs[0].commands[0], "1", "3", "0", "10", "0000", "0", labels.m_strFastScan,
                   labels.m_strNonExchange);
        SetCommand(configs[0].commands[1], "2", "1", "100", "16", "0010", "3", labels.m_strSlowScan,
                   labels.m_strTwoByteExchange);
        // Subnet 2: a Modbus slave at 9600 baud, even parity, two stop bits, ASCII.
        CONFIG& slave = configs[1];
        slave.protocol = labels.m_strModbusSlave;
        slave.slave.baud = "9600";
        slave.slave.parity = labels.m_strParityEven;
        slave.slave.stopBits = "2";
        slave.slave.transMode = "ASCII";
        slave.slave.address = "5";
        // Subnet 3: general mode, receiving only, CRC check.
        CONFIG& general = configs[2];
        general.protocol = labels.m_strUserConfig;
        general.general.commMode = labels.m_strReceivingOnlyMode;
        general.general.checkMode = labels.m_strCrcCheck;
        // Subnet 4: the user-defined protocol.
        configs[3].protocol = labels.m_strDefineProtocol;
    }

    // The requests a serial download of family 2 sends, in order, from the frame buffers.
    std::vector<std::string> DownloadRequests()
    {
        std::vector<std::string> sent;
        BuildFieldbusParamFrame();
        sent.push_back(ToHex(g_arrReadInfoFrame));
        const int subnets = g_nDeviceModel == 1 ? 4 : 2;
        for (int s = 0; s < subnets; ++s) {
            BuildSubnetFrames(configs, s, labels);
            sent.push_back(ToHex(std::span(g_arrSubnetParamsFrame).first(SubnetParamsFrameSize())));
            if (g_arrSubnetParamsFrame[3] != 0)
                continue;
            sent.push_back(ToHex(g_arrClearCmdsFrame));
            for (uint32_t k = 0; k < g_arrDownCmdCount[static_cast<std::size_t>(s)]; ++k) {
                BuildCommandFrame(configs, s, static_cast<int>(k), labels);
                sent.push_back(ToHex(g_arrCommandFrame));
            }
        }
        return sent;
    }
};

TEST_F(RequestFramesTest, NewProjectSubnetAndCommandFrames)
{
    ResetConfig(labels, configs, fieldbus);
    configs[0].nCommands = 1;
    SetCommand(configs[0].commands[0], "1", "3", "0", "10", "0000", "0", labels.m_strFastScan,
               labels.m_strNonExchange);
    const FrameContext kt712{2, 1, false};
    const auto frames = MakeSubnetFrames(configs, 0, labels, kt712);
    EXPECT_EQ(ToHex(std::span(frames.params).first(frames.paramsSize)),
              "03 0E 00 00 05 00 00 00 00 00 01 2C 00 03 00 0A 50");
    EXPECT_EQ(ToHex(MakeCommandFrame(configs, 0, 0, labels, kt712)), "10 0D 00 00 01 03 00 00 00 0A 00 00 00 00 00 2B");

    const FrameContext kt713{2, 2, false};
    const auto frames713 = MakeSubnetFrames(configs, 0, labels, kt713);
    EXPECT_EQ(frames713.params[2], 3);
    EXPECT_EQ(frames713.params[16], 0x53);
    for (int s : {0, 3})
        EXPECT_EQ(MakeSubnetFrames(configs, s, labels, kt713).readParams[2], 3);
    EXPECT_EQ(MakeSubnetFrames(configs, 1, labels, kt713).readParams[2], 1);
}

TEST_F(RequestFramesTest, CompleteDownloadOfModelKT712)
{
    const std::vector<std::string> expected = {
        "01 00 01",
        "03 0E 00 00 05 00 00 00 00 00 01 2C 00 03 00 0A 50",
        "14 03 00 55 AA 16",
        "10 0D 00 00 01 03 00 00 00 0A 00 00 00 00 00 2B",
        "10 0D 00 01 02 01 00 64 00 10 00 10 03 01 01 AA",
        "03 0E 01 01 04 00 02 01 05 01 00 00 00 00 00 00 20",
        "03 0E 02 05 05 00 00 00 00 00 00 03 01 03 00 0A 2E",
        "03 0E 03 02 05 00 00 00 00 00 00 00 00 00 00 00 1B",
    };
    EXPECT_EQ(DownloadRequests(), expected);
    EXPECT_EQ(g_arrDownCmdCount, (std::array<uint32_t, 4>{2, 0, 0, 0}));
}

TEST_F(RequestFramesTest, CompleteDownloadAndReadsOfModelKT713)
{
    g_nDeviceModel = 2;
    const std::vector<std::string> expected = {
        "01 00 01",
        "03 0E 03 00 05 00 00 00 00 00 01 2C 00 03 00 0A 53",
        "14 03 03 55 AA 19",
        "10 0D 03 00 01 03 00 00 00 0A 00 00 00 00 00 2E",
        "10 0D 03 01 02 01 00 64 00 10 00 10 03 01 01 AD",
        "03 0E 01 01 04 00 02 01 05 01 00 00 00 00 00 00 20",
    };
    EXPECT_EQ(DownloadRequests(), expected);

    // The upload reads the first subnet as wire subnet 3 and the second as 1.
    BuildSubnetFrames(configs, 3, labels);
    EXPECT_EQ(ToHex(g_arrReadParamsFrame), "04 01 03 08");
    EXPECT_EQ(ToHex(g_arrReadCmdCountFrame), "15 01 03 19");
    BuildSubnetFrames(configs, 1, labels);
    EXPECT_EQ(ToHex(g_arrReadParamsFrame), "04 01 01 06");
    EXPECT_EQ(ToHex(g_arrReadCmdCountFrame), "15 01 01 17");
}

TEST(ShortRequestTest, RequestsOfTheTransferDialogs)
{
    EXPECT_EQ(ToHex(MakeReadCommandBlockFrame(1, 2)), "16 02 01 02 1B");
    EXPECT_EQ(ToHex(MakeEraseUserFramesFrame(0)), "17 01 00 18");
    EXPECT_EQ(ToHex(MakeReadUserFrameCountFrame(3)), "19 01 03 1D");
    EXPECT_EQ(ToHex(MakeReadUserFrameFrame(1, 5)), "1A 02 01 05 22");
}

TEST_F(RequestFramesTest, LongFormOfGeneralModeOnTheRB275)
{
    CONFIG& c = configs[0];
    c.protocol = labels.m_strUserConfig;
    c.general.controlMode = labels.m_strFrameByLength;
    c.general.autoTransmit = labels.m_strTurnOn;
    c.general.useCrc = labels.m_strTurnOn;
    c.general.interface = "RS232";
    const auto frames = MakeSubnetFrames(configs, 0, labels, FrameContext{3, 1, false});
    EXPECT_EQ(ToHex(std::span(frames.params).first(frames.paramsSize)),
              "03 17 00 03 05 00 00 00 00 00 00 00 00 00 00 00 01 00 0A 6F 01 03 E8 01 01 8A");

    // Another protocol in the long form carries only the interface.
    const auto master = MakeSubnetFrames(configs, 1, labels, FrameContext{2, 1, true});
    EXPECT_EQ(master.paramsSize, kLongSubnetFrameSize);
    EXPECT_EQ(ToHex(std::span(master.params).subspan(16, 9)), "00 00 00 00 00 00 00 00 00");
}

TEST_F(RequestFramesTest, TextsThatMatchNoChoice)
{
    configs[0].master.baud = "4800";
    configs[0].master.outputMode = "Pulse Output";  // not the label's spelling
    const SubnetParams p = MakeSubnetParams(configs, 0, labels, FrameContext{});
    EXPECT_EQ(p.p[1], 0);
    EXPECT_EQ(p.p[10], 0);

    struct Case {
        CString scan, swap;
        uint8_t scanType, byteOrder;
    };
    const Case cases[] = {
        {labels.m_strFastScan, labels.m_strFullWord, 0, 0},
        {labels.m_strSlowScan, labels.m_strHighByte, 1, 1},
        {"", labels.m_strFourByteExchange, 1, 2},
        {"-1", labels.m_strLowByte, 1, 2},
    };
    for (const auto& c : cases) {
        configs[0].commands[0].scanType = c.scan;
        configs[0].commands[0].swap = c.swap;
        const CommandRecord r = MakeCommandRecord(configs, 0, 0, labels);
        EXPECT_EQ(r.scanType, c.scanType) << c.scan;
        EXPECT_EQ(r.byteOrder, c.byteOrder) << c.swap;
    }

    // Unset numbers: -1 gives 00 FF in a 16-bit field, FF as a mapping address.
    SetCommand(configs[0].commands[0], "-1", "-1", "-1", "70000", "-1", "-1", labels.m_strFastScan,
               labels.m_strNonExchange);
    const auto frame = MakeCommandFrame(configs, 0, 0, labels, FrameContext{});
    EXPECT_EQ(ToHex(std::span(frame).subspan(4, 9)), "FF FF 00 FF 11 70 FF FF FF");
    // Out-of-range places give an empty frame.
    EXPECT_EQ(MakeCommandFrame(configs, 4, 0, labels, FrameContext{}), (std::array<uint8_t, 16>{}));
    EXPECT_EQ(MakeCommandFrame(configs, 0, 48, labels, FrameContext{}), (std::array<uint8_t, 16>{}));
}

TEST_F(RequestFramesTest, LineSettingCodes)
{
    const std::pair<const char*, uint8_t> bauds[] = {{"300", 0},   {"600", 1},   {"1200", 2},   {"2400", 3},
                                                     {"4800", 0},  {"9600", 4},  {"19200", 5},  {"38400", 6},
                                                     {"57600", 7}, {"115200", 8}, {" 9600", 0}, {"", 0}};
    for (const auto& [baud, code] : bauds) {
        configs[0].master.baud = baud;
        EXPECT_EQ(MakeSubnetParams(configs, 0, labels, FrameContext{}).p[1], code) << baud;
    }
    const std::pair<CString, uint8_t> parities[] = {{labels.m_strParityNone, 0}, {labels.m_strParityOdd, 1},
                                                    {labels.m_strParityEven, 2}, {labels.m_strParityMark, 3},
                                                    {labels.m_strParitySpace, 4}, {"odd", 0}};
    for (const auto& [parity, code] : parities) {
        configs[0].master.parity = parity;
        EXPECT_EQ(MakeSubnetParams(configs, 0, labels, FrameContext{}).p[3], code) << parity;
    }
    configs[0].master.dataBits = "7";
    configs[0].master.stopBits = "2";
    configs[0].master.transMode = "ASCII";
    const SubnetParams p = MakeSubnetParams(configs, 0, labels, FrameContext{});
    EXPECT_EQ(p.p[2], 1);
    EXPECT_EQ(p.p[4], 1);
    EXPECT_EQ(p.p[6], 0x01);
    // The user-defined protocol is always sent as RTU; its block has no mode of its own.
    EXPECT_EQ(MakeSubnetParams(configs, 3, labels, FrameContext{}).p[6], 0);
}

TEST_F(RequestFramesTest, GeneralModeCodesAndPollingFields)
{
    GENERALPARAM& g = configs[0].general;
    configs[0].protocol = labels.m_strUserConfig;
    g.respTimeout = "600";
    g.pollDelay = "250";
    g.outputMode = labels.m_strPulseOutput;
    g.pulseTime = "120";
    g.scanRate = "7";
    g.frameBreakTime = "20";

    struct Case {
        int family;
        CString commMode, checkMode;
        const char* p0to12;
    };
    const Case cases[] = {
        {2, labels.m_strPollMode, labels.m_strCheckNone, "03 05 00 00 00 00 00 02 58 19 04 0C 07"},
        {2, labels.m_strTransmissionType, labels.m_strCheckNone, "04 05 00 00 00 00 00 02 58 19 04 0C 07"},
        {2, labels.m_strReceivingOnlyMode, labels.m_strCheckNone, "05 05 00 00 00 00 00 00 14 00 04 0C 07"},
        {2, labels.m_strReceivingOnlyMode, labels.m_strLrcCheck, "05 05 00 00 00 00 00 00 14 02 04 0C 07"},
        {2, labels.m_strReceivingOnlyMode, labels.m_strSumCheck, "05 05 00 00 00 00 00 00 14 03 04 0C 07"},
        // Another check text keeps the delay between polls in P9.
        {2, labels.m_strReceivingOnlyMode, "CRC", "05 05 00 00 00 00 00 00 14 19 04 0C 07"},
        // Without the trailing blank the text is not the receive-only mode.
        {2, "Receiving only Mode", labels.m_strCrcCheck, "03 05 00 00 00 00 00 02 58 19 04 0C 07"},
        // The RB-275 knows one general mode and has no polling fields.
        {3, labels.m_strReceivingOnlyMode, labels.m_strCrcCheck, "03 05 00 00 00 00 00 00 00 00 00 00 00"},
        // No general mode on other families: nothing but zeros.
        {0, labels.m_strPollMode, labels.m_strCheckNone, "00 00 00 00 00 00 00 00 00 00 00 00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commMode + " / " + c.checkMode + " / family " + std::to_string(c.family));
        g.commMode = c.commMode;
        g.checkMode = c.checkMode;
        const SubnetParams p = MakeSubnetParams(configs, 0, labels, FrameContext{c.family, 1, false});
        EXPECT_EQ(ToHex(std::span(p.p).first(kShortParamCount)), c.p0to12);
    }
}

}  // namespace
