// The debug monitor over UDP against a simulated gateway on loopback: MonitorStart at
// the opening, records shown and acknowledged at each tick (short ones with zeros
// where they ended), strangers' datagrams and unknown statuses dropped, the list
// limit, pausing, saving to a file, writes sent instead of an acknowledgement, and
// MonitorStop at Exit. The monitor's own waits run on a test clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "gateway/debug_monitor_dialog.h"
#include "gateway/ethernet_target.h"
#include "gateway/logic/monitor_frames.h"
#include "platform/sys/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/report_list.h"
#include "project/runtime_state.h"
#include "res/string_table.h"
#include "tests/io/monitor_fixture.h"
#include "tests/support/simulated_monitor.h"

namespace {

namespace ui = platform::ui;
using testsupport::SimulatedMonitor;
using Bytes = SimulatedMonitor::Bytes;
using monitor_test::Row;

template <std::size_t N>
Bytes ToBytes(const std::array<uint8_t, N>& frame)
{
    return Bytes(frame.begin(), frame.end());
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class MonitorUdpTest : public monitor_test::MonitorTest {
protected:
    MonitorUdpTest()
    {
        platform::Settings& settings = platform::Settings::Instance();
        gateway.PointSettingsHere(settings);
        // The device search that opens the monitor stays on loopback.
        settings.SetString("Ethernet", "BroadcastAddress", "127.0.0.1");
        settings.SetInt("Ethernet", "SearchLocalPort", 0);
        g_nFieldbusType = 4;
        g_strTargetIP = "127.0.0.1";
    }

    // The monitor after a search that ended with `searchResult`, driven by `drive`.
    int Run(const std::function<void(CStakeout&)>& drive, int searchResult = ui::IDOK)
    {
        host.ExpectDialog(188).EndWith(searchResult);
        CStakeout monitor;
        monitor.SetClock(clock);
        if (searchResult != ui::IDCANCEL)
            host.ExpectDialog(CStakeout::IDD).Then([&](ui::Dialog&) { drive(monitor); });
        return monitor.DoModal();
    }
    // One record from the gateway and the tick that takes it.
    void Deliver(CStakeout& m, const Bytes& record)
    {
        ASSERT_TRUE(gateway.Send(record));
        ASSERT_TRUE(host.HasTimer(m, CStakeout::kTimerId));
        host.FireTimers();
    }
    void ExpectStart() { EXPECT_EQ(gateway.Receive(), ToBytes(MakeMonitorStart())); }
    void ExpectAck() { EXPECT_EQ(gateway.Receive(), ToBytes(MakeMonitorAck())); }

    SimulatedMonitor gateway;
};

TEST_F(MonitorUdpTest, RecordsAreShownAndAcknowledgedAndExitStopsTheMonitor)
{
    ASSERT_TRUE(gateway.Ok());
    const int result = Run([&](CStakeout& m) {
        ExpectStart();
        EXPECT_EQ(m.Caption(), "Debug");
        EXPECT_FALSE(m.IsSerialTransport());
        EXPECT_EQ(m.m_editData->Text(), "00 01 02 03");
        EXPECT_EQ(m.m_editAddress->Text(), "4000");
        EXPECT_EQ(m.m_btnPause->Text(), "Stop");
        EXPECT_EQ(m.m_btnSave->Text(), "Save ");
        EXPECT_EQ(host.Events().back().type, CStakeout::IDD);
        ASSERT_EQ(m.m_list->GetColumnCount(), 5);
        const char* headings[] = {"Serial index", "State", "Slaves Address", "The starting address",
                                  "The data / exception code"};
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(m.m_list->GetColumn(c).heading, headings[c]);
            EXPECT_EQ(m.m_list->GetColumn(c).width, c == 4 ? 300 : 80);
            EXPECT_EQ(m.m_list->GetColumn(c).align, ui::ReportList::Align::Center);
        }
        EXPECT_EQ(m.Timers().at(CStakeout::kTimerId), 100u);

        Deliver(m, SimulatedMonitor::Record(1, 0, 17, 0x1234, {0xAB, 0x01}));
        ExpectAck();
        Deliver(m, SimulatedMonitor::Record(2, 3, 9, 100, {}));
        ExpectAck();
        Deliver(m, SimulatedMonitor::Record(0, 1, 4, 7, {0, 0, 0, 2}, 16));
        ExpectAck();
        ASSERT_EQ(m.m_list->GetItemCount(), 3);
        EXPECT_EQ(Row(*m.m_list, 0), (std::vector<std::string>{"2", "The correct response", "17", "4660", "ab 01 "}));
        EXPECT_EQ(Row(*m.m_list, 1), (std::vector<std::string>{"3", "Response timeout", "", "", ""}));
        EXPECT_EQ(Row(*m.m_list, 2), (std::vector<std::string>{"1", "The abnormal response", "4", "7", "2"}));
        EXPECT_EQ(m.m_nRows, 3);

        host.FireTimers();  // nothing came: the tick ends after its time-out, nothing is sent
        EXPECT_TRUE(gateway.Silent());
        EXPECT_TRUE(m.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_EQ(gateway.Receive(), ToBytes(MakeMonitorStop()));
    EXPECT_EQ(clock.now, 100u);  // the wait before MonitorStop
}

TEST_F(MonitorUdpTest, OnlyStrangersAndUnknownStatusesAreDroppedWithoutAnAcknowledgement)
{
    Run([&](CStakeout& m) {
        ExpectStart();
        ASSERT_TRUE(gateway.SendFromStranger(SimulatedMonitor::Record(0, 0, 1, 1, {1})));
        host.FireTimers();
        Deliver(m, SimulatedMonitor::Record(0, 4, 1, 1, {1}));  // unknown status
        EXPECT_EQ(m.m_list->GetItemCount(), 0);
        EXPECT_TRUE(gateway.Silent());

        // A stranger's datagram waiting ahead of the gateway's record is passed over.
        ASSERT_TRUE(gateway.SendFromStranger(SimulatedMonitor::Record(0, 0, 1, 1, {1})));
        Deliver(m, SimulatedMonitor::Record(0, 2, 5, 6, {0xEE}));
        ExpectAck();
        ASSERT_EQ(m.m_list->GetItemCount(), 1);
        EXPECT_EQ(Row(*m.m_list, 0), (std::vector<std::string>{"1", "Response error", "5", "6", "ee "}));
        m.Click(ui::IDCANCEL);
    });
    EXPECT_EQ(gateway.Receive(), ToBytes(MakeMonitorStop()));
}

TEST_F(MonitorUdpTest, ShortAndOverlongRecordsAreShownWithZerosAndAcknowledgedAndSendStillWrites)
{
    Run([&](CStakeout& m) {
        ExpectStart();
        Bytes sixteen = SimulatedMonitor::Record(1, 0, 9, 9, {});
        sixteen.resize(16);
        Bytes overlong = SimulatedMonitor::Record(0, 0, 2, 1, Bytes(400, 0xCC), 14);
        const std::pair<Bytes, std::vector<std::string>> records[] = {
            {SimulatedMonitor::Record(0, 0, 1, 1, {1, 2}, 16), {"1", "The correct response", "1", "1", "01 02 00 00 "}},
            {SimulatedMonitor::Record(0, 1, 3, 4, {}, 16), {"1", "The abnormal response", "3", "4", "0"}},
            {sixteen, {"2", "The correct response", "0", "0", ""}},
            {Bytes{0, 0, 0, 0x10}, {"1", "The correct response", "0", "0", ""}},
            {overlong, {"1", "The correct response", "2", "1", "cc cc "}},
        };
        for (const auto& [datagram, row] : records) {
            Deliver(m, datagram);
            ExpectAck();  // the gateway sees each record answered, and moves on
            ASSERT_GT(m.m_list->GetItemCount(), 0);
            EXPECT_EQ(Row(*m.m_list, m.m_list->GetItemCount() - 1), row);
        }
        EXPECT_EQ(m.m_list->GetItemCount(), 5);

        // The next record, short too, is answered by a write.
        ASSERT_TRUE(gateway.Send(SimulatedMonitor::Record(0, 2, 7, 8, {}, 13)));
        EXPECT_TRUE(m.Click(CStakeout::IDC_SEND));
        EXPECT_EQ(gateway.Receive(), (Bytes{0, 0, 0, 0x10, 0, 0, 0, 0x0A, 0, 0, 0, 1, 0x40, 0, 0, 1, 2, 3}));
        EXPECT_EQ(Row(*m.m_list, 5), (std::vector<std::string>{"1", "Response error", "7", "8", "00 "}));
        EXPECT_TRUE(gateway.Silent());
        m.Click(ui::IDCANCEL);
    });
    EXPECT_EQ(gateway.Receive(), ToBytes(MakeMonitorStop()));
}

TEST_F(MonitorUdpTest, TheListHoldsAtMost151RowsAndPausingKeepsThemUntilResumed)
{
    Run([&](CStakeout& m) {
        ExpectStart();
        for (int i = 0; i < 151; ++i) {
            Deliver(m, SimulatedMonitor::Record(0, 0, 1, static_cast<uint16_t>(i), {}));
            ExpectAck();
        }
        EXPECT_EQ(m.m_list->GetItemCount(), 151);
        Deliver(m, SimulatedMonitor::Record(0, 0, 1, 999, {}));
        ExpectAck();
        ASSERT_EQ(m.m_list->GetItemCount(), 1);
        EXPECT_EQ(m.m_list->GetItemText(0, 3), "999");

        EXPECT_TRUE(m.Click(CStakeout::IDC_PAUSE));
        EXPECT_EQ(m.m_btnPause->Text(), "Continue to display");
        Deliver(m, SimulatedMonitor::Record(0, 0, 1, 5, {}));
        ExpectAck();  // acknowledged while paused, not shown
        EXPECT_EQ(m.m_list->GetItemCount(), 1);
        EXPECT_TRUE(m.Click(CStakeout::IDC_PAUSE));
        EXPECT_EQ(m.m_btnPause->Text(), "Pause display");
        EXPECT_EQ(m.m_list->GetItemCount(), 0);
        EXPECT_EQ(m.m_nRows, 0);
        m.Click(ui::IDCANCEL);
    });
}

TEST_F(MonitorUdpTest, SavingWritesEveryRecordAlsoWhilePausedUntilSwitchedOff)
{
    const std::filesystem::path file = dir / "log.txt";
    {
        std::ofstream old(file);
        old << "old contents";
    }
    Run([&](CStakeout& m) {
        ExpectStart();
        host.ExpectMessageBox("Saving data to disk?").Buttons(ui::MB_OKCANCEL).Answer(ui::IDOK);
        host.ExpectSaveFile().Filter(".txt").DefaultExt("txt").Answer(file.string());
        EXPECT_TRUE(m.Click(CStakeout::IDC_SAVE));
        EXPECT_EQ(m.m_btnSave->Text(), "Stop saving");
        EXPECT_TRUE(m.m_bSaving);
        Deliver(m, SimulatedMonitor::Record(0, 0, 3, 16, {0x0A}));
        ExpectAck();
        m.Click(CStakeout::IDC_PAUSE);
        Deliver(m, SimulatedMonitor::Record(1, 3, 0, 0, {}));
        ExpectAck();
        EXPECT_TRUE(m.Click(CStakeout::IDC_SAVE));  // off, without a question
        EXPECT_EQ(m.m_btnSave->Text(), "Save the content");
        Deliver(m, SimulatedMonitor::Record(0, 0, 3, 16, {0x0B}));
        ExpectAck();
        m.Click(ui::IDCANCEL);
    });
    EXPECT_EQ(ReadFile(file),
              "Serial index\t1\nState\t\tThe correct response\nSlaves Address\t3\nThe starting address\t16\n"
              "The data / exception code\t0a \n\n"
              "Serial index\t\nState\t\tResponse timeout\nSlaves Address\t\nThe starting address\t\n"
              "The data / exception code\t\n\n");
}

TEST_F(MonitorUdpTest, AFileDialogCancelledLeavesSavingOnWithoutAFile)
{
    Run([&](CStakeout& m) {
        ExpectStart();
        host.ExpectMessageBox("Saving data to disk?").Answer(ui::IDCANCEL);
        m.Click(CStakeout::IDC_SAVE);
        EXPECT_FALSE(m.m_bSaving);
        EXPECT_EQ(m.m_btnSave->Text(), "Save the content");

        host.ExpectMessageBox("Saving data to disk?").Answer(ui::IDOK);
        host.ExpectSaveFile().Cancel();
        m.Click(CStakeout::IDC_SAVE);
        EXPECT_TRUE(m.m_bSaving);
        EXPECT_EQ(m.m_btnSave->Text(), "Save the content");
        Deliver(m, SimulatedMonitor::Record(0, 0, 3, 16, {}));
        ExpectAck();
        m.Click(CStakeout::IDC_SAVE);  // no question: saving goes off
        EXPECT_FALSE(m.m_bSaving);
        m.Click(ui::IDCANCEL);
    });
}

TEST_F(MonitorUdpTest, AFileThatIsNoRegularFileOrALinkIsNotWritten)
{
    const std::filesystem::path target = dir / "target.txt";
    const std::filesystem::path link = dir / "link.txt";
    {
        std::ofstream keep(target);
        keep << "keep";
    }
    std::filesystem::create_symlink(target, link);
    Run([&](CStakeout& m) {
        ExpectStart();
        host.ExpectMessageBox("Saving data to disk?").Answer(ui::IDOK);
        host.ExpectSaveFile().Answer(link.string());
        m.Click(CStakeout::IDC_SAVE);
        EXPECT_EQ(m.m_btnSave->Text(), "Stop saving");
        EXPECT_FALSE(m.m_pFile.IsOpen());
        Deliver(m, SimulatedMonitor::Record(0, 0, 3, 16, {}));
        ExpectAck();
        m.Click(CStakeout::IDC_SAVE);
        host.ExpectMessageBox("Saving data to disk?").Answer(ui::IDOK);
        host.ExpectSaveFile().Answer(dir.string());  // a folder
        m.Click(CStakeout::IDC_SAVE);
        EXPECT_FALSE(m.m_pFile.IsOpen());
        m.Click(ui::IDCANCEL);
    });
    EXPECT_EQ(ReadFile(target), "keep");
}

TEST_F(MonitorUdpTest, SendAnswersTheNextRecordWithAWriteInsteadOfTheAcknowledgement)
{
    Run([&](CStakeout& m) {
        ExpectStart();
        m.Click(CStakeout::IDC_PAUSE);  // the answered record is shown even so
        ASSERT_TRUE(gateway.Send(SimulatedMonitor::Record(0, 0, 2, 3, {0x44})));
        EXPECT_TRUE(m.Click(CStakeout::IDC_SEND));
        EXPECT_EQ(gateway.Receive(),
                  (Bytes{0, 0, 0, 0x10, 0, 0, 0, 0x0A, 0, 0, 0, 1, 0x40, 0, 0, 1, 2, 3}));
        ASSERT_EQ(m.m_list->GetItemCount(), 1);
        EXPECT_EQ(m.m_list->GetItemText(0, 4), "44 ");
        EXPECT_TRUE(m.m_btnSend->IsEnabled());
        EXPECT_EQ(m.Timers().at(CStakeout::kTimerId), 100u);
        EXPECT_EQ(clock.now, 100u);

        // No record within the time-out: no write.
        EXPECT_TRUE(m.Click(CStakeout::IDC_SEND));
        EXPECT_TRUE(gateway.Silent());
        EXPECT_TRUE(m.HasTimer(CStakeout::kTimerId));
        EXPECT_TRUE(m.m_btnSend->IsEnabled());

        // Input refused: the message, no write, the timer running again.
        m.m_editAddress->SetText("4070");
        host.ExpectMessageBox("Memory mapped address exceeds the specified range!").Answer(ui::IDOK);
        ASSERT_TRUE(gateway.Send(SimulatedMonitor::Record(0, 0, 2, 3, {})));
        EXPECT_TRUE(m.Click(CStakeout::IDC_SEND));
        EXPECT_TRUE(m.m_btnSend->IsEnabled());
        EXPECT_EQ(m.Timers().at(CStakeout::kTimerId), 100u);
        host.FireTimers();  // the record waiting is polled and acknowledged as usual
        ExpectAck();
        m.Click(ui::IDCANCEL);
    });
}

TEST_F(MonitorUdpTest, ACancelledSearchEndsTheMonitorAtOnce)
{
    EXPECT_EQ(Run(nullptr, ui::IDCANCEL), ui::IDCANCEL);
    EXPECT_TRUE(gateway.Silent());
    EXPECT_EQ(host.TimerCount(), 0u);
}

TEST_F(MonitorUdpTest, WithoutATargetAddressTheMonitorShowsNothing)
{
    g_strTargetIP = "not an address";
    Run([&](CStakeout& m) {
        EXPECT_FALSE(m.m_socket.IsOpen());
        host.FireTimers();
        EXPECT_EQ(m.m_list->GetItemCount(), 0);
        m.Click(ui::IDCANCEL);
    });
    EXPECT_TRUE(gateway.Silent());
}

TEST_F(MonitorUdpTest, InChineseTheButtonsReadSaveTheContentAndPauseDisplayFromTheStart)
{
    res::SetLanguage(res::Language::Chinese);
    Run([&](CStakeout& m) {
        ExpectStart();
        EXPECT_EQ(m.Caption(), "调试");
        EXPECT_EQ(m.m_btnSave->Text(), res::LoadString(325));
        EXPECT_EQ(m.m_btnPause->Text(), res::LoadString(327));
        EXPECT_EQ(m.m_list->GetColumn(0).heading, res::LoadString(304));
        EXPECT_EQ(m.m_list->GetColumn(4).heading, res::LoadString(300));
        m.Click(ui::IDCANCEL);
    });
}

}  // namespace
