// The serial upload dialog driven headless over a pseudo-terminal against the
// simulated gateway: whole uploads from a KT-712 and a KT-713 that replace the project
// through File > New without its question, and every message that ends a press with
// the project untouched.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "gateway/logic/serial_frame.h"
#include "gateway/serial_upload_dialog.h"
#include "platform/ui/picture.h"
#include "platform/ui/tree_ctrl.h"
#include "tests/io/serial_transfer_fixture.h"

namespace {

using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using serial_test::Bytes;
using testsupport::SimulatedGateway;

Bytes Params(std::uint8_t wire, Bytes p)
{
    p.resize(kShortParamCount);
    p.insert(p.begin(), wire);
    return MakeSerialFrame(kCmdReadSubnetParams, p);
}

Bytes Count(std::uint8_t wire, int count)
{
    return MakeSerialFrame(kCmdReadCommandCount,
                           Bytes{wire, static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count)});
}

// Records first..last-1, slave 1 for the first ten, slave 2 after them.
Bytes Block(std::uint8_t wire, int first, int last)
{
    Bytes data{wire};
    for (int r = first; r < last; ++r) {
        const auto i = static_cast<std::uint8_t>(r);
        const Bytes record{i, static_cast<std::uint8_t>(r < 10 ? 1 : 2), 3, 0, i, 0, 1, 0x40, i, 0, 0, 0};
        data.insert(data.end(), record.begin(), record.end());
    }
    return MakeSerialFrame(kCmdReadCommandBlock, data);
}

Bytes FrameCount(std::uint8_t wire, int count)
{
    return MakeSerialFrame(kCmdReadUserFrameCount, Bytes{wire, 0, static_cast<std::uint8_t>(count)});
}

Bytes Frame(std::uint8_t wire, int index)
{
    Bytes data(60, 0);
    data[0] = wire;
    data[1] = static_cast<std::uint8_t>(index);
    for (std::size_t b = 2; b < data.size(); ++b)
        data[b] = static_cast<std::uint8_t>(b + 10 * static_cast<std::size_t>(index));
    return MakeSerialFrame(kCmdReadUserFrame, data);
}

class SerialUpload : public serial_test::SerialTransferTest {
protected:
    // Runs the dialog; `drive` presses Upload and looks; then Exit, and the port is closed.
    void RunDialog(const std::function<void(Dialog&)>& drive)
    {
        host.ExpectDialog(CDUpload::IDD).Then([&](Dialog& d) {
            EXPECT_TRUE(serial_test::HoldsDescriptorOf(pty.Path()));
            drive(d);
            d.PressEscape();
            EXPECT_FALSE(serial_test::HoldsDescriptorOf(pty.Path()));
        });
        CDUpload dialog(frame);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }

    std::size_t SubnetChildren(int s) const { return view->m_tree->Children(view->m_hSubnetItem[static_cast<std::size_t>(s)]).size(); }
};

TEST_F(SerialUpload, Kt712UploadReplacesTheProjectWithoutTheNewProjectQuestion)
{
    Start(1);
    view->m_config[0].master.baud = "9600";
    AddNode(0, "7", 1);
    view->FillTree();
    g_bModified = true;

    gateway.Answer(kCmdReadInfo, SimulatedGateway::Now(GatewayInfo(3)));
    gateway.AnswerOnce(kCmdReadSubnetParams,
                       SimulatedGateway::Now(Params(0, {0, 5, 0, 0, 0, 0, 0, 0x01, 0x2C, 0, 3, 0, 10})));
    gateway.AnswerOnce(kCmdReadSubnetParams, SimulatedGateway::Now(Params(1, {1, 4, 0, 2, 0, 17, 1})));
    gateway.AnswerOnce(kCmdReadSubnetParams, SimulatedGateway::Now(Params(2, {3, 4, 0, 0, 0, 0, 0, 0, 100, 5, 1, 0, 10})));
    gateway.AnswerOnce(kCmdReadSubnetParams, SimulatedGateway::Now(Params(3, {5, 4, 0, 0, 0, 0, 0, 0, 7, 1})));
    gateway.Answer(kCmdReadCommandCount, SimulatedGateway::Now(Count(0, 25)));
    gateway.AnswerOnce(kCmdReadCommandBlock, SimulatedGateway::Now(Block(0, 0, 20)));
    gateway.AnswerOnce(kCmdReadCommandBlock, SimulatedGateway::Now(Block(0, 20, 25)));
    gateway.Answer(kCmdReadUserFrameCount, SimulatedGateway::Now(FrameCount(2, 2)));
    gateway.AnswerOnce(kCmdReadUserFrame, SimulatedGateway::Now(Frame(2, 0)));
    gateway.AnswerOnce(kCmdReadUserFrame, SimulatedGateway::Now(Frame(2, 1)));

    RunDialog([&](Dialog& d) {
        d.Click(CDUpload::IDC_UPLOAD);
        EXPECT_EQ(d.GetItemText(CDUpload::kIdStatusLine1), "");
        EXPECT_EQ(d.GetItemText(CDUpload::kIdStatusLine2), "Upload finished!");
        EXPECT_EQ(d.GetItemText(CDUpload::kIdSubnetRow + 1), "Upload subnet2 Modbus configuration and the command list");
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(d.GetPicture(CDUpload::kIdSubnetIcon + s).Icon(), "tick") << s;
        EXPECT_EQ(d.GetItemText(CDUpload::kIdFieldbusRow), "");
    });

    const std::vector<Bytes> expected = {
        {0x01, 0x00, 0x01},
        {0x04, 0x01, 0x00, 0x05}, {0x15, 0x01, 0x00, 0x16}, {0x16, 0x02, 0x00, 0x00, 0x18}, {0x16, 0x02, 0x00, 0x01, 0x19},
        {0x04, 0x01, 0x01, 0x06},  // a slave: no command list
        {0x04, 0x01, 0x02, 0x07},
        {0x04, 0x01, 0x03, 0x08},
        {0x19, 0x01, 0x02, 0x1C}, {0x1A, 0x02, 0x02, 0x00, 0x1E}, {0x1A, 0x02, 0x02, 0x01, 0x1F},  // not the receive-only subnet 4
    };
    EXPECT_EQ(gateway.Requests(), expected);

    // The project is the gateway's, on a new document that asked nothing.
    EXPECT_FALSE(g_bUploaded);
    EXPECT_FALSE(g_bModified);
    EXPECT_EQ(g_nFieldbusType, 2);
    const CONFIG& master = view->m_config[0];
    EXPECT_EQ(master.master.baud, "19200");
    EXPECT_EQ(master.master.outputMode, "Change of Value");
    ASSERT_EQ(master.nCommands, 25);
    EXPECT_EQ(master.nNodes, 2);
    EXPECT_EQ(master.commands[24].startAddress, "24");
    EXPECT_EQ(master.commands[24].mapAddress, "4018");
    EXPECT_EQ(master.commands[24].nodeIndex, 2);
    EXPECT_EQ(view->m_config[1].protocol, "Modbus Slave");
    EXPECT_EQ(view->m_config[1].slave.address, "17");
    const CONFIG& general = view->m_config[2];
    EXPECT_EQ(general.protocol, "User Config");
    EXPECT_EQ(general.general.commMode, "Poll mode");
    ASSERT_EQ(general.nCommands, 2);
    EXPECT_EQ(general.commands[1].functionCode, "102");
    const Bytes second = Frame(2, 1);
    EXPECT_EQ(Bytes(general.commands[1].frame.bytes.begin(), general.commands[1].frame.bytes.end()), second);
    EXPECT_EQ(view->m_config[3].general.commMode, "Receiving only Mode ");
    EXPECT_EQ(view->m_config[3].general.checkMode, "CRC check");
    EXPECT_EQ(view->m_config[3].nCommands, 0);
    EXPECT_EQ(SubnetChildren(0), 2u);  // the tree shows the uploaded nodes
    EXPECT_EQ(SubnetChildren(2), 1u);
}

// The reply to 04 is expected in the form of the gateway's family, not of the
// project's: a family-2 gateway answers in the short form.
TEST_F(SerialUpload, Kt713UploadReadsWireSubnets3And1IntoAnRb275Project)
{
    Start(2, 3);
    gateway.Answer(kCmdReadInfo, SimulatedGateway::Now(GatewayInfo(3)));
    gateway.AnswerOnce(kCmdReadSubnetParams, SimulatedGateway::Now(Params(3, {0, 4})));
    gateway.AnswerOnce(kCmdReadSubnetParams, SimulatedGateway::Now(Params(1, {2, 3})));
    gateway.Answer(kCmdReadCommandCount, SimulatedGateway::Now(Count(3, 0)));
    RunDialog([&](Dialog& d) {
        d.Click(CDUpload::IDC_UPLOAD);
        EXPECT_EQ(d.GetItemText(CDUpload::kIdStatusLine2), "Upload finished!");
        EXPECT_TRUE(d.GetItemText(CDUpload::kIdSubnetRow + 2).empty());
    });
    const std::vector<Bytes> expected = {
        {0x01, 0x00, 0x01}, {0x04, 0x01, 0x03, 0x08}, {0x15, 0x01, 0x03, 0x19}, {0x04, 0x01, 0x01, 0x06}};
    EXPECT_EQ(gateway.Requests(), expected);  // no block for 0 commands, no frames
    EXPECT_EQ(g_nFieldbusType, 2);
    EXPECT_EQ(view->m_config[0].master.baud, "9600");
    EXPECT_EQ(view->m_config[1].protocol, "Halvorne Define");
    EXPECT_EQ(view->m_config[1].define.baud, "2400");
}

// The requests of a KT-713 upload in order, each with the reply the case gives it;
// nothing for a reply means the gateway stays silent from that request on.
struct UploadFailure {
    const char* name;
    std::size_t failing;              // index of the request that fails
    std::optional<Bytes> reply;       // its reply
    std::string message;
    bool displayCleared;
};

const std::vector<std::pair<std::uint8_t, Bytes>> kKt713Script = {
    {kCmdReadInfo, MakeSerialFrame(kCmdReadInfo, Bytes{3, 0, 0, 0, 0, 0, 0, 0})},
    {kCmdReadSubnetParams, Params(3, {0, 5})},
    {kCmdReadCommandCount, Count(3, 25)},
    {kCmdReadCommandBlock, Block(3, 0, 20)},
    {kCmdReadCommandBlock, Block(3, 20, 25)},
    {kCmdReadSubnetParams, Params(1, {3, 5})},
    {kCmdReadUserFrameCount, FrameCount(1, 1)},
    {kCmdReadUserFrame, Frame(1, 0)},
};

const std::string kUploadError =
    "Upload error. please check the serial port selection and configuration, whether the device is power on, in "
    "the configuration mode";

const UploadFailure kFailures[] = {
    {"TypeTimeout", 0, std::nullopt, "Read gateway type timeout, please check the serial port settings etc.", false},
    {"TypeBadChecksum", 0, Bytes{0x01, 0x08, 3, 0, 0, 0, 0, 0, 0, 0, 0x0D}, kUploadError, false},
    {"DeviceNetGateway", 0, MakeSerialFrame(kCmdReadInfo, Bytes{1, 0, 0, 0, 0, 0, 0, 0}),
     "This tool cannot transfer the configuration of this type of gateway over the serial port. Nothing was "
     "transferred.",
     true},
    {"UnknownGatewayType", 0, MakeSerialFrame(kCmdReadInfo, Bytes{9, 0, 0, 0, 0, 0, 0, 0}), kUploadError, true},
    {"ParamsTimeout", 1, std::nullopt, "Read the Modbus configuration timeout", false},
    {"ParamsOfAnotherSubnet", 1, Params(1, {0, 5}), "Reading subnet1Modbus configuration failed", true},
    {"CountTimeout", 2, std::nullopt, "Read the Modbus command number timeout", false},
    {"CountAbove48", 2, Count(3, 49), "Reading subnet1Modbus command number failed", true},
    {"BlockTimeout", 3, std::nullopt, "Read the list of Modbus commands timeout", false},
    {"SecondBlockRecordOutOfRange", 4,
     MakeSerialFrame(kCmdReadCommandBlock, Bytes{3, 48, 1, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0}),
     "Reading subnet1List of Modbus commands1Failed", true},
    {"FrameCountAbove30", 6, FrameCount(1, 31), "The subnet number 2 Reading division command failed!", false},
    {"FrameOfAnotherSubnet", 7, Frame(2, 0), "Subnet 2 upload command failed", false},
};

class SerialUploadFailure : public SerialUpload, public ::testing::WithParamInterface<UploadFailure> {};

TEST_P(SerialUploadFailure, ShowsItsMessageAndLeavesTheProject)
{
    const UploadFailure& c = GetParam();
    Start(2);
    AddNode(0, "7", 2);
    view->FillTree();
    const SubnetConfigs before = view->m_config;
    for (std::size_t i = 0; i < kKt713Script.size(); ++i) {
        const auto& [command, reply] = kKt713Script[i];
        if (i == c.failing) {
            if (c.reply)
                gateway.AnswerOnce(command, SimulatedGateway::Now(*c.reply));
            break;
        }
        gateway.AnswerOnce(command, SimulatedGateway::Now(reply));
    }
    RunDialog([&](Dialog& d) {
        host.ExpectMessageBox(c.message).Buttons(platform::ui::MB_OK);
        d.Click(CDUpload::IDC_UPLOAD);
        EXPECT_EQ(d.GetItemText(CDUpload::kIdStatusLine1), c.displayCleared ? "" : "Uploading ");
        EXPECT_TRUE(d.IsVisible());
    });
    EXPECT_EQ(gateway.Requests().size(), c.failing + 1);
    EXPECT_EQ(view->m_config, before);
    EXPECT_EQ(g_nFieldbusType, 2);
    EXPECT_FALSE(g_bUploaded);
    EXPECT_EQ(SubnetChildren(0), 1u);
}

INSTANTIATE_TEST_SUITE_P(Messages, SerialUploadFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<UploadFailure>& info) { return info.param.name; });

// A refused reply to 04 empties the display before its message; a new press shows
// the rows again and, the gateway answering now, completes.
TEST_F(SerialUpload, AnotherPressAfterAFailureStartsAfresh)
{
    Start(2);
    gateway.Answer(kCmdReadInfo, SimulatedGateway::Now(GatewayInfo(3)));
    gateway.AnswerOnce(kCmdReadSubnetParams, SimulatedGateway::Now(Bytes{0x04, 0x0E, 0x03}));
    gateway.AnswerOnce(kCmdReadSubnetParams, SimulatedGateway::Now(Params(3, {1})));
    gateway.AnswerOnce(kCmdReadSubnetParams, SimulatedGateway::Now(Params(1, {1})));
    RunDialog([&](Dialog& d) {
        host.ExpectMessageBox("Reading subnet1Modbus configuration failed").While([&] {
            EXPECT_EQ(d.GetItemText(CDUpload::kIdStatusLine2), "");
            EXPECT_FALSE(d.FindControl(CDUpload::kIdSubnetRow)->IsVisible());
            EXPECT_FALSE(d.FindControl(CDUpload::kIdSubnetIcon + 1)->IsVisible());
        });
        d.Click(CDUpload::IDC_UPLOAD);
        d.Click(CDUpload::IDC_UPLOAD);
        EXPECT_TRUE(d.FindControl(CDUpload::kIdSubnetRow)->IsVisible());
        EXPECT_EQ(d.GetItemText(CDUpload::kIdStatusLine2), "Upload finished!");
    });
    EXPECT_EQ(view->m_config[0].protocol, "Modbus Slave");
}

}  // namespace
