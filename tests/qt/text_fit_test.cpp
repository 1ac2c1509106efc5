// Every window of the program, drawn by Qt in English and in Chinese, with each
// control's text measured by its font against the room the control gives it: labels,
// buttons, check boxes, group titles, fields, combo entries, list and report rows,
// grid cells and headings; no list with a horizontal scroll bar, and a short list
// with all its entries in view. The program runs
// as a person starts it (Select Device, then the main window), every dialog is opened
// in turn, and the main view shows the page of every kind of tree item of every
// gateway family. No control leaves its group box or lies over a button. The transfer
// dialogs are checked again with what their transfers write into them, and the debug
// monitor with each text its buttons are given as they are pressed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/conflict_detection_dialog.h"
#include "app/about_dialog.h"
#include "app/main_frame.h"
#include "app/save_changes_dialog.h"
#include "app/velmora_app.h"
#include "editor/command_picker_dialog.h"
#include "editor/user_frame_editor_dialog.h"
#include "editor/velmora_view.h"
#include "gateway/debug_monitor_dialog.h"
#include "gateway/device_search_dialog.h"
#include "gateway/ethernet_connection_dialog.h"
#include "gateway/ethernet_download_dialog.h"
#include "gateway/ethernet_target.h"
#include "gateway/ethernet_upload_dialog.h"
#include "gateway/logic/ethernet_image.h"
#include "gateway/logic/ethernet_packet.h"
#include "gateway/logic/search_datagram.h"
#include "gateway/logic/serial_frame.h"
#include "gateway/serial_connection_dialog.h"
#include "gateway/serial_download_dialog.h"
#include "gateway/serial_upload_dialog.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/qt_host.h"
#include "platform/sys/settings.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/grid_ctrl.h"
#include "platform/ui/picture.h"
#include "platform/ui/report_list.h"
#include "platform/ui/tree_ctrl.h"
#include "project/runtime_state.h"
#include "tests/io/serial_pty.h"
#include "tests/qt/fit_check.h"
#include "tests/qt/qt_test_support.h"
#include "tests/support/simulated_ethernet_gateway.h"
#include "tests/support/simulated_gateway.h"
#include "tests/support/simulated_monitor.h"
#include "tests/support/temp_settings.h"

namespace {

namespace ui = platform::ui;

using velmora::qt::testing::FitCheck;

// The program's windows, shown one after the other as a person would open them.
class TextFitTest : public ::testing::TestWithParam<res::Language> {
protected:
    TextFitTest() : settings("velmora-text-fit")
    {
        velmora::qt::testing::EnsureApplication();
        platform::Settings& s = platform::Settings::Instance();
        s.SetString("Settings", "Language", GetParam() == res::Language::Chinese ? "zh" : "en");
        // The device search stays on this machine.
        s.SetString("Ethernet", "BroadcastAddress", "127.0.0.1");
        s.Save();
        ResetRuntimeState();
        ui::FocusManager::Reset();
        previous = ui::SetHost(&host);
        host.SetDialogShownHook([this](velmora::qt::DialogWindow& window) { Shown(window); });
        // A message box would wait for a person: it is answered and counted as a fault.
        guard.setInterval(200);
        QObject::connect(&guard, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                check.faults.push_back("unexpected message box: " + box->text().toStdString());
                box->reject();
            }
        });
        guard.start();
    }
    ~TextFitTest() override
    {
        guard.stop();
        theApp.ExitInstance();
        ui::SetHost(previous);
        ui::FocusManager::Reset();
        ResetRuntimeState();
    }

    // Checks a dialog once it is on the screen, then ends it: Select Device and the
    // device search with OK, so that the program and the monitor go on; the others
    // with Cancel.
    void Shown(velmora::qt::DialogWindow& window)
    {
        QTimer::singleShot(20, &window, [this, &window] {
            QApplication::processEvents();
            const ui::Dialog& model = window.Model();
            check.Window(&window, "dialog " + std::to_string(model.TemplateId()));
            shown.push_back(model.TemplateId());
            const bool goOn = model.TemplateId() == 161 || model.TemplateId() == 188;
            window.Model().EndDialog(goOn ? ui::IDOK : ui::IDCANCEL);
        });
    }

    editor::CVelmoraView& View() const
    {
        return *dynamic_cast<editor::CVelmoraView*>(theApp.GetMainWnd()->GetActiveView());
    }

    // Gives subnet `s` a node with commands of the given codes.
    void Populate(int s, std::initializer_list<const char*> codes)
    {
        CONFIG& c = View().m_config[s];
        c.nNodes = 1;
        c.nodes[0] = {"1", "Node -1"};
        c.nCommands = 0;
        for (const char* code : codes) {
            INSTRUCTION& cmd = c.commands[c.nCommands++];
            cmd.nodeIndex = 1;
            cmd.functionCode = code;
            cmd.mapAddress = "4000";
        }
    }

    // Shows every tree item's page, then the help text of every row of it.
    void EveryPage(velmora::qt::FrameWidget& frame, const std::string& family)
    {
        editor::CVelmoraView& view = View();
        ui::TreeCtrl& tree = *view.m_tree;
        std::vector<ui::HTREEITEM> items(tree.Children(ui::TVI_ROOT).begin(), tree.Children(ui::TVI_ROOT).end());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto& children = tree.Children(items[i]);
            items.insert(items.end(), children.begin(), children.end());
        }
        for (ui::HTREEITEM item : items) {
            tree.PersonClick(item);
            QApplication::processEvents();
            const std::string page = family + " page \"" + tree.GetItemText(item) + "\"";
            check.Window(&frame, page);
            for (long row = 0; row < view.m_grid->GetRows(); ++row) {
                if (view.m_grid->GetTextMatrix(row, 0).empty())
                    continue;
                view.m_grid->PersonClick(row, 0);
                QApplication::processEvents();
                check.Window(&frame, page + " row " + std::to_string(row));
            }
        }
    }

    testsupport::TempSettings settings;
    velmora::qt::QtHost host;
    ui::Host* previous = nullptr;
    QTimer guard;
    FitCheck check;
    std::vector<unsigned> shown;  // the templates of the dialogs checked
};

TEST_P(TextFitTest, EveryWindowsTextFitsItsControls)
{
    ASSERT_TRUE(theApp.InitInstance());
    ASSERT_EQ(res::CurrentLanguage(), GetParam());
    velmora::qt::FrameWidget* frame = host.Frame();
    ASSERT_NE(frame, nullptr);
    QApplication::processEvents();
    check.Window(frame, "main window");

    // The pages of the tree's items, family by family.
    editor::CVelmoraView& view = View();
    for (int family : {2, 4, 0, 1, 3}) {
        g_nFieldbusType = family;
        view.ResetConfig();
        Populate(0, {"1", "2", "3", "4", "5", "6", "15", "16"});
        if (family == 2) {
            view.m_config[1].protocol = view.m_strUserConfig;
            Populate(1, {"101"});
            view.m_config[2].protocol = view.m_strModbusSlave;
        }
        view.FillTree();
        EveryPage(*frame, "family " + std::to_string(family));
    }

    // Every dialog, with the project of the last family shown and then a family-2 one.
    auto* mainFrame = dynamic_cast<app::CMainFrame*>(theApp.GetMainWnd());
    ASSERT_NE(mainFrame, nullptr);
    const std::vector<std::function<void()>> dialogs = {
        [] { theApp.OnAppAbout(); },
        [] { CDConfig().DoModal(); },
        [] { editor::CDIns().DoModal(); },
        [] { CInsConfig().DoModal(); },
        [&view] {
            CDTest conflicts;
            conflicts.SetProjectView(&view);
            conflicts.DoModal();
        },
        // The serial transfers end at once without a port to talk to: their windows
        // are shown as their templates make them.
        [] { ui::Dialog(CDownload::IDD).DoModal(); },
        [] { ui::Dialog(CDUpload::IDD).DoModal(); },
        [] { CEthernetConfig().DoModal(); },
        [] { CSearch().DoModal(); },
        [] { CEthernetDownload().DoModal(); },
        [] { CEthernetUpload().DoModal(); },
        [] {
            // The monitor of an EtherNet/IP gateway (its list's columns), which looks
            // for the gateway with the device search.
            g_nFieldbusType = 4;
            CStakeout().DoModal();
        },
        [] { CDSave([](const std::string&) { return false; }).DoModal(); },
    };
    g_nFieldbusType = 2;
    view.ResetConfig();
    Populate(0, {"3", "16"});
    view.FillTree();
    for (const auto& open : dialogs)
        open();
    // Select Device, then each of the list above (the monitor asks for its gateway
    // with the device search and the connection settings first).
    EXPECT_EQ(shown, (std::vector<unsigned>{161, 100, 151, 143, 191, 145, 149, 162, 187, 188, 189, 190, 188, 151, 184, 173}));

    std::string report;
    for (const std::string& fault : check.faults)
        report += fault + "\n";
    EXPECT_TRUE(check.faults.empty()) << check.faults.size() << " texts do not fit:\n" << report;
}

// --- The transfers' windows with what a transfer writes into them ----------------

using Bytes = std::vector<std::uint8_t>;
using testsupport::SimulatedGateway;

// A serial transfer whose window is checked: the model (1 KT-712 with four subnets,
// 2 KT-713 with two), the project's family (2 has a row per subnet, the others the
// three fieldbus rows) and the direction.
struct SerialTransferCase {
    std::string name;
    int model;
    int family;
    bool upload;
};

const SerialTransferCase kSerialTransfers[] = {
    {"KT-712 download", 1, 2, false},   {"KT-712 upload", 1, 2, true},      {"KT-713 download", 2, 2, false},
    {"KT-713 upload", 2, 2, true},      {"family 0 download", 1, 0, false}, {"family 1 download", 1, 1, false},
    {"family 3 download", 1, 3, false},
};

// The controls of the serial transfers' progress display.
std::vector<int> ProgressDisplay()
{
    std::vector<int> ids{CSerialTransfer::kIdStatusLine1, CSerialTransfer::kIdStatusLine2};
    for (int r = 0; r < 3; ++r)
        ids.push_back(CSerialTransfer::kIdFieldbusRow + r);
    for (int s = 0; s < 4; ++s)
        ids.push_back(CSerialTransfer::kIdSubnetRow + s);
    return ids;
}

// The replies to 04 of the first `count` subnets of a gateway of model `model`: slave
// subnets, which have no command list.
void AnswerSubnetParams(SimulatedGateway& gateway, int model, int count)
{
    for (int s = 0; s < count; ++s) {
        Bytes params(kShortParamCount + 1, 0);
        params[0] = static_cast<std::uint8_t>(WireSubnet(s, model));
        params[1] = 1;
        gateway.AnswerOnce(kCmdReadSubnetParams, SimulatedGateway::Now(MakeSerialFrame(kCmdReadSubnetParams, params)));
    }
}

// A gateway of the family of `c` that fails the first press at its last step, with the
// display as the transfer filled it: it refuses the last subnet's parameters
// (download) or does not answer for them (upload); of another family than 2, it
// refuses the type request. Then it answers every request.
void ScriptGateway(SimulatedGateway& gateway, const SerialTransferCase& c, int subnets)
{
    using Gateway = SimulatedGateway;
    const Bytes info{static_cast<std::uint8_t>(c.family + 1), 1, 0, 0, 0, 0, 0, 0};
    gateway.Answer(kCmdReadInfo, Gateway::Now(MakeSerialFrame(kCmdReadInfo, info)));
    gateway.AcknowledgeWrites();
    if (c.family != 2) {
        gateway.AnswerOnce(kCmdReadInfo, Gateway::Now(MakeNegativeReply(kCmdReadInfo, 1, 2)));
    } else if (c.upload) {
        AnswerSubnetParams(gateway, c.model, subnets - 1);
    } else {
        for (int s = 0; s + 1 < subnets; ++s)
            gateway.AnswerOnce(kCmdWriteSubnetParams, Gateway::Now(MakeAcknowledgement(kCmdWriteSubnetParams)));
        gateway.AnswerOnce(kCmdWriteSubnetParams, Gateway::Now(MakeNegativeReply(kCmdWriteSubnetParams, 0, 0)));
    }
}

// Runs a dialog in the Qt host: `drive` runs once the window is on the screen and
// presses its buttons (a transfer runs inside the press), then the dialog ends. A
// message box that comes meanwhile is counted, `underBox` looks at the window under
// it, and it is answered: with Cancel, or with OK where `acceptBoxes` says so. A file
// dialog that comes is given `saveAs` and accepted, or cancelled without one.
class DialogRun {
public:
    explicit DialogRun(velmora::qt::QtHost& host) : m_host(host)
    {
        m_modalWatch.setInterval(10);
        QObject::connect(&m_modalWatch, &QTimer::timeout, [this] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal || modal == m_answered)
                return;
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                m_answered = modal;
                auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (saveAs.empty() || !name) {
                    files->reject();
                } else {
                    name->setText(QString::fromStdString(saveAs));
                    QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);  // the Save button
                }
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return;
            m_answered = modal;
            ++boxes;
            if (underBox && m_window)
                underBox(*m_window);
            QAbstractButton* answer = nullptr;
            for (QAbstractButton* button : box->buttons())
                if (acceptBoxes && box->buttonRole(button) == QMessageBox::AcceptRole)
                    answer = button;
            if (answer)
                answer->click();
            else
                box->reject();
        });
        m_modalWatch.start();
    }
    ~DialogRun()
    {
        // A dialog shown after the runs ends at once.
        m_host.SetDialogShownHook([](velmora::qt::DialogWindow& window) { window.Model().EndDialog(ui::IDCANCEL); });
    }
    DialogRun(const DialogRun&) = delete;
    DialogRun& operator=(const DialogRun&) = delete;

    void Run(ui::Dialog& dialog, std::function<void(velmora::qt::DialogWindow&)> drive)
    {
        m_host.SetDialogShownHook([this, drive](velmora::qt::DialogWindow& window) {
            QTimer::singleShot(20, &window, [this, &window, drive] {
                m_window = &window;
                drive(window);
                m_window = nullptr;
                window.Model().EndDialog(ui::IDCANCEL);
            });
        });
        dialog.DoModal();
    }

    int boxes = 0;
    std::function<void(velmora::qt::DialogWindow&)> underBox;
    bool acceptBoxes = false;
    std::string saveAs;

private:
    velmora::qt::QtHost& m_host;
    QTimer m_modalWatch;
    QPointer<QDialog> m_answered;
    velmora::qt::DialogWindow* m_window = nullptr;
};

// The serial download and upload, each pressed twice against a simulated gateway: the
// first press fails at its last step, so that its message comes with the display as
// the transfer filled it; the second finishes (a family-2 project) or is told that
// nothing is transferred (the other families). The Ethernet transfers finish.
TEST_P(TextFitTest, TransferWindowsFitWhatTheTransfersWrite)
{
    ASSERT_TRUE(theApp.InitInstance());
    guard.stop();  // the transfers' messages are expected: DialogRun answers them
    editor::CVelmoraView& view = View();
    ui::FrameWindow* mainFrame = theApp.GetMainWnd();
    serial_test::PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    SimulatedGateway gateway(pty.Peer());
    DialogRun run(host);
    const std::vector<int> display = ProgressDisplay();

    for (const SerialTransferCase& c : kSerialTransfers) {
        g_nDeviceModel = c.model;
        g_nFieldbusType = c.family;
        view.ResetConfig();
        view.FillTree();
        g_arrPortNames = {pty.Path()};
        g_nPortIndex = 0;
        g_bSerialConfigured = true;
        const int subnets = c.model == 1 ? 4 : 2;
        std::vector<std::string> looked;
        auto look = [&](velmora::qt::DialogWindow& window, const std::string& state, int ticks) {
            const std::string where = c.name + " " + state;
            looked.push_back(state);
            check.Window(&window, where);
            check.OneLine(&window, where, display);
            // The display reads as the transfer left it.
            const ui::Dialog& d = window.Model();
            for (int s = 0; c.family == 2 && s < subnets; ++s) {
                EXPECT_FALSE(d.GetItemText(CSerialTransfer::kIdSubnetRow + s).empty()) << where << " row " << s;
                EXPECT_EQ(d.GetPicture(CSerialTransfer::kIdSubnetIcon + s).Icon(), s < ticks ? "tick" : "") << where;
            }
        };

        ScriptGateway(gateway, c, subnets);
        auto drive = [&](velmora::qt::DialogWindow& window) {
            const int button = c.upload ? CDUpload::IDC_UPLOAD : CDownload::IDC_DOWNLOAD;
            run.underBox = [&](velmora::qt::DialogWindow& w) { look(w, "while it runs", subnets - 1); };
            window.Model().Click(button);
            look(window, "after its failure message", subnets - 1);
            if (c.upload)
                AnswerSubnetParams(gateway, c.model, subnets);
            run.underBox = [&](velmora::qt::DialogWindow& w) { look(w, "told nothing is transferred", 0); };
            window.Model().Click(button);
            look(window, c.family == 2 ? "finished" : "after the second press", subnets);
            run.underBox = nullptr;
        };
        if (c.upload) {
            CDUpload dialog(mainFrame);
            run.Run(dialog, drive);
        } else {
            CDownload dialog(mainFrame);
            run.Run(dialog, drive);
        }
        const std::vector<std::string> states =
            c.family == 2 ? std::vector<std::string>{"while it runs", "after its failure message", "finished"}
                          : std::vector<std::string>{"while it runs", "after its failure message",
                                                     "told nothing is transferred", "after the second press"};
        EXPECT_EQ(looked, states) << c.name;
    }

    // The Ethernet download and upload of an EtherNet/IP project, finished.
    testsupport::SimulatedEthernetGateway tcp;
    tcp.PointSettingsHere(platform::Settings::Instance());
    g_strTargetIP = "127.0.0.1";
    g_nFieldbusType = 4;
    view.ResetConfig();
    view.FillTree();
    Bytes written(16, 0);
    written[3] = kPacketWriteConfig;
    tcp.AnswerPacket(kPacketWriteConfig, testsupport::SimulatedEthernetGateway::Now(written));
    Bytes image(kEthernetImageSize, 0);
    BuildEthernetImage(image, view.m_fieldbus, view.m_config, view);
    image[3] = kPacketReadConfig;
    tcp.AnswerPacket(kPacketReadConfig, testsupport::SimulatedEthernetGateway::Now(image));
    struct EthernetCase {
        std::unique_ptr<CEthernetTransfer> dialog;
        int button;
        int status;         // the status line
        unsigned finished;  // the number of its text then
    };
    EthernetCase ethernet[] = {{std::make_unique<CEthernetDownload>(), ui::IDOK, 1047, 373},
                               {std::make_unique<CEthernetUpload>(), 1031, 1048, 377}};
    for (EthernetCase& e : ethernet) {
        e.dialog->SetProjectView(&view);
        run.Run(*e.dialog, [&](velmora::qt::DialogWindow& window) {
            window.Model().Click(e.button);
            const std::string where = "Ethernet dialog " + std::to_string(window.Model().TemplateId()) + " finished";
            EXPECT_EQ(window.Model().GetItemText(e.status), res::LoadString(e.finished)) << where;
            check.Window(&window, where);
            check.OneLine(&window, where, {e.status});
        });
    }
    EXPECT_EQ(run.boxes, 10);  // the serial transfers' only

    std::string report;
    for (const std::string& fault : check.faults)
        report += fault + "\n";
    EXPECT_TRUE(check.faults.empty()) << check.faults.size() << " faults:\n" << report;
}

// The debug monitor's buttons say what their next press does, and each of their texts
// fits its button: Pause display reads "Continue to display" while the display is
// paused, and Save reads "Stop saving" while records go to a file, then "Save the
// content". The monitor runs over a serial line, which needs no device search.
TEST_P(TextFitTest, ButtonsFitEachTextTheyAreGiven)
{
    ASSERT_TRUE(theApp.InitInstance());
    guard.stop();  // the monitor's save question is expected: DialogRun answers it
    serial_test::PtyPair port;
    ASSERT_TRUE(port.Ok());
    g_nFieldbusType = 3;
    g_arrPortNames = {port.Path()};
    g_nPortIndex = 0;
    g_bSerialConfigured = true;
    DialogRun run(host);
    run.saveAs = (settings.Dir() / "records.txt").string();
    struct Press {
        int button;
        bool acceptQuestion;  // the save question, where the press asks it
        unsigned text;        // the number of the button's text after the press
    };
    const Press presses[] = {
        {CStakeout::IDC_PAUSE, false, 326},  // "Continue to display"
        {CStakeout::IDC_PAUSE, false, 327},  // "Pause display"
        {CStakeout::IDC_SAVE, false, 325},   // not saved: "Save the content"
        {CStakeout::IDC_SAVE, true, 324},    // saving to the file: "Stop saving"
        {CStakeout::IDC_SAVE, false, 325},   // saving ends
    };
    CStakeout monitor;
    run.Run(monitor, [&](velmora::qt::DialogWindow& window) {
        check.Window(&window, "monitor as it opens");
        for (const Press& press : presses) {
            run.acceptBoxes = press.acceptQuestion;
            window.Model().Click(press.button);
            QApplication::processEvents();
            const std::string text = res::LoadString(press.text);
            EXPECT_EQ(window.Model().GetItemText(press.button), text);
            check.Window(&window, "monitor, button " + std::to_string(press.button) + " reading \"" + text + "\"");
        }
    });
    EXPECT_EQ(run.boxes, 2);  // the save question, answered Cancel and then OK
    EXPECT_TRUE(std::filesystem::exists(run.saveAs));

    std::string report;
    for (const std::string& fault : check.faults)
        report += fault + "\n";
    EXPECT_TRUE(check.faults.empty()) << check.faults.size() << " texts do not fit:\n" << report;
}

// The byte whose two hexadecimal digits ("%02x") are the widest in `metrics`.
std::uint8_t WidestHexByte(const QFontMetrics& metrics)
{
    int widest = 0;
    for (int digit = 1; digit < 16; ++digit)
        if (metrics.horizontalAdvance(QString::number(digit, 16)) > metrics.horizontalAdvance(QString::number(widest, 16)))
            widest = digit;
    return static_cast<std::uint8_t>(widest * 0x11);
}

// Runs the program's events until `done` or for five seconds at most.
bool RunUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// The device search and the debug monitor over UDP and over a serial line, their
// lists filled while they are open, as their gateways answer, with the longest texts
// their cells can hold in the running language: both remote-configuration states,
// the four states of a record and every exception text, the largest numbers and
// addresses. The data are sixteen bytes (eight registers): a record may carry more
// than any list shows in a line, and longer data are cut in their cell and shown
// whole in its tooltip (the list widgets' tests). The monitor then gets a record of
// 120 data bytes and enough more for its vertical scroll bar, and its list must not
// scroll across: each column keeps at least its heading's least width, and the
// columns together stay inside the list.
TEST_P(TextFitTest, ReportListsShowTheirLongestTextsWhole)
{
    constexpr int kList = 2001;
    constexpr std::size_t kDataBytes = 16;
    constexpr std::size_t kWideDataBytes = 120;
    constexpr std::size_t kRecordsToScroll = 30;
    ASSERT_TRUE(theApp.InitInstance());
    testsupport::SimulatedEthernetGateway gateway;
    testsupport::SimulatedMonitor udpGateway;
    serial_test::PtyPair serialGateway;
    ASSERT_TRUE(udpGateway.Ok());
    ASSERT_TRUE(serialGateway.Ok());
    platform::Settings& s = platform::Settings::Instance();
    gateway.PointSettingsHere(s);
    udpGateway.PointSettingsHere(s);
    s.SetInt("Monitor", "UdpPeriodMs", 10);
    s.SetInt("Monitor", "SerialPeriodMs", 10);
    g_strTargetIP = "127.0.0.1";
    g_bSerialConfigured = true;

    const QFontMetrics metrics(QApplication::font("QTreeView"));
    const std::uint8_t byte = WidestHexByte(metrics);
    SearchReply widest{65535, 65535, {byte, byte, byte, byte, byte, byte}, {255, 255, 255, 255}, kRemoteConfigAllowed};
    const auto reply = [](const SearchReply& r) {
        const auto bytes = MakeSearchReply(r);
        return testsupport::SimulatedEthernetGateway::SearchAnswer{{bytes.begin(), bytes.end()}};
    };
    SearchReply forbidden = widest;
    forbidden.remoteConfig = 0;
    gateway.AnswerSearch({reply(widest), reply(forbidden)});

    const Bytes data(kDataBytes, byte);
    std::vector<Bytes> udpRecords;
    for (std::uint8_t status = 0; status < 4; ++status)
        udpRecords.push_back(testsupport::SimulatedMonitor::Record(
            255, status, 255, 65535, status == 1 ? Bytes{0, 0, 0, 255} : data));
    // Serial: status, slave address, start address, count, data.
    const auto serialRecord = [](std::uint8_t status, const Bytes& payload) {
        Bytes record{status, 255, 0xFF, 0xFF, static_cast<std::uint8_t>(payload.size())};
        std::copy(payload.begin(), payload.end(), std::back_inserter(record));
        return record;
    };
    std::vector<Bytes> serialRecords{serialRecord(0, data), serialRecord(2, data), serialRecord(3, {})};
    for (std::uint8_t code = 1; code <= 8; ++code)
        serialRecords.push_back(serialRecord(1, {code}));

    // Then records enough for the vertical scroll bar, the first with more data than
    // the list is wide: the list still does not scroll across.
    const Bytes wide(kWideDataBytes, byte);
    const std::vector<Bytes> udpMore{testsupport::SimulatedMonitor::Record(255, 0, 255, 65535, wide)};
    const std::vector<Bytes> serialMore{serialRecord(0, wide)};

    bool serial = false;
    // Sends records to the open monitor, each once the one before is shown (what is
    // queued at a look of the serial monitor is one record).
    const auto deliver = [&](const ui::ReportList& list, const std::vector<Bytes>& records, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const int before = list.GetItemCount();
            if (serial)
                serialGateway.PeerWrite(records[i % records.size()]);
            else
                udpGateway.Send(records[i % records.size()]);
            EXPECT_TRUE(RunUntil([&] { return list.GetItemCount() > before; })) << "record " << i;
        }
    };
    host.SetDialogShownHook([&](velmora::qt::DialogWindow& window) {
        QTimer::singleShot(20, &window, [&] {
            ui::Dialog& model = window.Model();
            const ui::ReportList& list = model.GetReportList(kList);
            const int id = static_cast<int>(model.TemplateId());
            const std::string where = "filled dialog " + std::to_string(id) + (serial ? " (serial)" : "");
            const std::vector<Bytes>& records = serial ? serialRecords : udpRecords;
            const std::size_t rows = id == 184 ? records.size() : 2;
            if (id == 184) {
                EXPECT_TRUE(serial || udpGateway.Receive().has_value());  // the UDP monitor's start
                deliver(list, records, rows);
            }
            EXPECT_TRUE(RunUntil([&] { return list.GetItemCount() == static_cast<int>(rows); })) << id;
            QApplication::processEvents();
            check.Window(&window, where);
            if (id == 184) {
                auto* view = window.findChild<QTreeView*>(QStringLiteral("control_%1").arg(kList));
                ASSERT_NE(view, nullptr);
                deliver(list, serial ? serialMore : udpMore, 1);
                deliver(list, records, kRecordsToScroll);
                QApplication::processEvents();
                EXPECT_GT(view->verticalScrollBar()->maximum(), 0) << where;
                check.NoSidewaysScroll(&window, where + " with a record wider than the list");
            }
            shown.push_back(model.TemplateId());
            model.EndDialog(id == 188 ? ui::IDOK : ui::IDCANCEL);
        });
    });
    g_nFieldbusType = 4;  // the search, then the monitor over UDP
    CStakeout().DoModal();
    serial = true;
    g_nFieldbusType = 3;
    g_arrPortNames = {serialGateway.Path()};
    g_nPortIndex = 0;
    CStakeout().DoModal();
    EXPECT_EQ(shown, (std::vector<unsigned>{161, 188, 184, 184}));

    std::string report;
    for (const std::string& fault : check.faults)
        report += fault + "\n";
    EXPECT_TRUE(check.faults.empty()) << check.faults.size() << " texts do not fit:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::Values(res::Language::English, res::Language::Chinese),
                         [](const ::testing::TestParamInfo<res::Language>& info) {
                             return info.param == res::Language::Chinese ? "Chinese" : "English";
                         });

}  // namespace
