#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "project/view_labels.h"
#include "res/string_table.h"

namespace {

struct ExpectedLabel {
    CString ViewLabels::*member;
    const char* english;
};

// Every loaded label with its English text, blanks and spelling exactly as the user
// sees them. The stored project values are compared with these.
const ExpectedLabel kEnglishLabels[] = {
    {&ViewLabels::m_strSubnet4, "Subnet 4"},
    {&ViewLabels::m_strSubnet3, "Subnet 3"},
    {&ViewLabels::m_strSubnet2, "Subnet 2"},
    {&ViewLabels::m_strSubnet1, "Subnet 1"},
    {&ViewLabels::m_strSubnet, "Subnet"},
    {&ViewLabels::m_strFieldBus, "Field bus"},
    {&ViewLabels::m_strEthernet, "Ethernet"},
    {&ViewLabels::m_strSubnet_1, "Subnet_1"},
    {&ViewLabels::m_strSubnet_2, "Subnet_2"},
    {&ViewLabels::m_strUserConfig, "User Config"},
    {&ViewLabels::m_strModbusMaster, "Modbus Master"},
    {&ViewLabels::m_strModbusSlave, "Modbus Slave"},
    {&ViewLabels::m_strDefineProtocol, "Halvorne Define"},
    {&ViewLabels::m_strRowProtocol, "Protocols Select"},
    {&ViewLabels::m_strRowBaudRate, "Baud Rate"},
    {&ViewLabels::m_strRowDataBits, "Data Bits"},
    {&ViewLabels::m_strRowCheckBit, "Check Bit"},
    {&ViewLabels::m_strRowStopBits, "Stop Bits"},
    {&ViewLabels::m_strRowAddress, "Address"},
    {&ViewLabels::m_strRowTransMode, "Transmission Mode"},
    {&ViewLabels::m_strRowRespTimeout, "Response Timeout"},
    {&ViewLabels::m_strRowPollDelay, "Delay between Polls"},
    {&ViewLabels::m_strRowOutputMode, "Output Mode"},
    {&ViewLabels::m_strRowOutputPulse, "Output Pulse"},
    {&ViewLabels::m_strRowScanRate, "Scan Rate"},
    {&ViewLabels::m_strRowCommInterface, "Communication Interface"},
    {&ViewLabels::m_strRowCharInterval, "Time Interval between Characters"},
    {&ViewLabels::m_strRowCheckMode, "Check mode"},
    {&ViewLabels::m_strParityNone, "None"},
    {&ViewLabels::m_strParityOdd, "Odd"},
    {&ViewLabels::m_strParityEven, "Even"},
    {&ViewLabels::m_strParityMark, "Mark"},
    {&ViewLabels::m_strParitySpace, "Space"},
    {&ViewLabels::m_strFunc01, "01 Read Coil Status"},
    {&ViewLabels::m_strFunc02, "02 Read Input Status"},
    {&ViewLabels::m_strFunc03, "03 Read Holding Register"},
    {&ViewLabels::m_strFunc04, "04 Read Input Register"},
    {&ViewLabels::m_strFunc05, "05 Force Single Coil"},
    {&ViewLabels::m_strFunc06, "06 Preset Single Register"},
    {&ViewLabels::m_strFunc15, "15 Force Multiple Coils"},
    {&ViewLabels::m_strFunc16, "16 Preset Multiple Registers"},
    {&ViewLabels::m_strCycle, "Cycle"},
    {&ViewLabels::m_strForbidden, "Forbidden"},
    {&ViewLabels::m_strChangeOfValue, "Change of Value"},
    {&ViewLabels::m_strPollMode, "Poll mode"},
    {&ViewLabels::m_strReceivingOnlyMode, "Receiving only Mode "},
    {&ViewLabels::m_strFullWord, "Full word"},
    {&ViewLabels::m_strFastScan, "Fast scan"},
    {&ViewLabels::m_strSlowScan, "Slow scan"},
    {&ViewLabels::m_strNewCommand, "The new command"},
    {&ViewLabels::m_strMsgCommandOverflow, "The  command number overflowed! "},
    {&ViewLabels::m_strNonExchange, "Non-exchange"},
    {&ViewLabels::m_strRowProfibusInput, "Profibus input bytes"},
    {&ViewLabels::m_strRowProfibusOutput, "Profibus output bytes"},
    {&ViewLabels::m_strHelpProfibusValidLength, "In ‘User Config? the Profibus function to set effective length enabled. \n "},
    {&ViewLabels::m_strFrameByCharTimeout, "Frame that got the Time Interval between Characters"},
    {&ViewLabels::m_strTurnDown, "Turn down"},
    {&ViewLabels::m_strTurnOn, "Turn on"},
    {&ViewLabels::m_strAutoInterception, "Automatic interception"},
    {&ViewLabels::m_strFrameByLength, "Frame that got the length"},
    {&ViewLabels::m_strCheckNone, "None"},
    {&ViewLabels::m_strCrcCheck, "CRC check"},
    {&ViewLabels::m_strLrcCheck, "LRC check"},
    {&ViewLabels::m_strSumCheck, "Sum check"},
    {&ViewLabels::m_strManualAssign, "Manual Asssign"},
    {&ViewLabels::m_strCommandNo, "Command No."},
    {&ViewLabels::m_strHighByte, "High byte"},
    {&ViewLabels::m_strLowByte, "Low byte"},
    {&ViewLabels::m_strTwoByteExchange, "Two byte-exchange"},
    {&ViewLabels::m_strFourByteExchange, "Four byte-exchange"},
    {&ViewLabels::m_strPulseOutput, "Pulse output"},
    {&ViewLabels::m_strMsgNodeNameRepeated, "Node name can not be repeated!"},
    {&ViewLabels::m_strNodePrefix, "Node -"},
    {&ViewLabels::m_strCommandPrefix, "Command-"},
    {&ViewLabels::m_strMsgPlcAddress, "The address you entered may be an PLC address, which will be converted to the protocol address!"},
    {&ViewLabels::m_strRowProtocolType, "Type of Protocol"},
    {&ViewLabels::m_strRowDeviceNetAddress, "DeviceNet address (0 ~ 63)"},
    {&ViewLabels::m_strRowDeviceNetBaud, "DeviceNet communication baud rate"},
    {&ViewLabels::m_strRowDeviceNetInput, "DeviceNet input bytes"},
    {&ViewLabels::m_strRowDeviceNetOutput, "DeviceNet output bytes"},
    {&ViewLabels::m_strRowProfibusInputLength, "The Profibus input valid data length"},
    {&ViewLabels::m_strRowIPMode, "Assign IP mode"},
    {&ViewLabels::m_strRowIPAddress, "IP address"},
    {&ViewLabels::m_strRowSubnetMask, "Subnet mask"},
    {&ViewLabels::m_strRowGateway, "Gateway address"},
    {&ViewLabels::m_strRowControlMode, "Control mode"},
    {&ViewLabels::m_strRowCharTimeout, "Character timeout"},
    {&ViewLabels::m_strRowAutoTransmit, "Automatic transmission"},
    {&ViewLabels::m_strRowAutoTransmitCycle, "Automatic transmission cycle"},
    {&ViewLabels::m_strRowUseCrc, "Use the CRC check"},
    {&ViewLabels::m_strRowCommunicateInterface, "Communicate interface"},
    {&ViewLabels::m_strRowDebugInterface, "Debug interface"},
    {&ViewLabels::m_strRowNodeAddress, "Node Address"},
    {&ViewLabels::m_strRowSlaveAddress, "Slaves Address (0 ~ 247)"},
    {&ViewLabels::m_strRowFunctionCode, "Function Code"},
    {&ViewLabels::m_strRowStartAddress, "Starting Address"},
    {&ViewLabels::m_strRowRegisterCount, "Number of Register"},
    {&ViewLabels::m_strRowMapAddress, "Mapping Address (Hex)"},
    {&ViewLabels::m_strRowMapBit, "Mapping Bit (0 ~ 7)"},
    {&ViewLabels::m_strRowByteCount, "Number of Byte"},
    {&ViewLabels::m_strRowDataFilter, "Data Filter"},
    {&ViewLabels::m_strRowByteSwap, "Byte Swap"},
    {&ViewLabels::m_strRowCheckType, "Type of Check"},
    {&ViewLabels::m_strRowScanType, "Type of Scan"},
    {&ViewLabels::m_strMsgNodeOverflow, "The number of nodes overflow!"},
    {&ViewLabels::m_strNewNode, "New Node"},
    {&ViewLabels::m_strMsgExcelFailed, "Fail to create a Excel service !"},
    {&ViewLabels::m_strSheetMasterCommand, "The master command"},
    {&ViewLabels::m_strSheetCommandList, "The command list"},
    {&ViewLabels::m_strSheetGeneralCommand, "General Command"},
    {&ViewLabels::m_strFieldBusAlt, "Field bus"},
    {&ViewLabels::m_strSubnetAlt, "Subnet"},
    {&ViewLabels::m_strRotarySwitch, "Setting through the rotary code switch "},
    {&ViewLabels::m_strAdaptive, "Adaptive"},
    {&ViewLabels::m_strTransmissionType, "Transmission type"},
};

class ViewLabelsTest : public ::testing::Test {
protected:
    void TearDown() override { res::SetLanguage(res::Language::English); }

    static ViewLabels LoadIn(res::Language language)
    {
        res::SetLanguage(language);
        ViewLabels labels;
        labels.Load();
        return labels;
    }
};

TEST_F(ViewLabelsTest, EnglishLabelsAreTheExactTexts)
{
    ASSERT_EQ(std::size(kEnglishLabels), 115u);
    const ViewLabels labels = LoadIn(res::Language::English);
    for (const ExpectedLabel& e : kEnglishLabels)
        EXPECT_EQ(labels.*e.member, e.english);
    EXPECT_TRUE(labels.m_strScratch.empty());
}

TEST_F(ViewLabelsTest, ChineseLabelsAreLoadedInChinese)
{
    const ViewLabels english = LoadIn(res::Language::English);
    const ViewLabels chinese = LoadIn(res::Language::Chinese);
    for (const ExpectedLabel& e : kEnglishLabels)
        EXPECT_FALSE((chinese.*e.member).empty()) << e.english;
    EXPECT_TRUE(chinese.m_strScratch.empty());
    EXPECT_NE(chinese.m_strModbusMaster, english.m_strModbusMaster);
    EXPECT_NE(chinese.m_strRowBaudRate, english.m_strRowBaudRate);
}

TEST_F(ViewLabelsTest, LabelsSharingATextStayDistinctMembers)
{
    for (res::Language language : {res::Language::English, res::Language::Chinese}) {
        const ViewLabels labels = LoadIn(language);
        // The tree items are inserted with one text and recognised with the other.
        EXPECT_EQ(labels.m_strFieldBus, labels.m_strFieldBusAlt);
        EXPECT_EQ(labels.m_strSubnet, labels.m_strSubnetAlt);
        // The generated names differ by a blank.
        EXPECT_NE(labels.m_strNodePrefix, res::LoadString(487));
        EXPECT_EQ(labels.m_strCommandPrefix, res::LoadString(486));
    }
    // "None" is one text for parity and check mode in English, two in Chinese.
    EXPECT_EQ(LoadIn(res::Language::English).m_strParityNone, LoadIn(res::Language::English).m_strCheckNone);
    EXPECT_NE(LoadIn(res::Language::Chinese).m_strParityNone, LoadIn(res::Language::Chinese).m_strCheckNone);
}

TEST_F(ViewLabelsTest, ChoicesOfOneFieldAreDistinctInEveryLanguage)
{
    for (res::Language language : {res::Language::English, res::Language::Chinese}) {
        const ViewLabels l = LoadIn(language);
        const std::vector<std::vector<CString>> groups = {
            {l.m_strModbusMaster, l.m_strModbusSlave, l.m_strUserConfig, l.m_strDefineProtocol},
            {l.m_strParityNone, l.m_strParityOdd, l.m_strParityEven, l.m_strParityMark, l.m_strParitySpace},
            {l.m_strCycle, l.m_strForbidden, l.m_strChangeOfValue, l.m_strPulseOutput},
            {l.m_strPollMode, l.m_strReceivingOnlyMode, l.m_strTransmissionType},
            {l.m_strCheckNone, l.m_strCrcCheck, l.m_strLrcCheck, l.m_strSumCheck},
            {l.m_strFullWord, l.m_strHighByte, l.m_strLowByte},
            {l.m_strNonExchange, l.m_strTwoByteExchange, l.m_strFourByteExchange},
            {l.m_strFastScan, l.m_strSlowScan},
            {l.m_strTurnDown, l.m_strTurnOn},
            {l.m_strFrameByCharTimeout, l.m_strFrameByLength},
            {l.m_strSubnet1, l.m_strSubnet2, l.m_strSubnet3, l.m_strSubnet4, l.m_strSubnet, l.m_strSubnet_1,
             l.m_strSubnet_2, l.m_strFieldBus, l.m_strEthernet},
        };
        for (const auto& group : groups)
            for (std::size_t i = 0; i < group.size(); ++i)
                for (std::size_t j = i + 1; j < group.size(); ++j)
                    EXPECT_NE(group[i], group[j]) << group[i];
    }
}

}  // namespace
