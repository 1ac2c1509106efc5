// The Ethernet download and upload dialogs against a simulated gateway on loopback:
// a confirmed download and the restart offer, an upload into the project, every
// failure message, and answers that are short, of another command, of the wrong
// length or too long. A refused answer changes nothing of the project.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "editor/velmora_view.h"
#include "gateway/ethernet_download_dialog.h"
#include "gateway/ethernet_target.h"
#include "gateway/ethernet_upload_dialog.h"
#include "gateway/logic/ethernet_image.h"
#include "gateway/logic/ethernet_packet.h"
#include "platform/sys/settings.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/grid_ctrl.h"
#include "project/runtime_state.h"
#include "res/string_table.h"
#include "tests/support/scripted_host.h"
#include "tests/support/simulated_ethernet_gateway.h"
#include "tests/support/temp_settings.h"

namespace {

namespace ui = platform::ui;
using editor::CVelmoraView;
using testsupport::SimulatedEthernetGateway;
using Bytes = SimulatedEthernetGateway::Bytes;

constexpr unsigned kDownloadDialog = 189, kUploadDialog = 190;
constexpr int kDownloadStatus = 1047, kUploadStatus = 1048, kUploadButton = 1031;
const char kConnectFailed[] = "Connection failed, please check if the IP address and port number is correct!";
const char kDownloadFailed[] =
    "Download configuration failed, please check if the IP address and port number is correct!";
const char kReadFailedAddress[] =
    "Read configuration failed, please check if the IP address and port number is correct!";
const char kRestartQuestion[] =
    "The download Configuration parameter   take effect when you restart the gateway! Do you want to restart the "
    "gateway remotely?";

Bytes Answer(uint32_t command, std::size_t size)
{
    Bytes bytes(size, 0);
    if (size >= 4)
        WriteBigEndian32(bytes.data(), command);
    return bytes;
}

class EthernetTransferTest : public ::testing::Test {
protected:
    EthernetTransferTest()
    {
        ResetRuntimeState();
        ui::FocusManager::Reset();
        res::SetLanguage(res::Language::English);
        platform::Settings& settings = platform::Settings::Instance();
        gateway.PointSettingsHere(settings);
        settings.SetInt("Ethernet", "TransferTimeoutMs", 200);
        settings.SetInt("Ethernet", "ConnectWaitMs", 2000);

        frame.LoadFrame(182);
        view = std::make_unique<CVelmoraView>();
        view->Create(frame);
        g_nDeviceModel = 1;
        view->OnInitialUpdate();
        // A project of the EtherNet/IP gateway with nodes and commands on port 1.
        g_nFieldbusType = 4;
        view->m_fieldbus.ipAddress = "192.168.0.77";
        CONFIG& port1 = view->m_config[0];
        port1.nNodes = 2;
        port1.nodes[0] = {"5", "Node-5"};
        port1.nodes[1] = {"7", "Node-7"};
        port1.nCommands = 2;
        port1.commands[0].slaveAddress = "5";
        port1.commands[0].functionCode = "3";
        port1.commands[0].mapAddress = "4000";
        port1.commands[1].slaveAddress = "7";
        port1.commands[1].functionCode = "16";
        view->FillTree();
        g_bModified = false;
        g_strTargetIP = "127.0.0.1";
    }
    ~EthernetTransferTest() override
    {
        host.VerifyAllUsed();
        view.reset();
        ui::FocusManager::Reset();
        ResetRuntimeState();
    }

    template <class D>
    int Run(unsigned id, const std::function<void(ui::Dialog&)>& drive)
    {
        host.ExpectDialog(id).Then(drive);
        D dialog;
        dialog.SetProjectView(view.get());
        return dialog.DoModal();
    }
    int RunDownload(const std::function<void(ui::Dialog&)>& drive) { return Run<CEthernetDownload>(kDownloadDialog, drive); }
    int RunUpload(const std::function<void(ui::Dialog&)>& drive) { return Run<CEthernetUpload>(kUploadDialog, drive); }

    // The image this project makes.
    Bytes ProjectImage() const
    {
        Bytes image(kEthernetImageSize, 0);
        BuildEthernetImage(image, view->m_fieldbus, view->m_config, *view);
        return image;
    }
    std::vector<std::string> Roots() const
    {
        std::vector<std::string> texts;
        for (ui::HTREEITEM item : view->m_tree->Children(ui::TVI_ROOT))
            texts.push_back(view->m_tree->GetItemText(item));
        return texts;
    }

    testsupport::TempSettings tempSettings{"velmora-ethernet-transfer"};
    SimulatedEthernetGateway gateway;
    testsupport::ScriptedHost host;
    ui::FrameWindow frame;
    std::unique_ptr<CVelmoraView> view;
};

// --- Download ---------------------------------------------------------------------

TEST_F(EthernetTransferTest, AConfirmedDownloadKeepsItsConnectionForTheRestart)
{
    gateway.AnswerPacket(6, SimulatedEthernetGateway::Now(Answer(6, 16)));
    const int result = RunDownload([&](ui::Dialog& d) {
        auto& dialog = dynamic_cast<CEthernetDownload&>(d);
        EXPECT_EQ(d.Caption(), "Download Configuration");
        EXPECT_EQ(d.GetItemText(kDownloadStatus), "Click to download the configuration");
        EXPECT_FALSE(dialog.m_bDownloaded);
        EXPECT_TRUE(d.PressEnter());  // Enter is the Download button
        EXPECT_EQ(d.GetItemText(kDownloadStatus), "Download configuration completed!");
        EXPECT_TRUE(dialog.m_bDownloaded);
        EXPECT_TRUE(dialog.IsConnected());
        host.ExpectMessageBox(kRestartQuestion).Buttons(ui::MB_OKCANCEL).Answer(ui::IDOK);
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    ASSERT_TRUE(gateway.WaitForPackets(2));
    ASSERT_TRUE(gateway.WaitForClosedConnections(1));
    const auto packets = gateway.Packets();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0], ProjectImage());
    EXPECT_EQ(packets[1], (Bytes{0, 0, 0, 0x0A, 0, 0, 0, 8, 'H', 'a', 'l', 'v', 'o', 'r', 'n', 'e'}));
    ASSERT_EQ(gateway.Connections().size(), 1u);  // the restart went on the download's connection
    EXPECT_EQ(gateway.Connections()[0].received.size(), kEthernetImageSize + kRestartPacketSize);
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{kRestartQuestion}));
}

TEST_F(EthernetTransferTest, CancelInTheRestartQuestionClosesWithoutSending)
{
    gateway.AnswerPacket(6, SimulatedEthernetGateway::Now(Answer(6, 16)));
    RunDownload([&](ui::Dialog& d) {
        EXPECT_TRUE(d.Click(ui::IDOK));
        host.ExpectMessageBox(kRestartQuestion).Answer(ui::IDCANCEL);
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    ASSERT_TRUE(gateway.WaitForClosedConnections(1));
    ASSERT_EQ(gateway.Connections().size(), 1u);
    EXPECT_EQ(gateway.Connections()[0].received, ProjectImage());
}

TEST_F(EthernetTransferTest, ANodeWithoutAddressOnPort1StopsTheDownload)
{
    view->m_config[0].nodes[1].address = "-1";
    view->m_config[1].nNodes = 1;
    view->m_config[1].nodes[0].address = "";  // port 2 is not looked at
    RunDownload([&](ui::Dialog& d) {
        host.ExpectMessageBox("Node address can not be invalid!");
        EXPECT_TRUE(d.Click(ui::IDOK));
        EXPECT_EQ(d.GetItemText(kDownloadStatus), "Click to download the configuration");
        EXPECT_TRUE(d.Click(ui::IDCANCEL));  // no download: no restart question
    });
    view->m_config[0].nodes[1].address = "";
    RunDownload([&](ui::Dialog& d) {
        host.ExpectMessageBox("Node address can not be invalid!");
        EXPECT_TRUE(d.Click(ui::IDOK));
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_TRUE(gateway.Connections().empty());
}

struct AnswerCase {
    const char* name;
    SimulatedEthernetGateway::Reply reply;
    const char* message;
};

class EthernetDownloadAnswerTest : public EthernetTransferTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(EthernetDownloadAnswerTest, AWrongOrMissingAnswerIsReportedAndOffersNoRestart)
{
    const AnswerCase& c = GetParam();
    gateway.AnswerPacket(6, c.reply);
    RunDownload([&](ui::Dialog& d) {
        host.ExpectMessageBox(c.message);
        EXPECT_TRUE(d.Click(ui::IDOK));
        EXPECT_FALSE(dynamic_cast<CEthernetDownload&>(d).m_bDownloaded);
        EXPECT_FALSE(dynamic_cast<CEthernetDownload&>(d).IsConnected());
        EXPECT_EQ(d.GetItemText(kDownloadStatus), "Click to download the configuration");
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    if (!c.reply.closeAfter) {
        EXPECT_TRUE(gateway.WaitForClosedConnections(1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, EthernetDownloadAnswerTest,
    ::testing::Values(AnswerCase{"OtherCommand", SimulatedEthernetGateway::Now(Answer(5, 16)), "Write failure!"},
                      AnswerCase{"ClosedWithoutAnswer", SimulatedEthernetGateway::CloseWithoutReply(), "Write failure!"},
                      AnswerCase{"ShortThenClosed", SimulatedEthernetGateway::Now({0, 0}, true), "Write failure!"},
                      AnswerCase{"NoAnswer", {}, kDownloadFailed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EthernetTransferTest, ALongAnswerIsTakenByItsCommandWord)
{
    Bytes longAnswer = Answer(6, 300);
    longAnswer[100] = 0xFF;
    gateway.AnswerPacket(6, SimulatedEthernetGateway::Split(longAnswer, 2, std::chrono::milliseconds(20)));
    RunDownload([&](ui::Dialog& d) {
        EXPECT_TRUE(d.Click(ui::IDOK));
        EXPECT_EQ(d.GetItemText(kDownloadStatus), "Download configuration completed!");
        host.ExpectMessageBox(kRestartQuestion).Answer(ui::IDCANCEL);
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
}

TEST_F(EthernetTransferTest, ALaterFailedAttemptStillOffersTheRestartOnANewConnection)
{
    gateway.AnswerPacket(6, SimulatedEthernetGateway::Now(Answer(6, 16)));
    RunDownload([&](ui::Dialog& d) {
        EXPECT_TRUE(d.Click(ui::IDOK));
        EXPECT_TRUE(dynamic_cast<CEthernetDownload&>(d).m_bDownloaded);
        ASSERT_TRUE(gateway.WaitForPackets(1));
        gateway.AnswerPacket(6, SimulatedEthernetGateway::Now(Answer(7, 16)));
        host.ExpectMessageBox("Write failure!");
        EXPECT_TRUE(d.Click(ui::IDOK));
        EXPECT_EQ(d.GetItemText(kDownloadStatus), "Download configuration completed!");
        host.ExpectMessageBox(kRestartQuestion).Answer(ui::IDOK);
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    ASSERT_TRUE(gateway.WaitForPackets(3));
    ASSERT_TRUE(gateway.WaitForClosedConnections(3));
    const auto connections = gateway.Connections();
    ASSERT_EQ(connections.size(), 3u);
    EXPECT_EQ(connections[0].received, ProjectImage());  // closed when the next attempt began
    EXPECT_EQ(connections[1].received, ProjectImage());
    const auto restart = MakeRestartPacket();
    EXPECT_EQ(connections[2].received, Bytes(restart.begin(), restart.end()));
}

// --- Connecting (both dialogs) ---------------------------------------------------

struct TargetCase {
    const char* name;
    const char* target;
    bool closedPort;
};

class EthernetConnectTest : public EthernetTransferTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(EthernetConnectTest, AGatewayThatCannotBeReachedGivesTheConnectionMessage)
{
    const TargetCase& c = GetParam();
    g_strTargetIP = c.target;
    if (c.closedPort) {
        platform::net::TcpListener closed;
        ASSERT_TRUE(closed.Listen(platform::net::Endpoint::Loopback(0)).Ok());
        platform::Settings::Instance().SetInt("Ethernet", "ConfigPort", closed.LocalEndpoint().port);
    }
    RunDownload([&](ui::Dialog& d) {
        host.ExpectMessageBox(kConnectFailed);
        EXPECT_TRUE(d.Click(ui::IDOK));
        EXPECT_FALSE(dynamic_cast<CEthernetDownload&>(d).IsConnected());
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    RunUpload([&](ui::Dialog& d) {
        host.ExpectMessageBox(kConnectFailed);
        EXPECT_TRUE(d.Click(kUploadButton));
        EXPECT_EQ(d.GetItemText(kUploadStatus), "Click to upload the configuration");
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_TRUE(gateway.Connections().empty());
    EXPECT_EQ(g_nFieldbusType, 4);
}

INSTANTIATE_TEST_SUITE_P(Targets, EthernetConnectTest,
                         ::testing::Values(TargetCase{"Empty", "", false}, TargetCase{"NoAddress", "300.1.2.3", false},
                                           TargetCase{"Words", "127.0.0.1 -x", false},
                                           TargetCase{"NobodyListens", "127.0.0.1", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Upload -----------------------------------------------------------------------

class EthernetUploadTest : public EthernetTransferTest {
protected:
    // The image of another project: port 1 with three commands of slaves 9, 4, 9.
    Bytes GatewayImage(std::size_t size = kEthernetImageSize) const
    {
        FIELDBUS fieldbus = view->m_fieldbus;
        SubnetConfigs configs = view->m_config;
        fieldbus.ipAddress = "10.1.2.3";
        configs[0].nCommands = 3;
        const char* slaves[] = {"9", "4", "9"};
        for (int k = 0; k < 3; ++k) {
            configs[0].commands[k].slaveAddress = slaves[k];
            configs[0].commands[k].functionCode = "4";
            configs[0].commands[k].mapAddress = "a0";
        }
        configs[1].nCommands = 0;
        Bytes image(kEthernetImageSize, 0);
        BuildEthernetImage(image, fieldbus, configs, *view);
        image[3] = static_cast<uint8_t>(kPacketReadConfig);
        image.resize(size, 0x5A);
        return image;
    }
    void ExpectProjectUntouched() const
    {
        EXPECT_EQ(view->m_fieldbus.ipAddress, "192.168.0.77");
        EXPECT_EQ(view->m_config[0].nCommands, 2);
        EXPECT_EQ(view->m_config[0].commands[0].slaveAddress, "5");
        EXPECT_FALSE(g_bModified);
    }
};

TEST_F(EthernetUploadTest, TheGatewaysImageReplacesTheProject)
{
    gateway.AnswerPacket(5, SimulatedEthernetGateway::Now(GatewayImage()));
    g_nFieldbusType = 2;  // the upload makes it an EtherNet/IP project
    const int result = RunUpload([&](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "Upload Configuration");
        EXPECT_EQ(d.GetItemText(kUploadStatus), "Click to upload the configuration");
        EXPECT_TRUE(d.PressEnter());  // Enter is the Upload button
        EXPECT_EQ(d.GetItemText(kUploadStatus), "Upload configuration completed successfully!");
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_EQ(g_nFieldbusType, 4);
    EXPECT_EQ(view->m_fieldbus.ipAddress, "10.1.2.3");
    const CONFIG& port1 = view->m_config[0];
    EXPECT_EQ(port1.nCommands, 3);
    EXPECT_EQ(port1.nNodes, 2);
    EXPECT_EQ(port1.nodes[0].address, "9");
    EXPECT_EQ(port1.nodes[1].address, "4");
    EXPECT_EQ(port1.commands[2].nodeIndex, 1);
    EXPECT_EQ(port1.commands[0].mapAddress, "a0");
    EXPECT_EQ(view->m_config[1].nCommands, 0);
    EXPECT_FALSE(g_bModified);
    EXPECT_EQ(Roots(), (std::vector<std::string>{"Ethernet", "Subnet_1", "Subnet_2"}));
    ASSERT_TRUE(gateway.WaitForClosedConnections(1));
    ASSERT_EQ(gateway.Packets().size(), 1u);
    EXPECT_EQ(gateway.Packets()[0], (Bytes{0, 0, 0, 5, 0, 0, 0, 0}));
}

// The upload replaces the project whose page the grid shows: afterwards the grid
// shows no page and no editing command is enabled until an item is selected, and the
// protocol question compares with the uploaded protocols.
TEST_F(EthernetUploadTest, APageShownBeforeTheUploadIsGoneAfterIt)
{
    for (std::size_t upload = 1; upload <= 2; ++upload) {
        // The Ethernet item's page, then the first subnet's (the tree's items are new).
        const ui::HTREEITEM shown = upload == 1 ? view->m_hFieldbusItem : view->m_hSubnetItem[0];
        // A node copied from the project before: nothing of it is pasted afterwards.
        ASSERT_TRUE(view->m_tree->PersonClick(view->m_tree->GetChildItem(view->m_hSubnetItem[0])));
        view->OnCopyNode();
        ASSERT_TRUE(view->m_bCopyValid);
        ASSERT_TRUE(view->m_tree->PersonClick(shown));
        ASSERT_NE(view->m_grid->GetTextMatrix(1, 1), "");
        g_strPrevProtocol[0] = view->m_strModbusSlave;  // left by a choice before
        gateway.AnswerPacket(5, SimulatedEthernetGateway::Now(GatewayImage()));
        RunUpload([&](ui::Dialog& d) {
            EXPECT_TRUE(d.Click(kUploadButton));
            EXPECT_TRUE(d.Click(ui::IDCANCEL));
        });
        EXPECT_EQ(view->m_fieldbus.ipAddress, "10.1.2.3");
        EXPECT_EQ(view->m_tree->GetSelectedItem(), ui::TVI_NULL);
        for (long row = 0; row < view->m_grid->GetRows(); ++row)
            for (long col : {0L, 1L})
                EXPECT_EQ(view->m_grid->GetTextMatrix(row, col), "") << row << "," << col;
        for (unsigned id : {32771u, 32772u, 32773u, 32774u})
            EXPECT_FALSE(frame.QueryCommand(id).enabled) << id;
        EXPECT_FALSE(view->m_bCopyValid);
        EXPECT_EQ(g_strPrevProtocol[0], view->m_config[0].protocol);
        EXPECT_FALSE(g_bModified);
        ASSERT_TRUE(gateway.WaitForClosedConnections(upload));
    }
    // The Ethernet item then shows the uploaded settings.
    ASSERT_TRUE(view->m_tree->PersonClick(view->m_hFieldbusItem));
    EXPECT_EQ(view->m_grid->GetTextMatrix(2, 1), "10.1.2.3");
}

TEST_F(EthernetUploadTest, AnImageInPiecesOrWithBytesAfterItIsTakenWhole)
{
    gateway.AnswerPacket(5, SimulatedEthernetGateway::Split(GatewayImage(), 8, std::chrono::milliseconds(30)));
    RunUpload([&](ui::Dialog& d) {
        EXPECT_TRUE(d.Click(kUploadButton));
        EXPECT_EQ(d.GetItemText(kUploadStatus), "Upload configuration completed successfully!");
        EXPECT_EQ(view->m_fieldbus.ipAddress, "10.1.2.3");

        // Every attempt has its own connection.
        view->m_fieldbus.ipAddress = "192.168.0.77";
        gateway.AnswerPacket(5, SimulatedEthernetGateway::Now(GatewayImage(3000)));
        EXPECT_TRUE(d.Click(kUploadButton));
        EXPECT_EQ(view->m_fieldbus.ipAddress, "10.1.2.3");
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_TRUE(gateway.WaitForClosedConnections(2));
    EXPECT_EQ(gateway.Connections().size(), 2u);
}

struct UploadAnswerCase {
    const char* name;
    std::function<SimulatedEthernetGateway::Reply(const Bytes& image)> reply;
    const char* message;
};

class EthernetUploadAnswerTest : public EthernetUploadTest, public ::testing::WithParamInterface<UploadAnswerCase> {};

TEST_P(EthernetUploadAnswerTest, ARefusedAnswerChangesNothing)
{
    const UploadAnswerCase& c = GetParam();
    const SimulatedEthernetGateway::Reply reply = c.reply(GatewayImage());
    gateway.AnswerPacket(5, reply);
    RunUpload([&](ui::Dialog& d) {
        host.ExpectMessageBox(c.message);
        EXPECT_TRUE(d.Click(kUploadButton));
        EXPECT_FALSE(dynamic_cast<CEthernetUpload&>(d).IsConnected());
        EXPECT_EQ(d.GetItemText(kUploadStatus), "Click to upload the configuration");
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    ExpectProjectUntouched();
    EXPECT_EQ(g_nFieldbusType, 4);
    EXPECT_EQ(Roots(), (std::vector<std::string>{"Ethernet", "Subnet_1", "Subnet_2"}));
    if (!reply.closeAfter) {
        EXPECT_TRUE(gateway.WaitForClosedConnections(1));
    }
}

SimulatedEthernetGateway::Reply Closed(Bytes bytes) { return SimulatedEthernetGateway::Now(std::move(bytes), true); }

INSTANTIATE_TEST_SUITE_P(
    Answers, EthernetUploadAnswerTest,
    ::testing::Values(
        UploadAnswerCase{"OtherCommand", [](const Bytes&) { return SimulatedEthernetGateway::Now(Answer(6, 1272)); },
                         "Read configuration failed"},
        UploadAnswerCase{"HeadOnly", [](const Bytes& image) { return Closed(Bytes(image.begin(), image.begin() + 8)); },
                         "Read configuration failed"},
        UploadAnswerCase{"ShortImage",
                         [](const Bytes& image) { return Closed(Bytes(image.begin(), image.begin() + 600)); },
                         "Read configuration failed"},
        UploadAnswerCase{"OneByteShort",
                         [](const Bytes& image) { return Closed(Bytes(image.begin(), image.end() - 1)); },
                         "Read configuration failed"},
        UploadAnswerCase{"ThreeBytes", [](const Bytes&) { return Closed({0, 0, 0}); }, "Read configuration failed"},
        UploadAnswerCase{"ClosedWithoutAnswer", [](const Bytes&) { return SimulatedEthernetGateway::CloseWithoutReply(); },
                         "Read configuration failed"},
        UploadAnswerCase{"TooManyCommands",
                         [](const Bytes& image) {
                             Bytes bad = image;
                             WriteBigEndian32(&bad[kEthernetPortBlockOffset[0] + 32], 49);
                             return SimulatedEthernetGateway::Now(bad);
                         },
                         "Read configuration failed"},
        UploadAnswerCase{"NoAnswer", [](const Bytes&) { return SimulatedEthernetGateway::Reply{}; }, kReadFailedAddress}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EthernetTransferTest, TheChineseDialogsHaveTheSameControls)
{
    for (unsigned id : {kDownloadDialog, kUploadDialog}) {
        const auto* english = res::FindDialogTemplate(id, res::Language::English);
        const auto* chinese = res::FindDialogTemplate(id, res::Language::Chinese);
        ASSERT_NE(english, nullptr);
        ASSERT_NE(chinese, nullptr);
        ASSERT_EQ(chinese->controls.size(), english->controls.size());
        for (std::size_t i = 0; i < english->controls.size(); ++i)
            EXPECT_EQ(chinese->controls[i].id, english->controls[i].id) << id;
    }
    res::SetLanguage(res::Language::Chinese);
    RunUpload([&](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "上传配置");
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
}

}  // namespace
