// A project saved under one interface language and opened under the other is the
// same project: the same tree and pages, completeness, occupancy and export as the
// project made under the running language, and a serial or TCP download byte for
// byte the one made under the language it was saved in. An unchanged save gives the
// file back, an edit changes only its own field, and a file whose Chinese texts are
// narrow in CP936 opens whole under English and keeps every text through a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "analysis/logic/occupancy_maps.h"
#include "analysis/logic/workbook_contents.h"
#include "app/velmora_doc.h"
#include "editor/logic/config_check.h"
#include "gateway/ethernet_download_dialog.h"
#include "gateway/ethernet_target.h"
#include "gateway/serial_download_dialog.h"
#include "platform/ui/grid_ctrl.h"
#include "platform/ui/tree_ctrl.h"
#include "tests/io/serial_transfer_fixture.h"
#include "tests/support/narrow_project_file.h"
#include "tests/support/simulated_ethernet_gateway.h"

namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
using res::Language;
using serial_test::Bytes;
using testsupport::SimulatedEthernetGateway;
using testsupport::SimulatedGateway;

constexpr unsigned kDownloadFinished = 227;     // "Download finished!"
constexpr unsigned kEthernetDownloadDialog = 189;
constexpr unsigned kRestartQuestion = 374;      // restart the gateway remotely?

Language Other(Language language) { return language == Language::English ? Language::Chinese : Language::English; }

Bytes ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What the program makes of the live project.
struct Observed {
    std::vector<std::string> treeAndPages;  // every item, then its page: labels, values, colours
    bool complete = false;
    WorkbookPlan workbook;
    std::unique_ptr<InMap> in = std::make_unique<InMap>();
    std::unique_ptr<OutMap> out = std::make_unique<OutMap>();
    std::vector<Bytes> download;  // serial requests, or the TCP packets; none for families 0, 1, 3
};

struct ProjectCase {
    const char* name;
    int family;
    Language saved;
    bool generalMode = false;  // the single subnet of an RB-275 in general mode
};
void PrintTo(const ProjectCase& c, std::ostream* os) { *os << c.name; }

class CrossLanguageProject : public serial_test::SerialTransferTest,
                             public ::testing::WithParamInterface<ProjectCase> {
protected:
    CrossLanguageProject()
    {
        ethernet.PointSettingsHere(platform::Settings::Instance());
        platform::Settings::Instance().SetInt("Ethernet", "TransferTimeoutMs", 500);
        gateway.Answer(kCmdReadInfo, SimulatedGateway::Now(GatewayInfo(static_cast<std::uint8_t>(Family() + 1))));
        gateway.AcknowledgeWrites();
        Bytes written(16, 0);  // the gateway's answer to a write of the image
        written[3] = 6;
        ethernet.AnswerPacket(6, SimulatedEthernetGateway::Now(written));
    }

    int Family() const { return GetParam().family; }
    Language Saved() const { return GetParam().saved; }
    CVelmoraDoc& Doc() const { return *docTemplate.Document(); }
    fs::path File(const std::string& name) const { return dir / name; }

    // The program started anew under `language` (its vocabulary is loaded then), with
    // a new project of model KT-712.
    void Session(Language language)
    {
        docTemplate.CloseAll();
        ResetRuntimeState();
        ui::FocusManager::Reset();
        res::SetLanguage(language);
        Start(1, Family());
        g_strTargetIP = "127.0.0.1";
    }

    // Names are the user's texts, the same under every language.
    static void AddNode(CONFIG& c, const std::string& address)
    {
        c.nodes[static_cast<std::size_t>(c.nNodes++)] = {address, "P-" + address};
    }
    // A Modbus command of the last node.
    INSTRUCTION& AddCommand(CONFIG& c, const std::string& code, const std::string& mapAddress)
    {
        INSTRUCTION& cmd = c.commands[static_cast<std::size_t>(c.nCommands++)];
        cmd.nodeIndex = c.nNodes;
        cmd.slaveAddress = c.nodes[static_cast<std::size_t>(c.nNodes - 1)].address;
        cmd.functionCode = code;
        cmd.startAddress = std::to_string(10 * c.nCommands);
        cmd.count = "2";
        cmd.mapAddress = mapAddress;
        cmd.mapBit = "0";
        cmd.byteCount = "4";
        cmd.swap = view->m_strNonExchange;
        cmd.scanType = view->m_strFastScan;
        return cmd;
    }
    // Subnet s in general mode with `frames` user-defined commands of one node.
    void MakeGeneralNamed(int s, const CString& commMode, int frames)
    {
        MakeGeneral(s, commMode, frames);
        view->m_config[static_cast<std::size_t>(s)].nodes[0].name = "P-1";
    }

    // The same project whatever the language: every worded choice from the view's
    // vocabulary, most of them other than a new project's.
    void FillRichProject()
    {
        editor::CVelmoraView& v = *view;
        CONFIG& s0 = v.m_config[0];
        if (GetParam().generalMode) {
            GENERALPARAM& g = s0.general;
            s0.protocol = v.m_strUserConfig;
            g.controlMode = v.m_strFrameByLength;
            g.autoTransmit = v.m_strTurnOn;
            g.useCrc = v.m_strTurnOn;
            g.profibusValidLength = v.m_strTurnOn;
            g.parity = v.m_strParityEven;
            v.FillTree();
            g_bModified = false;
            return;
        }
        s0.protocol = v.m_strModbusMaster;
        s0.master.baud = "38400";
        s0.master.parity = v.m_strParityOdd;
        s0.master.outputMode = v.m_strPulseOutput;
        s0.master.pulseTime = "50";
        AddNode(s0, "3");
        AddCommand(s0, "3", "10").swap = v.m_strTwoByteExchange;
        AddCommand(s0, "16", "4010").scanType = v.m_strSlowScan;
        AddNode(s0, "4");
        AddCommand(s0, "1", "30").swap = v.m_strFourByteExchange;
        AddCommand(s0, "5", "4030").scanType = v.m_strSlowScan;
        AddNode(s0, "9");
        AddCommand(s0, "4", "50");
        switch (Family()) {
        case 0: v.m_fieldbus.deviceNetBaud = v.m_strAutoInterception; break;
        case 2: {
            CONFIG& s1 = v.m_config[1];
            s1.protocol = v.m_strDefineProtocol;
            s1.define.parity = v.m_strParitySpace;
            CONFIG& s2 = v.m_config[2];
            MakeGeneralNamed(2, v.m_strPollMode, 2);
            s2.general.parity = v.m_strParityMark;
            s2.general.checkMode = v.m_strCrcCheck;
            s2.general.outputMode = v.m_strCycle;
            CONFIG& s3 = v.m_config[3];
            MakeGeneralNamed(3, v.m_strReceivingOnlyMode, 1);
            s3.general.checkMode = v.m_strSumCheck;
            s3.slave.parity = v.m_strParityEven;
            break;
        }
        case 3:
            for (int k = 0; k < s0.nCommands; ++k)  // the data filter stands in the swap field
                s0.commands[static_cast<std::size_t>(k)].swap = k % 2 ? v.m_strHighByte : v.m_strLowByte;
            break;
        case 4: {
            v.m_fieldbus.ipMode = v.m_strManualAssign;
            v.m_fieldbus.ipAddress = "10.0.0.7";
            CONFIG& s1 = v.m_config[1];
            s1.protocol = v.m_strModbusMaster;
            s1.master.parity = v.m_strParityEven;
            s1.master.outputMode = v.m_strForbidden;
            AddNode(s1, "12");
            AddCommand(s1, "6", "4100").scanType = v.m_strSlowScan;
            break;
        }
        default: break;
        }
        v.FillTree();
        g_bModified = false;
    }

    // The edit of the test: a number and a worded choice of subnet 1.
    void Edit()
    {
        view->m_config[0].master.baud = "9600";
        view->m_config[0].master.parity = view->m_strParityEven;
        g_bModified = true;
    }

    void Save(const std::string& name) { ASSERT_TRUE(Doc().DoSave(File(name).string())); }

    std::vector<std::string> TreeAndPages() const
    {
        std::vector<std::string> lines;
        ui::TreeCtrl& tree = *view->m_tree;
        ui::CMSFlexGrid& grid = *view->m_grid;
        std::function<void(ui::HTREEITEM, int)> walk = [&](ui::HTREEITEM parent, int depth) {
            for (ui::HTREEITEM item : tree.Children(parent)) {
                lines.push_back(std::string(static_cast<std::size_t>(depth), '>') + tree.GetItemText(item));
                tree.PersonClick(item);
                for (long r = 0; r < grid.GetRows(); ++r)
                    lines.push_back(grid.GetTextMatrix(r, 0) + " | " + grid.GetTextMatrix(r, 1) + " | " +
                                    std::to_string(grid.CellBackColor(r, 1)));
                walk(item, depth + 1);
            }
        };
        walk(ui::TVI_ROOT, 0);
        return lines;
    }

    std::vector<Bytes> SerialDownload()
    {
        const std::size_t before = gateway.Requests().size();
        host.ExpectDialog(CDownload::IDD).Then([&](ui::Dialog& d) {
            d.Click(CDownload::IDC_DOWNLOAD);
            EXPECT_EQ(d.GetItemText(CDownload::kIdStatusLine2), res::LoadString(kDownloadFinished));
            d.Click(ui::IDCANCEL);
        });
        CDownload dialog(frame);
        dialog.DoModal();
        const std::vector<Bytes> all = gateway.Requests();
        return std::vector<Bytes>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }

    std::vector<Bytes> EthernetDownload()
    {
        const std::size_t before = ethernet.Packets().size();
        host.ExpectDialog(kEthernetDownloadDialog).Then([&](ui::Dialog& d) {
            EXPECT_TRUE(d.Click(ui::IDOK));
            host.ExpectMessageBox(res::LoadString(kRestartQuestion)).Answer(ui::IDCANCEL);
            EXPECT_TRUE(d.Click(ui::IDCANCEL));
        });
        CEthernetDownload dialog;
        dialog.SetProjectView(view);
        dialog.DoModal();
        EXPECT_TRUE(ethernet.WaitForPackets(before + 1));
        const std::vector<Bytes> all = ethernet.Packets();
        return std::vector<Bytes>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }

    Observed Observe()
    {
        Observed o;
        o.treeAndPages = TreeAndPages();
        o.complete = CheckConfigComplete(view->m_config, view->m_fieldbus, *view, g_nFieldbusType).complete;
        o.workbook = PlanWorkbook(g_nFieldbusType, g_nDeviceModel, view->m_config, view->m_fieldbus, *view);
        BuildOccupancy(*o.in, *o.out, view->m_config, CommandFunctionList(view->m_config), *view,
                       OccupancyContext::FromRuntime());
        // Configurations travel to the Modbus-only gateways over the serial port and
        // to the EtherNet/IP gateway over TCP; the others take none.
        if (g_nFieldbusType == 2)
            o.download = SerialDownload();
        else if (g_nFieldbusType == 4)
            o.download = EthernetDownload();
        return o;
    }

    SimulatedEthernetGateway ethernet;
};

TEST_P(CrossLanguageProject, IsTheSameProjectUnderTheOtherLanguage)
{
    const Language running = Other(Saved());
    Session(Saved());
    FillRichProject();
    Save("project.chg");
    const Observed own = Observe();
    ASSERT_TRUE(own.complete);
    ASSERT_EQ(own.download.empty(), Family() != 2 && Family() != 4);
    Edit();
    Save("edited-own.chg");

    // The twin: the same project made under the running language.
    Session(running);
    FillRichProject();
    const Observed twin = Observe();

    Session(running);
    ASSERT_TRUE(docTemplate.OpenDocumentFile(File("project.chg").string()));
    Save("unchanged.chg");
    EXPECT_EQ(ReadBytes(File("unchanged.chg")), ReadBytes(File("project.chg")));
    const Observed opened = Observe();
    EXPECT_EQ(opened.treeAndPages, twin.treeAndPages);
    EXPECT_TRUE(opened.complete);
    EXPECT_EQ(opened.workbook, twin.workbook);
    EXPECT_TRUE(*opened.in == *twin.in && *opened.out == *twin.out);
    EXPECT_EQ(opened.download, own.download);
    EXPECT_EQ(opened.download, twin.download);

    // An edit changes only its own field, worded in the file's language.
    Edit();
    Save("edited.chg");
    EXPECT_EQ(ReadBytes(File("edited.chg")), ReadBytes(File("edited-own.chg")));
}

const ProjectCase kCases[] = {
    {"Kt712SavedInEnglish", 2, Language::English}, {"Kt712SavedInChinese", 2, Language::Chinese},
    {"DeviceNetSavedInEnglish", 0, Language::English}, {"Rb275SavedInChinese", 3, Language::Chinese},
    {"Rb275GeneralModeSavedInEnglish", 3, Language::English, true},
    {"EtherNetIpSavedInEnglish", 4, Language::English},
    {"EtherNetIpSavedInChinese", 4, Language::Chinese},
};
INSTANTIATE_TEST_SUITE_P(Projects, CrossLanguageProject, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A project saved under Chinese by a program that writes its texts narrow, in CP936,
// opened under English with the English interface's code page.
class NarrowChineseFile : public CrossLanguageProject {};

TEST_P(NarrowChineseFile, OpensWholeUnderEnglishAndKeepsEveryTextThroughASave)
{
    Session(Language::Chinese);
    FillRichProject();
    view->m_config[0].nodes[1].name = "泵站 2";
    view->FillTree();
    Save("wide.chg");
    const SubnetConfigs chinese = view->m_config;
    const std::vector<std::string> chineseTree = TreeAndPages();
    WriteBytes(File("narrow.chg"), testsupport::NarrowTexts(ReadBytes(File("wide.chg")), "CP936"));
    ASSERT_NE(ReadBytes(File("narrow.chg")), ReadBytes(File("wide.chg")));

    Session(Language::English);
    FillRichProject();
    const std::vector<std::string> englishTree = TreeAndPages();
    Session(Language::English);
    ASSERT_TRUE(docTemplate.OpenDocumentFile(File("narrow.chg").string()));
    EXPECT_EQ(view->m_config[0].nodes[1].name, "泵站 2");
    // Saved unchanged (before a page shows: showing a command fills in its check),
    // the file is written back byte for byte, its texts narrow as they were.
    Save("saved.chg");
    EXPECT_EQ(ReadBytes(File("saved.chg")), ReadBytes(File("narrow.chg")));
    std::vector<std::string> expected = englishTree;
    std::replace(expected.begin(), expected.end(), std::string(">P-4"), std::string(">泵站 2"));
    EXPECT_EQ(TreeAndPages(), expected);

    Session(Language::Chinese);
    ASSERT_TRUE(docTemplate.OpenDocumentFile(File("saved.chg").string()));
    for (std::size_t s = 0; s < chinese.size(); ++s) {
        EXPECT_EQ(view->m_config[s].protocol, chinese[s].protocol);
        EXPECT_EQ(view->m_config[s].master, chinese[s].master);
        EXPECT_EQ(view->m_config[s].general, chinese[s].general);
    }
    EXPECT_EQ(TreeAndPages(), chineseTree);
}

INSTANTIATE_TEST_SUITE_P(Projects, NarrowChineseFile,
                         ::testing::Values(ProjectCase{"Kt712", 2, Language::Chinese}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
