// The serial download dialog driven headless over a pseudo-terminal against the
// simulated gateway: whole downloads to a KT-712 and a KT-713, the project check and
// the port before the first request, and every message that ends a press.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gateway/logic/request_frames.h"
#include "gateway/logic/serial_frame.h"
#include "gateway/serial_download_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/picture.h"
#include "tests/io/serial_transfer_fixture.h"

namespace {

using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using serial_test::Bytes;
using testsupport::SimulatedGateway;
using namespace std::chrono_literals;

class SerialDownload : public serial_test::SerialTransferTest {
protected:
    // The requests of subnet s as the builders make them from the project now.
    Bytes SubnetRequest(int s) const
    {
        const SubnetRequestFrames f = MakeSubnetFrames(view->m_config, s, *view, FrameContext::FromRuntime());
        return Bytes(f.params.begin(), f.params.begin() + static_cast<std::ptrdiff_t>(f.paramsSize));
    }
    Bytes ClearRequest(int s) const
    {
        const SubnetRequestFrames f = MakeSubnetFrames(view->m_config, s, *view, FrameContext::FromRuntime());
        return Bytes(f.clearCmds.begin(), f.clearCmds.end());
    }
    Bytes CommandRequest(int s, int k) const
    {
        const auto f = MakeCommandFrame(view->m_config, s, k, *view, FrameContext::FromRuntime());
        return Bytes(f.begin(), f.end());
    }
    Bytes FrameRequest(int s, int k) const
    {
        const USERFRAME& f = view->m_config[static_cast<std::size_t>(s)].commands[static_cast<std::size_t>(k)].frame;
        return Bytes(f.bytes.begin(), f.bytes.end());
    }
    static Bytes Erase(int w) { return MakeSerialFrame(kCmdEraseUserFrames, Bytes{static_cast<std::uint8_t>(w)}); }

    // Runs the dialog; `drive` presses Download and looks; then Exit, and the port is closed.
    void RunDialog(const std::function<void(Dialog&)>& drive)
    {
        host.ExpectDialog(CDownload::IDD).Then([&](Dialog& d) {
            EXPECT_TRUE(serial_test::HoldsDescriptorOf(pty.Path()));
            drive(d);
            d.Click(IDCANCEL);
            EXPECT_FALSE(serial_test::HoldsDescriptorOf(pty.Path()));
        });
        CDownload dialog(frame);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }

    static std::string Text(Dialog& d, int id) { return d.GetItemText(id); }
    static std::string Icon(Dialog& d, int s) { return d.GetPicture(CDownload::kIdSubnetIcon + s).Icon(); }
};

TEST_F(SerialDownload, Kt712SendsEverySubnetItsCommandsAndTheGeneralModeFrames)
{
    Start(1);
    AddNode(0, "1", 2);
    view->m_config[1].protocol = view->m_strModbusSlave;
    view->m_config[1].slave.address = "5";
    MakeGeneral(2, view->m_strPollMode, 3);
    view->m_config[2].commands[1].functionCode = "100";  // not a frame: skipped, not counted
    MakeGeneral(3, view->m_strReceivingOnlyMode, 1);
    gateway.Answer(kCmdReadInfo, SimulatedGateway::Now(GatewayInfo(3)));
    gateway.AcknowledgeWrites();
    g_bConflict = true;

    RunDialog([&](Dialog& d) {
        EXPECT_TRUE(d.GetButton(CDownload::IDC_DOWNLOAD).IsEnabled());
        host.ExpectMessageBox("There is a conflict of memory mapping! Do you want to download the configuration?")
            .Buttons(platform::ui::MB_YESNO)
            .Answer(platform::ui::IDYES);
        d.Click(CDownload::IDC_DOWNLOAD);
        EXPECT_EQ(Text(d, CDownload::kIdStatusLine1), "");
        EXPECT_EQ(Text(d, CDownload::kIdStatusLine2), "Download finished!");
        EXPECT_EQ(Text(d, CDownload::kIdSubnetRow + 0), "Download the subnet1 Modbus configuration and the command list");
        EXPECT_EQ(Text(d, CDownload::kIdSubnetRow + 3), "Download the subnet4 Modbus configuration and the command list");
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(Icon(d, s), "tick") << s;
            EXPECT_TRUE(d.GetPicture(CDownload::kIdSubnetIcon + s).IsVisible());
        }
        EXPECT_FALSE(d.GetPicture(CDownload::kIdFieldbusIcon).IsVisible());
        EXPECT_EQ(Text(d, CDownload::kIdFieldbusRow), "");
    });

    // The frames went out with their head and sum written into the project.
    const USERFRAME& first = view->m_config[2].commands[0].frame;
    EXPECT_EQ(Bytes(first.bytes.begin(), first.bytes.begin() + 4), (Bytes{0x18, 0x3C, 0x02, 0x00}));
    EXPECT_EQ(view->m_config[2].commands[2].frame[3], 1);
    EXPECT_EQ(first[62], FrameSum(first.bytes.data(), 62));
    EXPECT_EQ(view->m_config[2].commands[1].frame[0], 0);
    EXPECT_FALSE(g_bModified);

    const std::vector<Bytes> expected = {
        {0x01, 0x00, 0x01},
        SubnetRequest(0), ClearRequest(0), CommandRequest(0, 0), CommandRequest(0, 1),
        SubnetRequest(1),  // a slave: no list to clear, no commands
        SubnetRequest(2),  // general mode: its commands go out as frames, not as Modbus commands
        SubnetRequest(3),
        Erase(2), FrameRequest(2, 0), FrameRequest(2, 2),  // receive-only subnet 4 has none
    };
    EXPECT_EQ(gateway.Requests(), expected);
}

TEST_F(SerialDownload, Kt713SendsTheFirstSubnetsFramesAsWireSubnets0And3)
{
    Start(2);
    MakeGeneral(0, view->m_strTransmissionType, 1);
    AddNode(1, "9", 1);
    gateway.Answer(kCmdReadInfo, SimulatedGateway::Now(GatewayInfo(3)));
    gateway.AcknowledgeWrites();

    RunDialog([&](Dialog& d) {
        d.Click(CDownload::IDC_DOWNLOAD);
        EXPECT_EQ(Text(d, CDownload::kIdStatusLine2), "Download finished!");
        EXPECT_EQ(Icon(d, 0), "tick");
        EXPECT_EQ(Icon(d, 1), "tick");
        EXPECT_EQ(Text(d, CDownload::kIdSubnetRow + 2), "");
    });
    const auto requests = gateway.Requests();
    ASSERT_EQ(requests.size(), 9u);
    EXPECT_EQ(requests[1][2], 3);  // subnet 1 travels as wire subnet 3
    EXPECT_EQ(requests[2], SubnetRequest(1));
    EXPECT_EQ(requests[2][2], 1);
    EXPECT_EQ(requests[3], ClearRequest(1));
    EXPECT_EQ(requests[4], CommandRequest(1, 0));
    EXPECT_EQ(requests[5], Erase(0));
    EXPECT_EQ(Bytes(requests[6].begin(), requests[6].begin() + 4), (Bytes{0x18, 0x3C, 0x00, 0x00}));
    EXPECT_EQ(requests[7], Erase(3));
    EXPECT_EQ(requests[8], FrameRequest(0, 0));
    EXPECT_EQ(view->m_config[0].commands[0].frame[2], 3);  // the last stamp stays
}

TEST_F(SerialDownload, IncompleteProjectEndsTheDialogBeforeThePortIsOpened)
{
    Start(1);
    view->m_config[1].master.pollDelay = "";
    host.ExpectMessageBox(
        "Configuration is unfinished. Please finish the configuration before downloading.Subnet2Polling delay time "
        "has not been filled");
    CDownload dialog(frame);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(dialog.m_hComm.IsOpen());
}

TEST_F(SerialDownload, UnsetDeviceNetAddressEndsTheDialogSilently)
{
    Start(1, 0);
    view->m_fieldbus.deviceNetAddress = "-1";
    CDownload dialog(frame);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(SerialDownload, APortThatCannotBeOpenedEndsTheDialog)
{
    Start(1);
    g_arrPortNames = {(dir / "ttyNone").string()};
    host.ExpectMessageBox("Port " + (dir / "ttyNone").string() + " Failed to open!");
    CDownload dialog(frame);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(dialog.m_hComm.IsOpen());
}

TEST_F(SerialDownload, FirstTransferOfTheRunOffersTheSerialConnection)
{
    Start(1);
    g_bSerialConfigured = false;
    host.ExpectDialog(151).EndWith(IDCANCEL);
    host.ExpectDialog(CDownload::IDD).EndWith(IDCANCEL);
    CDownload dialog(frame);
    EXPECT_TRUE(g_bSerialConfigured);
    dialog.DoModal();
}

TEST_F(SerialDownload, NodeWithoutAddressOrRefusedConflictSendNothing)
{
    Start(2);
    AddNode(1, "-1", 0);
    AddNode(2, "", 0);  // subnet 3 is no subnet of the KT-713
    RunDialog([&](Dialog& d) {
        host.ExpectMessageBox("Node address can not be invalid!");
        d.Click(CDownload::IDC_DOWNLOAD);
        view->m_config[1].nodes[0].address = "4";
        g_bConflict = true;
        host.ExpectMessageBox("There is a conflict of memory mapping! Do you want to download the configuration?")
            .Answer(platform::ui::IDNO);
        d.Click(CDownload::IDC_DOWNLOAD);
    });
    EXPECT_TRUE(gateway.Requests().empty());
}

// A gateway of another family closes the port; the next press opens it again.
TEST_F(SerialDownload, TypeMismatchClosesThePortAndTheNextPressReopensIt)
{
    Start(1);
    gateway.AnswerOnce(kCmdReadInfo, SimulatedGateway::Now(GatewayInfo(1)));
    gateway.Answer(kCmdReadInfo, SimulatedGateway::Now(GatewayInfo(3)));
    gateway.AcknowledgeWrites();
    RunDialog([&](Dialog& d) {
        host.ExpectMessageBox("The type of gateway does not match the type that you select.");
        d.Click(CDownload::IDC_DOWNLOAD);
        EXPECT_FALSE(serial_test::HoldsDescriptorOf(pty.Path()));
        EXPECT_EQ(Text(d, CDownload::kIdStatusLine1), "Downloading ");
        EXPECT_EQ(Text(d, CDownload::kIdStatusLine2), "Please wait...");
        d.Click(CDownload::IDC_DOWNLOAD);
        EXPECT_EQ(Text(d, CDownload::kIdStatusLine2), "Download finished!");
        EXPECT_TRUE(serial_test::HoldsDescriptorOf(pty.Path()));
    });
    EXPECT_EQ(gateway.Requests().size(), 10u);  // 01; 01, then 03 and 14 of each subnet
}

TEST_F(SerialDownload, OtherFamiliesAreToldNothingIsTransferred)
{
    Start(1, 1);
    gateway.Answer(kCmdReadInfo, SimulatedGateway::Now(GatewayInfo(2)));
    gateway.AcknowledgeWrites();
    RunDialog([&](Dialog& d) {
        host.ExpectMessageBox(
            "This tool cannot transfer the configuration of this type of gateway over the serial port. Nothing was "
            "transferred.");
        d.Click(CDownload::IDC_DOWNLOAD);
        EXPECT_EQ(Text(d, CDownload::kIdStatusLine2), "");
        EXPECT_EQ(d.FindControl(CDownload::kIdSubnetRow), nullptr);
    });
    EXPECT_EQ(gateway.Requests().size(), 1u);
}

// Each failure shows its one message and ends the press; the dialog stays usable.
struct FailureCase {
    const char* name;
    std::function<void(SimulatedGateway&)> gateway;
    std::string message;
    std::size_t requests;  // sent before the press ended
};

const FailureCase kFailures[] = {
    {"GatewayTypeTimeout", [](SimulatedGateway& g) { g.Ignore(kCmdReadInfo); },
     "Reading the type of gateway timeout, please check the serial port settings or wire.", 1},
    {"GatewayTypeGarbage",  // longer than every reply: refused, nothing written past the buffer
     [](SimulatedGateway& g) { g.Answer(kCmdReadInfo, SimulatedGateway::Now(Bytes(300, 0x01))); },
     "Error in Downloading. Please check the serial port, wire or whether the device is power on and in the "
     "configuration mode.",
     1},
    {"GatewayTypeNegative",
     [](SimulatedGateway& g) { g.Answer(kCmdReadInfo, SimulatedGateway::Now(MakeNegativeReply(kCmdReadInfo, 1, 2))); },
     "Error in Downloading. Please check the serial port, wire or whether the device is power on and in the "
     "configuration mode.",
     1},
    {"ParamsTimeout", [](SimulatedGateway& g) { g.Ignore(kCmdWriteSubnetParams); }, "Error in setting the Modbus parameter",
     2},
    {"ParamsRefused",
     [](SimulatedGateway& g) {
         g.AnswerOnce(kCmdWriteSubnetParams,
                      SimulatedGateway::Now(MakeNegativeReply(kCmdWriteSubnetParams, 0, 0)));
     },
     "Subnet1The Modbus parameter configuration Download failed", 2},
    {"ClearTimeout", [](SimulatedGateway& g) { g.Ignore(kCmdClearCommands); },
     "Read type gateway timeout, please check the serial port settings etc.", 4},
    {"ClearRefused",
     [](SimulatedGateway& g) { g.Answer(kCmdClearCommands, SimulatedGateway::Now(Bytes{0x14, 0x00, 0x15})); },
     "Clear the subnet2Command error", 4},
    {"CommandTimeout", [](SimulatedGateway& g) { g.Ignore(kCmdWriteCommand); }, "Error in Adding the Modbus command",
     5},
    {"ThirdCommandOfSubnet2Refused",
     [](SimulatedGateway& g) {
         for (int i = 0; i < 2; ++i)
             g.AnswerOnce(kCmdWriteCommand, SimulatedGateway::Now(MakeAcknowledgement(kCmdWriteCommand)));
         g.AnswerOnce(kCmdWriteCommand, SimulatedGateway::Split(MakeNegativeReply(kCmdWriteCommand, 0, 0), {2}, 20ms));
     },
     "Subnet2ModbusParameter configuration2Download error", 7},
    {"EraseRefused",
     [](SimulatedGateway& g) { g.Answer(kCmdEraseUserFrames, SimulatedGateway::Now(Bytes{0x17, 0x00, 0x18})); },
     "Subnet 1 erase command failed!", 8},
    {"FrameNotAnswered", [](SimulatedGateway& g) { g.Ignore(kCmdWriteUserFrame); },
     "Subnet 1 download command failed!", 9},
};

class SerialDownloadFailure : public SerialDownload, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SerialDownloadFailure, ShowsItsMessageAndEndsThePress)
{
    const FailureCase& c = GetParam();
    Start(2);
    MakeGeneral(0, view->m_strPollMode, 1);
    AddNode(1, "2", 3);
    gateway.Answer(kCmdReadInfo, SimulatedGateway::Now(GatewayInfo(3)));
    gateway.AcknowledgeWrites();
    c.gateway(gateway);
    RunDialog([&](Dialog& d) {
        host.ExpectMessageBox(c.message).Buttons(platform::ui::MB_OK);
        d.Click(CDownload::IDC_DOWNLOAD);
        EXPECT_EQ(Text(d, CDownload::kIdStatusLine2), "Please wait...");  // the display as it was
        EXPECT_TRUE(d.GetButton(CDownload::IDC_DOWNLOAD).IsEnabled());
    });
    EXPECT_EQ(gateway.Requests().size(), c.requests);
}

INSTANTIATE_TEST_SUITE_P(Messages, SerialDownloadFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

}  // namespace
