#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "gateway/chosen_serial_port.h"
#include "gateway/dialog_port_open.h"
#include "gateway/serial_connection_dialog.h"
#include "gateway/serial_ports.h"
#include "platform/serial/port_list.h"
#include "platform/sys/settings.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "project/runtime_state.h"
#include "res/string_table.h"
#include "tests/io/serial_pty.h"
#include "tests/support/scripted_host.h"

namespace {

namespace fs = std::filesystem;
using platform::LineSettings;
using platform::Parity;
using platform::SerialPort;
using serial_test::PtyPair;

// Clean run-time state, an empty settings folder, and an empty /sys.
class SerialOpenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.Ok());
        ResetRuntimeState();
        res::SetLanguage(res::Language::English);
        dir = fs::temp_directory_path() /
              ("velmora-serial-open-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "sys" / "class" / "tty");
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        platform::Settings::ResetInstance();
    }
    void TearDown() override
    {
        ResetRuntimeState();
        res::SetLanguage(res::Language::English);
        platform::Settings::ResetInstance();
        fs::remove_all(dir);
    }

    void MapPort(const std::string& name, const std::string& path)
    {
        auto& settings = platform::Settings::Instance();
        settings.SetString(platform::kPortMapSection, name, path);
        ASSERT_TRUE(settings.Save());
    }
    void AddSysDevice(const std::string& name)
    {
        fs::create_directories(dir / "sys" / "class" / "tty" / name / "device" / "driver");
    }
    // The settings file of the test, as the messages name it.
    std::string SettingsFile() const { return (dir / "config" / "velmora" / "velmora.ini").string(); }
    // The run's list holds just this pseudo-terminal, chosen.
    void ChoosePty()
    {
        g_arrPortNames = {pty.Path()};
        g_nPortIndex = 0;
    }

    PtyPair pty;
    fs::path dir;
};

TEST_F(SerialOpenTest, AMappedPseudoTerminalIsListedAndCarriesEveryByte)
{
    AddSysDevice("ttyS0");
    AddSysDevice("ttyUSB3");
    MapPort("Bench gateway", pty.Path());
    EnumSerialPorts(dir / "sys");
    ASSERT_EQ(g_arrPortNames,
              (std::vector<CString>{"/dev/ttyS0", "/dev/ttyUSB3", "Bench gateway"}));

    g_nPortIndex = 2;
    SerialPort port;
    LineSettings dcb;
    ASSERT_EQ(OpenChosenSerialPort(port, dcb, SerialLineUse::Transfer), "");
    ASSERT_TRUE(port.IsOpen());
    EXPECT_EQ(port.Path(), pty.Path());
    LineSettings now;
    ASSERT_TRUE(port.GetSettings(now));
    EXPECT_EQ(now.baudRate, 19200u);
    EXPECT_EQ(now.dataBits, 8);
    EXPECT_EQ(now.parity, Parity::None);
    EXPECT_EQ(now.stopBits, 1);

    const auto all = serial_test::AllByteValues();
    ASSERT_TRUE(port.Write(all.data(), all.size()));
    EXPECT_EQ(pty.PeerRead(all.size()), all);
}

TEST_F(SerialOpenTest, ListIsAppendedAndTheBaudIndexFollowsTheFamily)
{
    AddSysDevice("ttyS1");
    g_arrPortNames = {"kept"};
    g_nPortIndex = 3;
    for (int family : {0, 1, 2, 3, 4}) {
        g_nFieldbusType = family;
        g_nBaudIndex = 3;
        EnumSerialPorts(dir / "sys");
        EXPECT_EQ(g_nBaudIndex, family == 2 ? 7 : 6) << "family " << family;
    }
    EXPECT_EQ(g_arrPortNames.front(), "kept");
    EXPECT_EQ(std::count(g_arrPortNames.begin(), g_arrPortNames.end(), "/dev/ttyS1"), 5);
    EXPECT_EQ(g_nPortIndex, 3);  // the chosen position stays whatever the new list holds
}

TEST_F(SerialOpenTest, ARefillOpensTheDeviceThePortMapNamesNow)
{
    PtyPair second;
    ASSERT_TRUE(second.Ok());
    MapPort("Bench gateway", pty.Path());
    EnumSerialPorts(dir / "sys");
    MapPort("Bench gateway", second.Path());
    g_arrPortNames.clear();
    EnumSerialPorts(dir / "sys");
    ASSERT_EQ(g_arrPortNames, (std::vector<CString>{"Bench gateway"}));
    SerialPort port;
    LineSettings dcb;
    ASSERT_EQ(OpenChosenSerialPort(port, dcb, SerialLineUse::Transfer), "");
    EXPECT_EQ(port.Path(), second.Path());
}

TEST_F(SerialOpenTest, ANegativePortIndexOpensTheFirstPortAndIsStored)
{
    PtyPair second;
    ASSERT_TRUE(second.Ok());
    g_arrPortNames = {pty.Path(), second.Path()};
    g_nPortIndex = -1;
    SerialPort port;
    LineSettings dcb;
    ASSERT_EQ(OpenChosenSerialPort(port, dcb, SerialLineUse::Transfer), "");
    EXPECT_EQ(port.Path(), pty.Path());
    EXPECT_EQ(g_nPortIndex, 0);

    g_nPortIndex = 1;
    ASSERT_EQ(OpenChosenSerialPort(port, dcb, SerialLineUse::Transfer), "");
    EXPECT_EQ(port.Path(), second.Path());
    EXPECT_FALSE(serial_test::HoldsDescriptorOf(pty.Path())) << "the earlier port was left open";
}

TEST_F(SerialOpenTest, OpeningPurgesWhatWaited)
{
    ChoosePty();
    {
        SerialPort early;
        ASSERT_TRUE(early.Open(pty.Path()));
        pty.PeerWrite({1, 2, 3});
        ASSERT_EQ(serial_test::WaitQueued(early, 3), 3u);
    }
    SerialPort port;
    LineSettings dcb;
    ASSERT_EQ(OpenChosenSerialPort(port, dcb, SerialLineUse::Transfer), "");
    EXPECT_EQ(port.BytesQueued(), 0u);
}

TEST_F(SerialOpenTest, TheMonitorUsesItsOwnLineSettings)
{
    ChoosePty();
    g_nBaudIndex = 0;
    g_nParityIndex = 2;  // the pseudo-terminal would refuse even parity
    g_nDataBitsIndex = 1;
    g_nStopBitsIndex = 1;
    SerialPort port;
    LineSettings dcb;
    ASSERT_EQ(OpenChosenSerialPort(port, dcb, SerialLineUse::Monitor), "");
    LineSettings now;
    ASSERT_TRUE(port.GetSettings(now));
    EXPECT_EQ(now.baudRate, 115200u);
    EXPECT_EQ(now.stopBits, 1);
}

struct ApplyCase {
    int baud, dataBits, parity, stopBits;
    LineSettings want;
    SerialLineUse use = SerialLineUse::Transfer;
};

class ApplyLineSettingsTest : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyLineSettingsTest, StoredIndicesBecomeLineSettings)
{
    const ApplyCase& c = GetParam();
    g_nBaudIndex = c.baud;
    g_nDataBitsIndex = c.dataBits;
    g_nParityIndex = c.parity;
    g_nStopBitsIndex = c.stopBits;
    LineSettings dcb{2400, 5, Parity::Odd, 2};  // what the port reported
    ApplyLineSettings(dcb, c.use);
    EXPECT_EQ(dcb.baudRate, c.want.baudRate);
    EXPECT_EQ(dcb.dataBits, c.want.dataBits);
    EXPECT_EQ(dcb.parity, c.want.parity);
    EXPECT_EQ(dcb.stopBits, c.want.stopBits);
    ResetRuntimeState();
}

INSTANTIATE_TEST_SUITE_P(
    Indices, ApplyLineSettingsTest,
    ::testing::Values(ApplyCase{6, 0, 0, 0, {19200, 8, Parity::None, 1}},
                      ApplyCase{7, 1, 3, 1, {115200, 7, Parity::Mark, 2}},
                      ApplyCase{0, 2, 4, 5, {300, 6, Parity::Space, 2}},
                      // Out of range: the port's own rate and data bits stay.
                      ApplyCase{8, 3, 1, 0, {2400, 5, Parity::Odd, 1}},
                      ApplyCase{-1, -1, 0x102, 0, {2400, 5, Parity::Even, 1}},
                      // The monitor's own settings, whatever is stored.
                      ApplyCase{0, 1, 2, 1, {115200, 8, Parity::None, 1}, SerialLineUse::Monitor}));

// A port whose line settings cannot be read.
class UnreadablePort : public SerialPort {
public:
    bool GetSettings(LineSettings&) const override { return false; }
};

// A port that refuses every line setting.
class RefusingPort : public SerialPort {
public:
    bool SetSettings(const LineSettings&) override { return false; }
};

// With no port listed the message names the settings file (%ini) and says how a
// port is added to it.
constexpr char kNoPortListed[] =
    "No serial port is listed.\nThe list holds the serial devices of this machine and the lines of the section "
    "[SerialPorts] of the settings file\n%ini\neach written name=device path (for example USB0=/dev/ttyUSB0); it "
    "is read when the program starts. Close the program, add the gateway's port there, and start the program "
    "again.";
constexpr char kPortNoLongerListed[] =
    "The chosen serial port is no longer listed. Choose a port in Tool > Serial Connection.";

struct FailureCase {
    const char* name;
    SerialLineUse use;
    const char* english;
};

class SerialOpenFailureTest : public SerialOpenTest,
                              public ::testing::WithParamInterface<FailureCase> {
protected:
    // Runs the open in the failure named (all but a held port), then checks that
    // nothing stayed open.
    std::string Fail(const std::string& which)
    {
        UnreadablePort unreadable;
        RefusingPort refusing;
        SerialPort plain;
        SerialPort* port = &plain;
        if (which == "missing") {
            g_arrPortNames = {"/dev/velmora-no-such-port"};
        } else if (which == "empty") {
            g_arrPortNames.clear();
        } else if (which == "past the end") {
            g_arrPortNames = {pty.Path()};
            g_nPortIndex = 1;
        } else if (which == "unreadable") {
            ChoosePty();
            port = &unreadable;
        } else if (which == "unsettable") {
            ChoosePty();
            port = &refusing;
        } else if (which == "refused") {
            ChoosePty();
            g_nParityIndex = 2;  // a pseudo-terminal carries no parity
        } else if (which == "bad parity code") {
            ChoosePty();
            g_nParityIndex = 7;
        }
        LineSettings dcb;
        const std::string text = OpenChosenSerialPort(*port, dcb, GetParam().use);
        EXPECT_FALSE(port->IsOpen());
        EXPECT_FALSE(serial_test::HoldsDescriptorOf(pty.Path())) << "a port stayed open";
        return text;
    }
};

TEST_P(SerialOpenFailureTest, ShowsItsMessageAndLeavesNoPortOpen)
{
    const FailureCase& c = GetParam();
    std::string text;
    if (std::string(c.name) == "busy") {
        // Held while we try.
        ChoosePty();
        SerialPort holder;
        ASSERT_TRUE(holder.Open(pty.Path()));
        SerialPort port;
        LineSettings dcb;
        text = OpenChosenSerialPort(port, dcb, c.use);
        EXPECT_FALSE(port.IsOpen());
        holder.Close();
        EXPECT_FALSE(serial_test::HoldsDescriptorOf(pty.Path()));
    } else {
        text = Fail(c.name);
    }
    std::string want = c.english;
    if (auto at = want.find("%s"); at != std::string::npos)
        want.replace(at, 2, pty.Path());
    if (auto at = want.find("%ini"); at != std::string::npos)
        want.replace(at, 4, SettingsFile());
    EXPECT_EQ(text, want);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SerialOpenFailureTest,
    ::testing::Values(
        FailureCase{"busy", SerialLineUse::Transfer, "Port %s Failed to open!"},
        FailureCase{"busy", SerialLineUse::Monitor, "Open the serial failed!"},
        FailureCase{"missing", SerialLineUse::Transfer, "Port /dev/velmora-no-such-port Failed to open!"},
        FailureCase{"empty", SerialLineUse::Transfer, kNoPortListed},
        FailureCase{"empty", SerialLineUse::Monitor, kNoPortListed},
        FailureCase{"past the end", SerialLineUse::Transfer, kPortNoLongerListed},
        FailureCase{"past the end", SerialLineUse::Monitor, kPortNoLongerListed},
        FailureCase{"unreadable", SerialLineUse::Transfer, "Error in reading the serial parameters!"},
        FailureCase{"unreadable", SerialLineUse::Monitor, "Read the serial parameters error!"},
        FailureCase{"unsettable", SerialLineUse::Monitor, "Serial port settings error!"},
        FailureCase{"refused", SerialLineUse::Transfer, "Error in Serial port settings!"},
        FailureCase{"bad parity code", SerialLineUse::Transfer, "Error in Serial port settings!"}),
    [](const auto& info) {
        std::string n = std::string(info.param.name) +
                        (info.param.use == SerialLineUse::Transfer ? "_transfer" : "_monitor");
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST_F(SerialOpenTest, AMappedNameIsShownAsListedInChinese)
{
    MapPort("Bench gateway", pty.Path());
    EnumSerialPorts(dir / "sys");
    SerialPort holder;
    ASSERT_TRUE(holder.Open(pty.Path()));
    res::SetLanguage(res::Language::Chinese);
    SerialPort port;
    LineSettings dcb;
    EXPECT_EQ(OpenChosenSerialPort(port, dcb, SerialLineUse::Transfer),
              res::LoadString(328) + " Bench gateway " + res::LoadString(329));
    EXPECT_EQ(res::LoadString(329), "打开失败！");
}

TEST_F(SerialOpenTest, AccessDeniedSaysWhichGroupMayUseThePort)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to play another user";
    ASSERT_EQ(::chown(pty.Path().c_str(), 0, 20), 0);  // dialout
    ASSERT_EQ(::chmod(pty.Path().c_str(), 0660), 0);
    ChoosePty();

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const int status = serial_test::RunAsNobody([&] {
        ::close(pipeFds[0]);
        SerialPort port;
        LineSettings dcb;
        const std::string text = OpenChosenSerialPort(port, dcb, SerialLineUse::Transfer);
        const bool written = ::write(pipeFds[1], text.data(), text.size()) ==
                             static_cast<ssize_t>(text.size());
        return written && !port.IsOpen() ? 0 : 1;
    });
    ::close(pipeFds[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(text, "Port " + pty.Path() + " Failed to open!\n" +
                        "Only members of the group \"dialout\" may use " + pty.Path() +
                        ". Add your user to that group (for example: sudo usermod -aG dialout "
                        "$USER), then log in again.");
}

// A dialog that opens the chosen port while it initialises, as the serial download,
// the serial upload and the debug monitor do.
class PortOwner : public platform::ui::Dialog {
public:
    static constexpr unsigned kTemplate = 151;  // any template will do
    explicit PortOwner(SerialLineUse use) : Dialog(kTemplate), m_use(use) {}

    platform::SerialPort m_hComm;
    platform::LineSettings m_dcb;
    bool initGoesOn = false;

protected:
    bool OnInitDialog() override
    {
        Dialog::OnInitDialog();
        if (!OpenSerialPort(*this, m_hComm, m_dcb, m_use))
            return true;
        initGoesOn = true;
        return true;
    }

private:
    SerialLineUse m_use;
};

class SerialOwnerTest : public SerialOpenTest {
protected:
    void TearDown() override
    {
        host.VerifyAllUsed();
        SerialOpenTest::TearDown();
    }
    testsupport::ScriptedHost host;
};

TEST_F(SerialOwnerTest, TheMappedPortIsChosenInTheDialogAndCarriesEveryByte)
{
    AddSysDevice("ttyS0");
    MapPort("Bench gateway", pty.Path());
    EnumSerialPorts(dir / "sys");

    host.ExpectDialog(151).Then([](platform::ui::Dialog& d) {
        auto& box = d.GetCombo(1022);
        ASSERT_EQ(box.GetCount(), 2);
        EXPECT_EQ(box.GetLBText(0), "/dev/ttyS0");
        EXPECT_EQ(box.GetLBText(1), "Bench gateway");
        EXPECT_TRUE(d.ChooseComboItem(1022, 1));
        EXPECT_TRUE(d.Click(platform::ui::IDOK));
    });
    ShowSerialConfigOnce(nullptr);
    ASSERT_EQ(g_nPortIndex, 1);

    const auto all = serial_test::AllByteValues();
    host.ExpectDialog(PortOwner::kTemplate).Then([&](platform::ui::Dialog& d) {
        auto& owner = dynamic_cast<PortOwner&>(d);
        EXPECT_TRUE(owner.initGoesOn);
        EXPECT_EQ(owner.m_dcb.baudRate, 19200u);
        EXPECT_TRUE(owner.m_hComm.Write(all.data(), all.size()));
        EXPECT_EQ(pty.PeerRead(all.size()), all);
        pty.PeerWrite(all);
        EXPECT_EQ(serial_test::WaitQueued(owner.m_hComm, all.size()), all.size());
        d.EndDialog(platform::ui::IDOK);
    });
    PortOwner owner(SerialLineUse::Transfer);
    EXPECT_EQ(owner.DoModal(), platform::ui::IDOK);
    std::vector<std::uint8_t> got(all.size());
    ASSERT_EQ(owner.m_hComm.Read(got.data(), got.size()), all.size());
    EXPECT_EQ(got, all);
    owner.m_hComm.Close();
    EXPECT_FALSE(serial_test::HoldsDescriptorOf(pty.Path()));
}

TEST_F(SerialOwnerTest, EveryFailureEndsTheOwnerAsCancelledWithNoPortOpen)
{
    struct Case {
        SerialLineUse use;
        std::function<void()> arrange;
        std::string message;
    };
    SerialPort holder;
    const std::vector<Case> cases = {
        {SerialLineUse::Transfer, [&] { g_arrPortNames.clear(); }, res::FormatString(902, {SettingsFile()})},
        {SerialLineUse::Monitor, [&] { g_arrPortNames.clear(); }, res::FormatString(902, {SettingsFile()})},
        {SerialLineUse::Transfer, [&] { ChoosePty(); ASSERT_TRUE(holder.Open(pty.Path())); },
         "Port " + pty.Path() + " Failed to open!"},
        {SerialLineUse::Monitor, [&] { ChoosePty(); ASSERT_TRUE(holder.Open(pty.Path())); },
         "Open the serial failed!"},
        {SerialLineUse::Transfer, [&] { ChoosePty(); g_nDataBitsIndex = 1; },
         "Error in Serial port settings!"},
    };
    for (const Case& c : cases) {
        ResetRuntimeState();
        c.arrange();
        const auto before = serial_test::OpenDescriptorTargets().size();
        host.ExpectMessageBox(c.message)
            .Buttons(platform::ui::MB_OK)
            .Icon(platform::ui::MB_ICONEXCLAMATION)
            .Caption(platform::ui::AppTitle());
        PortOwner owner(c.use);
        EXPECT_EQ(owner.DoModal(), platform::ui::IDCANCEL) << c.message;
        EXPECT_FALSE(owner.initGoesOn) << c.message;
        EXPECT_FALSE(owner.m_hComm.IsOpen()) << c.message;
        EXPECT_EQ(serial_test::OpenDescriptorTargets().size(), before) << c.message;
        holder.Close();
    }
    EXPECT_FALSE(serial_test::HoldsDescriptorOf(pty.Path()));
}

}  // namespace
