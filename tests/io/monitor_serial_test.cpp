// The debug monitor over a serial line, the gateway played on the far side of a
// pseudo-terminal: records shown and acknowledged with the byte 00 (short ones with
// zeros where they ended), acknowledge-only and unknown records, writes sent instead
// of the acknowledgement and their failures, and a port that cannot be opened. The
// monitor's own waits run on a test clock.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "gateway/debug_monitor_dialog.h"
#include "platform/sys/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/report_list.h"
#include "res/string_table.h"
#include "tests/io/monitor_fixture.h"
#include "tests/io/serial_pty.h"

namespace {

namespace ui = platform::ui;
using Bytes = std::vector<std::uint8_t>;
using monitor_test::Row;

class MonitorSerialTest : public monitor_test::MonitorTest {
protected:
    MonitorSerialTest()
    {
        g_nFieldbusType = 3;
        g_arrPortNames = {pty.Path()};
        g_nPortIndex = 0;
    }

    int Run(const std::function<void(CStakeout&)>& drive)
    {
        CStakeout monitor;
        monitor.SetClock(clock);
        if (drive)
            host.ExpectDialog(CStakeout::IDD).Then([&](ui::Dialog&) { drive(monitor); });
        return monitor.DoModal();
    }
    // The gateway's bytes, and the monitor's port once they have reached it.
    void Arrive(CStakeout& m, const Bytes& bytes)
    {
        const std::size_t before = m.m_hComm.BytesQueued();
        pty.PeerWrite(bytes);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (m.m_hComm.BytesQueued() < before + bytes.size() && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
        ASSERT_EQ(m.m_hComm.BytesQueued(), before + bytes.size());
    }
    void Deliver(CStakeout& m, const Bytes& record)
    {
        Arrive(m, record);
        ASSERT_TRUE(host.HasTimer(m, CStakeout::kTimerId));
        host.FireTimers();
    }
    // Nothing more was written to the gateway than `expected`.
    void ExpectWritten(const Bytes& expected) { EXPECT_EQ(pty.PeerRead(expected.size()), expected); }
    void ExpectNothingWritten()
    {
        pollfd p{pty.Peer(), POLLIN, 0};
        EXPECT_EQ(::poll(&p, 1, 0), 0);
    }

    serial_test::PtyPair pty;
};

TEST_F(MonitorSerialTest, RecordsAreShownAndEachIsAcknowledgedWithOneByte)
{
    ASSERT_TRUE(pty.Ok());
    Run([&](CStakeout& m) {
        EXPECT_TRUE(m.IsSerialTransport());
        EXPECT_EQ(m.m_dcb.baudRate, 115200u);
        EXPECT_EQ(m.Timers().at(CStakeout::kTimerId), 200u);
        ASSERT_EQ(m.m_list->GetColumnCount(), 4);
        EXPECT_EQ(m.m_list->GetColumn(0).heading, "State");
        EXPECT_EQ(m.m_list->GetColumn(3).width, 300);

        Deliver(m, {0, 5, 0x00, 0x10, 2, 0x0A, 0xF0});
        ExpectWritten({0});
        Deliver(m, {1, 5, 0, 1, 1, 3});
        ExpectWritten({0});
        Deliver(m, {3, 7, 0, 2});
        ExpectWritten({0});
        Deliver(m, {0xFF});  // acknowledge only
        ExpectWritten({0});
        Deliver(m, {9, 1, 0, 0, 0});  // unknown status: dropped
        ExpectNothingWritten();

        ASSERT_EQ(m.m_list->GetItemCount(), 3);
        EXPECT_EQ(Row(*m.m_list, 0), (std::vector<std::string>{"The correct response", "5", "16", "0a f0 "}));
        EXPECT_EQ(Row(*m.m_list, 1), (std::vector<std::string>{"The abnormal response", "5", "1", "03 (illegal data)"}));
        EXPECT_EQ(Row(*m.m_list, 2),
                  (std::vector<std::string>{"Response timeout", "7", "2", "The node has no response"}));
        m.Click(ui::IDCANCEL);
    });
}

TEST_F(MonitorSerialTest, WhatOneLookFindsIsOneRecordShortOnesReadZerosAndAllAreAcknowledged)
{
    Run([&](CStakeout& m) {
        Deliver(m, {0, 5, 0, 1, 3, 0xAA});  // two of three data bytes
        ExpectWritten({0});
        Deliver(m, {1, 5, 0, 2, 1});  // an exception without its code
        ExpectWritten({0});
        Deliver(m, {2});  // the status alone
        ExpectWritten({0});
        // More than one buffer: its first 200 bytes are a record, the rest the next one.
        Bytes overlong{0, 6, 0, 3, 255};
        overlong.resize(kMonitorSerialBufferSize, 0x11);
        overlong.insert(overlong.end(), {3, 9, 0, 4});
        Deliver(m, overlong);
        ExpectWritten({0});
        host.FireTimers();
        ExpectWritten({0});
        ExpectNothingWritten();

        ASSERT_EQ(m.m_list->GetItemCount(), 5);
        EXPECT_EQ(Row(*m.m_list, 0), (std::vector<std::string>{"The correct response", "5", "1", "aa 00 00 "}));
        EXPECT_EQ(Row(*m.m_list, 1),
                  (std::vector<std::string>{"The abnormal response", "5", "2", "01 (illegal function code)"}));
        EXPECT_EQ(Row(*m.m_list, 2), (std::vector<std::string>{"Response error", "0", "0", ""}));
        std::string full;
        for (int i = 0; i < 195; ++i)
            full += "11 ";
        EXPECT_EQ(Row(*m.m_list, 3), (std::vector<std::string>{"The correct response", "6", "3", full}));
        EXPECT_EQ(Row(*m.m_list, 4),
                  (std::vector<std::string>{"Response timeout", "9", "4", "The node has no response"}));
        m.Click(ui::IDCANCEL);
    });
}

// The gateway of this test sends its next record only once the last one has been
// answered. Short records used to be dropped unanswered, so the gateway held back and
// a Send found nothing within its five looks ("Open the serial failed!").
TEST_F(MonitorSerialTest, AfterShortRecordsSendAnswersTheNextOneWithAWrite)
{
    Run([&](CStakeout& m) {
        Deliver(m, {0, 5, 0, 16, 4, 1});
        ExpectWritten({0});
        Deliver(m, {1, 5, 0, 16, 1});
        ExpectWritten({0});
        Arrive(m, {0, 5, 0, 16, 2});
        EXPECT_TRUE(m.Click(CStakeout::IDC_SEND));
        ExpectWritten({1, 0x40, 0, 4, 0, 1, 2, 3});
        ExpectNothingWritten();
        ASSERT_EQ(m.m_list->GetItemCount(), 3);
        EXPECT_EQ(m.m_list->GetItemText(2, 3), "00 00 ");
        EXPECT_EQ(clock.now, 100u);  // found at the first look
        m.Click(ui::IDCANCEL);
    });
}

TEST_F(MonitorSerialTest, SendAnswersTheNextRecordWithAWriteAndSavesItsBlock)
{
    const std::filesystem::path file = dir / "log.txt";
    Run([&](CStakeout& m) {
        host.ExpectMessageBox("Saving data to disk?").Answer(ui::IDOK);
        host.ExpectSaveFile().Answer(file.string());
        m.Click(CStakeout::IDC_SAVE);
        m.m_editData->SetText("AB CD");
        Arrive(m, {0, 5, 0, 16, 1, 0x77});
        EXPECT_TRUE(m.Click(CStakeout::IDC_SEND));
        ExpectWritten({1, 0x40, 0, 2, 0xAB, 0xCD});
        ExpectNothingWritten();
        ASSERT_EQ(m.m_list->GetItemCount(), 1);
        EXPECT_EQ(m.m_list->GetItemText(0, 3), "77 ");
        EXPECT_TRUE(m.m_btnSend->IsEnabled());
        EXPECT_EQ(m.Timers().at(CStakeout::kTimerId), 200u);
        EXPECT_EQ(clock.now, 100u);
        m.Click(ui::IDCANCEL);
    });
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "State\t\tThe correct response\nSlaves Address\t5\nThe starting address\t16\n"
                          "The data / exception code\t77 \n\n");
}

TEST_F(MonitorSerialTest, AWriteWithoutAGoodRecordSaysWhyAndSendsNothing)
{
    Run([&](CStakeout& m) {
        m.m_editData->SetText("00 01 02 03");
        host.ExpectMessageBox("Open the serial failed!").Answer(ui::IDOK);
        EXPECT_TRUE(m.Click(CStakeout::IDC_SEND));
        EXPECT_EQ(clock.now, 100u + 5 * 200u);
        EXPECT_TRUE(m.m_btnSend->IsEnabled());
        EXPECT_TRUE(m.HasTimer(CStakeout::kTimerId));

        Arrive(m, {7, 5, 0, 16, 0});
        host.ExpectMessageBox("The received data is not in the correct format").Answer(ui::IDOK);
        EXPECT_TRUE(m.Click(CStakeout::IDC_SEND));

        m.m_editData->SetText("0001");
        host.ExpectMessageBox("The input data is not in the correct format!").Answer(ui::IDOK);
        EXPECT_TRUE(m.Click(CStakeout::IDC_SEND));
        ExpectNothingWritten();
        EXPECT_EQ(m.m_list->GetItemCount(), 0);
        m.Click(ui::IDCANCEL);
    });
}

TEST_F(MonitorSerialTest, APortThatCannotBeOpenedEndsTheMonitorWithItsMessage)
{
    g_arrPortNames = {(dir / "no-such-port").string()};
    host.ExpectMessageBox("Open the serial failed!").Answer(ui::IDOK);
    EXPECT_EQ(Run(nullptr), ui::IDCANCEL);
    EXPECT_EQ(host.TimerCount(), 0u);
}

}  // namespace
