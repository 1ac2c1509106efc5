// The common start of the debug monitor tests: a settings file in a folder of the
// test's own, a clean run-time state, English texts, the scripted host, and the clock
// the monitor's own waits run on.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "gateway/logic/serial_exchange.h"
#include "platform/sys/settings.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/report_list.h"
#include "project/runtime_state.h"
#include "res/string_table.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_settings.h"

namespace monitor_test {

class TestClock : public ExchangeClock {
public:
    uint64_t NowMs() override { return now; }
    void SleepMs(uint32_t ms) override { now += ms; }
    uint64_t now = 0;
};

inline std::vector<std::string> Row(const platform::ui::ReportList& list, int row)
{
    std::vector<std::string> texts;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        texts.push_back(list.GetItemText(row, column));
    return texts;
}

class MonitorTest : public ::testing::Test {
protected:
    MonitorTest()
    {
        ResetRuntimeState();
        platform::ui::FocusManager::Reset();
        res::SetLanguage(res::Language::English);
        g_bSerialConfigured = true;
    }
    ~MonitorTest() override
    {
        host.VerifyAllUsed();
        platform::ui::FocusManager::Reset();
        ResetRuntimeState();
        res::SetLanguage(res::Language::English);
    }

    testsupport::TempSettings tempSettings{"velmora-monitor"};
    const std::filesystem::path& dir = tempSettings.Dir();
    testsupport::ScriptedHost host;
    TestClock clock;
};

}  // namespace monitor_test
