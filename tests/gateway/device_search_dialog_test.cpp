// The device search against a simulated gateway on loopback: the broadcast search by
// timer ticks, the search of one address, the list and its clicks, and datagrams that
// must not reach the list (too short, another command, another port).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "gateway/device_search_dialog.h"
#include "gateway/ethernet_target.h"
#include "gateway/logic/search_datagram.h"
#include "platform/sys/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/report_list.h"
#include "project/runtime_state.h"
#include "res/string_table.h"
#include "tests/support/scripted_host.h"
#include "tests/support/simulated_ethernet_gateway.h"
#include "tests/support/temp_settings.h"

namespace {

namespace ui = platform::ui;
using testsupport::SimulatedEthernetGateway;
using Bytes = SimulatedEthernetGateway::Bytes;

constexpr unsigned kDialog = 188;
constexpr int kProgress = 1015, kRefresh = 1045, kStatus = 1046, kList = 2001;

SearchReply Device(uint8_t last, uint32_t remote)
{
    SearchReply reply;
    reply.firmwareMajor = 1;
    reply.firmwareMinor = 3;
    reply.mac = {0x00, 0x50, 0xc2, 0x00, 0x00, last};
    reply.ip = {127, 0, 0, last};
    reply.remoteConfig = remote;
    return reply;
}

Bytes Datagram(const SearchReply& reply, std::size_t size = kSearchReplySize)
{
    const auto full = MakeSearchReply(reply);
    Bytes bytes(full.begin(), full.end());
    bytes.resize(size, 0);
    return bytes;
}

std::vector<std::string> Row(const ui::ReportList& list, int row)
{
    std::vector<std::string> texts;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        texts.push_back(list.GetItemText(row, column));
    return texts;
}

class SearchDialogTest : public ::testing::Test {
protected:
    SearchDialogTest()
    {
        ResetRuntimeState();
        res::SetLanguage(res::Language::English);
        platform::Settings& settings = platform::Settings::Instance();
        gateway.PointSettingsHere(settings);
        // Each broadcast tick ends with a receive that waits this long for more replies.
        SetSearchTimeout(150);
        settings.SetInt("Ethernet", "FixedSearchTimeoutMs", 1000);
    }
    ~SearchDialogTest() override
    {
        host.VerifyAllUsed();
        ResetRuntimeState();
    }
    void SetSearchTimeout(int ms) { platform::Settings::Instance().SetInt("Ethernet", "SearchTimeoutMs", ms); }

    int Run(const std::function<void(ui::Dialog&)>& drive)
    {
        host.ExpectDialog(kDialog).Then(drive);
        CSearch dialog;
        return dialog.DoModal();
    }
    // The dialog's timer fires once (the dialog's own ticks, not time passing).
    void Tick(ui::Dialog& d)
    {
        ASSERT_TRUE(host.HasTimer(d, 1));
        host.FireTimers();
    }
    std::size_t Queries() const { return gateway.Datagrams().size(); }

    testsupport::TempSettings tempSettings{"velmora-search"};
    SimulatedEthernetGateway gateway;
    testsupport::ScriptedHost host;
};

TEST_F(SearchDialogTest, TwoGatewaysAnswerTheFirstQueryAndAClickChoosesOne)
{
    gateway.AnswerSearch({{Datagram(Device(21, 1))}, {Datagram(Device(22, 0))}});
    const int result = Run([&](ui::Dialog& d) {
        auto& list = d.GetReportList(kList);
        EXPECT_EQ(d.Caption(), "Searching Device");
        ASSERT_EQ(list.GetColumnCount(), 6);
        const char* headings[] = {"Serial number", "Model", "IP address", "MAC address", "Firmware version", "State"};
        const int widths[] = {43, 85, 125, 155, 75, 105};
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(list.GetColumn(c).heading, headings[c]);
            EXPECT_EQ(list.GetColumn(c).width, widths[c]);
            EXPECT_EQ(list.GetColumn(c).align, ui::ReportList::Align::Center);
        }
        EXPECT_EQ(list.GetExtendedStyle() & (ui::ReportList::kGridLines | ui::ReportList::kFullRowSelect),
                  ui::ReportList::kGridLines | ui::ReportList::kFullRowSelect);
        EXPECT_EQ(d.GetItemText(kStatus), "Searching");
        EXPECT_FALSE(d.GetButton(ui::IDOK).IsEnabled());
        EXPECT_FALSE(d.GetButton(kRefresh).IsEnabled());
        EXPECT_EQ(Queries(), 0u);  // the first query goes out at the first tick

        Tick(d);
        ASSERT_EQ(gateway.Datagrams().size(), 1u);
        EXPECT_EQ(gateway.Datagrams()[0], (Bytes{0, 0, 0, 3, 0, 0, 0, 0}));
        ASSERT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(Row(list, 0), (std::vector<std::string>{" 1", "TGW-418XE", "127.0.0.21", "00-50-c2-00-00-15", "1.3",
                                                          "Allow remote configuration"}));
        EXPECT_EQ(Row(list, 1), (std::vector<std::string>{" 2", "TGW-418XE", "127.0.0.22", "00-50-c2-00-00-16", "1.3",
                                                          "Disable remote configuration"}));
        EXPECT_FALSE(g_bRemoteCfgAllowed);  // the state of the last reply
        EXPECT_FALSE(host.HasTimer(d, 1));
        EXPECT_EQ(d.GetItemText(kStatus), "The search is complete");
        EXPECT_EQ(d.GetProgress(kProgress).GetPos(), 100);
        EXPECT_TRUE(d.GetButton(kRefresh).IsEnabled());
        EXPECT_FALSE(d.GetButton(ui::IDOK).IsEnabled());

        EXPECT_TRUE(list.PersonClick(0, 2));
        EXPECT_TRUE(d.GetButton(ui::IDOK).IsEnabled());
        EXPECT_EQ(g_strTargetIP, "127.0.0.21");
        EXPECT_FALSE(g_bRemoteCfgAllowed);  // a click changes no state
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(g_strTargetIP, "127.0.0.21");
}

TEST_F(SearchDialogTest, NobodyAnswersFiveQueriesThenRefreshSearchesAgain)
{
    SetSearchTimeout(10);
    const int result = Run([&](ui::Dialog& d) {
        auto& progress = d.GetProgress(kProgress);
        for (int tick = 1; tick <= 5; ++tick) {
            Tick(d);
            EXPECT_EQ(progress.GetPos(), 20 * tick);
            EXPECT_EQ(d.GetItemText(kStatus), "Searching");
        }
        EXPECT_TRUE(gateway.WaitForDatagrams(5));
        Tick(d);  // the sixth tick only ends the search
        EXPECT_FALSE(host.HasTimer(d, 1));
        EXPECT_EQ(Queries(), 5u);
        EXPECT_EQ(d.GetItemText(kStatus), "The search is complete");
        EXPECT_EQ(d.GetReportList(kList).GetItemCount(), 0);
        EXPECT_TRUE(d.GetButton(kRefresh).IsEnabled());
        EXPECT_FALSE(d.GetButton(ui::IDOK).IsEnabled());
        EXPECT_TRUE(g_bRemoteCfgAllowed);

        gateway.AnswerSearch({{Datagram(Device(30, 1))}});
        SetSearchTimeout(150);  // the socket keeps the time-out it was made with
        EXPECT_TRUE(d.Click(kRefresh));
        EXPECT_EQ(d.GetItemText(kStatus), "Searching");
        EXPECT_EQ(progress.GetPos(), 0);
        EXPECT_FALSE(d.GetButton(kRefresh).IsEnabled());
        EXPECT_TRUE(host.HasTimer(d, 1));
        // The reply may come after the short time-out of this socket; a later tick takes it.
        for (int tick = 0; tick < 5 && d.GetReportList(kList).GetItemCount() == 0; ++tick)
            Tick(d);
        ASSERT_GE(d.GetReportList(kList).GetItemCount(), 1);
        EXPECT_EQ(d.GetReportList(kList).GetItemText(0, 2), "127.0.0.30");
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_EQ(g_strTargetIP, "");
}

TEST_F(SearchDialogTest, DatagramsThatAreNoReplyNeverReachTheList)
{
    Bytes wrongCommand = Datagram(Device(41, 0));
    wrongCommand[3] = 5;
    gateway.AnswerSearch({
        {Datagram(Device(40, 0), 12)},              // too short, though it starts with 3
        {wrongCommand},                             // another command
        {Datagram(Device(42, 0)), true},            // from another port than the one asked
        {Datagram(Device(43, 1), 1500)},            // oversize: cut to 68 bytes, taken
        {Datagram(Device(44, 1), kSearchReplyMinimum)},  // the shortest reply: zeros beyond 16 bytes
    });
    Run([&](ui::Dialog& d) {
        Tick(d);
        auto& list = d.GetReportList(kList);
        ASSERT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(Row(list, 0), (std::vector<std::string>{" 1", "TGW-418XE", "127.0.0.43", "00-50-c2-00-00-2b", "1.3",
                                                          "Allow remote configuration"}));
        EXPECT_EQ(Row(list, 1), (std::vector<std::string>{" 2", "TGW-418XE", "0.0.0.0", "00-00-00-00-00-00", "0.0",
                                                          "Disable remote configuration"}));
        EXPECT_FALSE(g_bRemoteCfgAllowed);

        // A click notification for a row the list does not hold changes nothing.
        d.Dispatch({kList, ui::NM_CLICK, nullptr, 7, 0});
        d.Dispatch({kList, ui::NM_CLICK, nullptr, -1, 0});
        EXPECT_FALSE(list.PersonClick(5));
        EXPECT_EQ(g_strTargetIP, "");
        EXPECT_FALSE(d.GetButton(ui::IDOK).IsEnabled());
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
}

TEST_F(SearchDialogTest, TheFixedAddressIsAskedOnceWhileTheDialogOpens)
{
    g_bUseFixedIP = true;
    g_strTargetIP = "127.0.0.1";
    g_bRemoteCfgAllowed = true;
    // A stray datagram from another port comes first; the reply after it is still taken.
    gateway.AnswerSearch({{Datagram(Device(50, 1)), true}, {Datagram(Device(51, 0))}});
    Run([&](ui::Dialog& d) {
        auto& list = d.GetReportList(kList);
        EXPECT_EQ(Queries(), 1u);
        EXPECT_FALSE(host.HasTimer(d, 1));
        ASSERT_EQ(list.GetItemCount(), 1);
        EXPECT_EQ(Row(list, 0), (std::vector<std::string>{"1", "TGW-418XE", "127.0.0.51", "00-50-c2-00-00-33", "1.3",
                                                          "Disable remote configuration"}));
        EXPECT_FALSE(g_bRemoteCfgAllowed);
        EXPECT_EQ(d.GetItemText(kStatus), "The search is complete");
        EXPECT_EQ(d.GetProgress(kProgress).GetPos(), 100);
        EXPECT_FALSE(d.GetButton(ui::IDOK).IsEnabled());

        // Refresh shows the same row again and asks nobody.
        list.DeleteAllItems();
        EXPECT_TRUE(d.Click(kRefresh));
        EXPECT_EQ(list.GetItemCount(), 1);
        EXPECT_EQ(Queries(), 1u);

        EXPECT_TRUE(list.PersonClick(0));
        EXPECT_EQ(g_strTargetIP, "127.0.0.51");  // the address the gateway reported
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
}

TEST_F(SearchDialogTest, AFixedAddressThatDoesNotAnswerLeavesTheListEmpty)
{
    platform::Settings::Instance().SetInt("Ethernet", "FixedSearchTimeoutMs", 20);
    g_bUseFixedIP = true;
    g_strTargetIP = "127.0.0.1";
    Run([&](ui::Dialog& d) {
        EXPECT_EQ(d.GetItemText(kStatus), "The search is complete");
        EXPECT_EQ(d.GetReportList(kList).GetItemCount(), 0);
        EXPECT_TRUE(d.Click(kRefresh));
        EXPECT_EQ(d.GetReportList(kList).GetItemCount(), 0);
        EXPECT_FALSE(d.GetButton(ui::IDOK).IsEnabled());
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_TRUE(gateway.WaitForDatagrams(1));

    // A target that is no address is not asked at all.
    g_strTargetIP = "127.0.0.1; reboot";
    Run([&](ui::Dialog& d) {
        EXPECT_EQ(d.GetItemText(kStatus), "The search is complete");
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(Queries(), 1u);
}

TEST_F(SearchDialogTest, TheChineseDialogHasTheSameControls)
{
    const auto* english = res::FindDialogTemplate(kDialog, res::Language::English);
    const auto* chinese = res::FindDialogTemplate(kDialog, res::Language::Chinese);
    ASSERT_NE(english, nullptr);
    ASSERT_NE(chinese, nullptr);
    ASSERT_EQ(chinese->controls.size(), english->controls.size());
    for (std::size_t i = 0; i < english->controls.size(); ++i)
        EXPECT_EQ(chinese->controls[i].id, english->controls[i].id);
    res::SetLanguage(res::Language::Chinese);
    SetSearchTimeout(10);
    Run([&](ui::Dialog& d) {
        EXPECT_EQ(d.GetItemText(kStatus), "正在搜索");
        EXPECT_EQ(d.GetReportList(kList).GetColumn(0).heading, "序号");
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
}

}  // namespace
