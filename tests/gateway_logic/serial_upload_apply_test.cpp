// Decoding a serial upload into the project: parameter blocks, node lists, command
// tables and user-defined frames, on top of the defaults of a new project.
#include <gtest/gtest.h>

#include <initializer_list>

#include "gateway/logic/serial_upload_apply.h"
#include "project/runtime_state.h"
#include "tests/support/project_fixture.h"

namespace {

class SerialUploadApply : public testsupport::ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        ClearUploadTables();
        g_arrGatewayInfo[0] = 3;  // a Modbus-only gateway
    }

    static void Slot(int wire, std::initializer_list<uint8_t> params)
    {
        std::copy(params.begin(), params.end(), g_arrUpSubnetParams[static_cast<std::size_t>(wire)].begin());
    }
    static void Commands(int wire, std::initializer_list<std::array<uint8_t, kUpCommandSize>> records)
    {
        g_arrUpCmdCount[static_cast<std::size_t>(wire)] = static_cast<uint32_t>(records.size());
        std::size_t r = 0;
        for (const auto& record : records)
            g_arrUpCommands[static_cast<std::size_t>(wire)][r++] = record;
    }
};

TEST_F(SerialUploadApply, MasterSlotGivesItsTextsAndKeepsTheDefaultPulse)
{
    Slot(0, {0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x2C, 0x00, 0x03, 0x00, 0x0A});
    g_nFieldbusType = 0;
    ApplySerialUpload(labels, configs);
    EXPECT_EQ(g_nFieldbusType, 2);
    const MASTERPARAM& m = configs[0].master;
    EXPECT_EQ(configs[0].protocol, "Modbus Master");
    EXPECT_EQ(m.baud, "19200");
    EXPECT_EQ(m.dataBits, "8");
    EXPECT_EQ(m.parity, "None");
    EXPECT_EQ(m.stopBits, "1");
    EXPECT_EQ(m.transMode, "RTU");
    EXPECT_EQ(m.respTimeout, "300");
    EXPECT_EQ(m.pollDelay, "0");
    EXPECT_EQ(m.outputMode, "Change of Value");
    EXPECT_EQ(m.pulseTime, "-1");
    EXPECT_EQ(m.scanRate, "10");
}

TEST_F(SerialUploadApply, ZeroSlotIsAMasterAt300BaudOnRs485WithoutNodes)
{
    configs[1].master.outputMode = labels.m_strCycle;  // what ResetConfig left is kept
    ApplySerialUpload(labels, configs);
    const CONFIG& c = configs[1];
    EXPECT_EQ(c.protocol, "Modbus Master");
    EXPECT_EQ(c.master.baud, "300");
    EXPECT_EQ(c.master.respTimeout, "0");
    EXPECT_EQ(c.master.pollDelay, "0");
    EXPECT_EQ(c.master.outputMode, "Cycle");
    EXPECT_EQ(c.master.scanRate, "0");
    EXPECT_EQ(c.general.interface, "RS485");
    EXPECT_EQ(c.general.debugInterface, "RS232");
    EXPECT_EQ(c.nNodes, 0);
    EXPECT_EQ(c.nCommands, 0);
}

TEST_F(SerialUploadApply, OutOfRangeCodesLeaveTheDefaults)
{
    Slot(0, {0x00, 9, 1, 5, 1, 0, 1, 0, 0, 7, 4, 25, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    Slot(1, {0x00, 8, 0, 4, 0, 0, 0, 0, 0, 0, 9});
    ApplySerialUpload(labels, configs);
    const MASTERPARAM& m = configs[0].master;
    EXPECT_EQ(m.baud, "19200");
    EXPECT_EQ(m.dataBits, "7");
    EXPECT_EQ(m.parity, "None");
    EXPECT_EQ(m.stopBits, "2");
    EXPECT_EQ(m.transMode, "ASCII");
    EXPECT_EQ(m.pollDelay, "70");
    EXPECT_EQ(m.outputMode, "Pulse output");
    EXPECT_EQ(m.pulseTime, "250");
    EXPECT_EQ(configs[0].general.interface, "RS232");
    EXPECT_EQ(configs[0].general.debugInterface, "RS485");
    EXPECT_EQ(configs[1].master.baud, "115200");
    EXPECT_EQ(configs[1].master.parity, "Space");
    EXPECT_EQ(configs[1].master.outputMode, "Change of Value");
}

TEST_F(SerialUploadApply, SlaveDefineAndUnknownProtocols)
{
    Slot(0, {0x01, 0x04, 0x00, 0x02, 0x00, 0x11, 0x01});
    Slot(1, {0x02, 0x03, 0x01, 0x01, 0x01, 0x11, 0x01});
    Slot(2, {0x07, 0x03});
    configs[2].protocol = labels.m_strUserConfig;
    ApplySerialUpload(labels, configs);
    EXPECT_EQ(configs[0].protocol, "Modbus Slave");
    EXPECT_EQ(configs[0].slave.baud, "9600");
    EXPECT_EQ(configs[0].slave.parity, "Even");
    EXPECT_EQ(configs[0].slave.address, "17");
    EXPECT_EQ(configs[0].slave.transMode, "ASCII");
    EXPECT_EQ(configs[0].general.interface, "RS485");
    EXPECT_EQ(configs[1].protocol, "Halvorne Define");
    EXPECT_EQ(configs[1].define.baud, "2400");
    EXPECT_EQ(configs[1].define.dataBits, "7");
    EXPECT_EQ(configs[1].define.parity, "Odd");
    EXPECT_EQ(configs[1].define.stopBits, "2");
    EXPECT_EQ(configs[1].slave.address, "");  // only the line settings
    EXPECT_EQ(configs[2].protocol, "User Config");  // an unknown code writes nothing
    EXPECT_EQ(configs[2].master.baud, "19200");
}

TEST_F(SerialUploadApply, GeneralModeSlotsInEveryCommunicationMode)
{
    Slot(0, {0x03, 0x04, 0, 0, 0, 0, 1, 0x01, 0xF4, 0x02, 0x02, 0, 20, 1, 0x01, 0x02, 16, 1, 0x03, 0xE8, 1, 1});
    Slot(1, {0x04, 0x04, 0, 0, 0, 0, 0, 0x00, 0x64, 0x05});
    Slot(2, {0x05, 0x04, 0, 0, 0, 0, 0, 0x00, 0x07, 0x02, 0x01});
    Slot(3, {0x05, 0x04, 0, 0, 0, 0, 0, 0x00, 0x07, 0x09});
    ApplySerialUpload(labels, configs);
    const GENERALPARAM& poll = configs[0].general;
    EXPECT_EQ(configs[0].protocol, "User Config");
    EXPECT_EQ(poll.baud, "9600");
    EXPECT_EQ(poll.transMode, "ASCII");
    EXPECT_EQ(poll.commMode, "Poll mode");
    EXPECT_EQ(poll.respTimeout, "500");
    EXPECT_EQ(poll.pollDelay, "20");
    EXPECT_EQ(poll.outputMode, "Forbidden");
    EXPECT_EQ(poll.scanRate, "20");
    EXPECT_EQ(poll.controlMode, labels.m_strFrameByLength);
    EXPECT_EQ(poll.charTimeout, "258");
    EXPECT_EQ(poll.frameLength, "16");
    EXPECT_EQ(poll.autoTransmit, labels.m_strTurnOn);
    EXPECT_EQ(poll.autoTransmitCycle, "1000");
    EXPECT_EQ(poll.useCrc, labels.m_strTurnOn);
    EXPECT_EQ(poll.interface, "RS232");
    EXPECT_EQ(configs[1].general.commMode, "Transmission type");
    EXPECT_EQ(configs[1].general.respTimeout, "100");
    EXPECT_EQ(configs[1].general.controlMode, labels.m_strFrameByCharTimeout);
    const GENERALPARAM& receive = configs[2].general;
    EXPECT_EQ(receive.commMode, "Receiving only Mode ");
    EXPECT_EQ(receive.respTimeout, "300");
    EXPECT_EQ(receive.pollDelay, "0");
    EXPECT_EQ(receive.frameBreakTime, "7");
    EXPECT_EQ(receive.checkMode, "LRC check");
    EXPECT_EQ(receive.outputMode, "Cycle");
    EXPECT_EQ(configs[3].general.checkMode, labels.m_strCheckNone);  // code 9: the default
}

// On the RB-275 the communication mode and polling fields are not decoded.
TEST_F(SerialUploadApply, GeneralModeOfAnotherFamilyKeepsThePollingDefaults)
{
    g_arrGatewayInfo[0] = 4;
    Slot(0, {0x03, 0x04, 0, 0, 0, 0, 1, 0x01, 0xF4, 0x02, 0x02, 0, 20, 1, 0, 5});
    ApplySerialUpload(labels, configs);
    EXPECT_EQ(g_nFieldbusType, 3);
    EXPECT_EQ(configs[0].general.baud, "9600");
    EXPECT_EQ(configs[0].general.transMode, "RTU");
    EXPECT_EQ(configs[0].general.respTimeout, "300");
    EXPECT_EQ(configs[0].general.outputMode, "Change of Value");
    EXPECT_EQ(configs[0].general.charTimeout, "5");
    EXPECT_EQ(configs[0].general.controlMode, labels.m_strFrameByLength);
}

TEST_F(SerialUploadApply, CommandsMakeNodesInTheOrderOfTheirFirstCommand)
{
    Commands(0, {{5, 3, 0x00, 0x10, 0x00, 0x02, 0x40, 0x10, 3, 0, 0},
                 {7, 16, 0x01, 0x00, 0x01, 0x2C, 0x00, 0xAB, 0, 1, 1},
                 {5, 1, 0, 0, 0, 1, 0, 0, 7, 2, 2}});
    ApplySerialUpload(labels, configs);
    const CONFIG& c = configs[0];
    ASSERT_EQ(c.nNodes, 2);
    EXPECT_EQ(c.nodes[0].address, "5");
    EXPECT_EQ(c.nodes[0].name, "Node -5");
    EXPECT_EQ(c.nodes[1].address, "7");
    EXPECT_EQ(c.nodes[1].name, "Node -7");
    ASSERT_EQ(c.nCommands, 3);
    EXPECT_EQ(c.commands[0].nodeIndex, 1);
    EXPECT_EQ(c.commands[1].nodeIndex, 2);
    EXPECT_EQ(c.commands[2].nodeIndex, 1);
    const INSTRUCTION& first = c.commands[0];
    EXPECT_EQ(first.slaveAddress, "5");
    EXPECT_EQ(first.functionCode, "3");
    EXPECT_EQ(first.startAddress, "16");
    EXPECT_EQ(first.count, "2");
    EXPECT_EQ(first.mapAddress, "4010");
    EXPECT_EQ(first.mapBit, "3");
    EXPECT_EQ(first.scanType, "Fast scan");
    EXPECT_EQ(first.swap, "Non-exchange");
    EXPECT_EQ(c.commands[1].startAddress, "256");
    EXPECT_EQ(c.commands[1].count, "300");
    EXPECT_EQ(c.commands[1].mapAddress, "ab");
    EXPECT_EQ(c.commands[1].scanType, "Slow scan");
    EXPECT_EQ(c.commands[1].swap, "Two byte-exchange");
    EXPECT_EQ(c.commands[2].mapAddress, "0");
    EXPECT_EQ(c.commands[2].scanType, "Fast scan");  // code 2 keeps the default
    EXPECT_EQ(c.commands[2].swap, "Four byte-exchange");
    EXPECT_EQ(c.commands[2].byteCount, "");  // not carried: the default
}

TEST_F(SerialUploadApply, DataFilterWordingOfTheByteOrder)
{
    g_bDataFilterMode = true;
    Commands(1, {{1, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0}, {1, 3, 0, 0, 0, 1, 0, 0, 0, 0, 1}, {1, 3, 0, 0, 0, 1, 0, 0, 0, 0, 2}});
    ApplySerialUpload(labels, configs);
    EXPECT_EQ(configs[1].commands[0].swap, "Full word");
    EXPECT_EQ(configs[1].commands[1].swap, "High byte");
    EXPECT_EQ(configs[1].commands[2].swap, "Low byte");
    EXPECT_EQ(configs[1].nNodes, 1);
}

TEST_F(SerialUploadApply, Kt713ReadsItsFirstSubnetFromWireSubnet3)
{
    g_nDeviceModel = 2;
    Slot(3, {0x00, 0x04, 0, 0, 0, 0, 0, 0x00, 0x64, 0x05, 0x01, 0, 0x0A});
    Slot(0, {0x01});
    Commands(3, {{9, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0}});
    Slot(2, {0x01});
    ApplySerialUpload(labels, configs);
    EXPECT_EQ(configs[0].protocol, "Modbus Master");
    EXPECT_EQ(configs[0].master.pollDelay, "50");
    EXPECT_EQ(configs[0].nCommands, 1);
    EXPECT_EQ(configs[0].commands[0].slaveAddress, "9");
    EXPECT_EQ(configs[2].protocol, "Modbus Master");  // not a subnet of this model
}

TEST_F(SerialUploadApply, FramesBecomeGeneralModeCommandsOnOneNode)
{
    UploadedFrameLists lists;
    lists.counts[2] = 3;
    for (int i = 0; i < 3; ++i)
        lists.frames[2][static_cast<std::size_t>(i)][4] = static_cast<uint8_t>(0x40 + i);
    lists.counts[3] = 1;
    lists.frames[3][0][5] = 0x77;
    ApplyUploadedFrames(lists, 1, configs);
    const CONFIG& c = configs[2];
    ASSERT_EQ(c.nCommands, 3);
    for (int i = 0; i < 3; ++i) {
        const INSTRUCTION& cmd = c.commands[static_cast<std::size_t>(i)];
        EXPECT_EQ(cmd.functionCode, std::to_string(101 + i));
        EXPECT_EQ(cmd.slaveAddress, "1");
        EXPECT_EQ(cmd.nodeIndex, 1);
        EXPECT_EQ(cmd.frame, lists.frames[2][static_cast<std::size_t>(i)]);
        EXPECT_EQ(cmd.scanType, "Fast scan");
    }
    EXPECT_EQ(c.nNodes, 1);
    EXPECT_EQ(c.nodes[0].address, "1");
    EXPECT_EQ(c.nodes[0].name, "Node-1");
    EXPECT_EQ(configs[3].commands[0].frame[5], 0x77);  // wire subnet 3 is subnet 4 of the KT-712
    EXPECT_EQ(configs[0].nCommands, 0);

    ApplyUploadedFrames(lists, 2, configs);  // and subnet 1 of the KT-713
    EXPECT_EQ(configs[0].nCommands, 1);
    EXPECT_EQ(configs[0].commands[0].frame[5], 0x77);
}

}  // namespace
