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

#include "app/logic/runtime_state.h"
#include "gateway/logic/serial_exchange.h"
#include "platform/sys/settings.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/report_list.h"
#include "res/string_table.h"
#include "tests/support/scripted_host.h"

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
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() / ("velmora-monitor-" + std::to_string(::getpid()) + "-" +
                                                        info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
        platform::Settings::ResetInstance();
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
        platform::Settings::ResetInstance();
        res::SetLanguage(res::Language::English);
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;
    testsupport::ScriptedHost host;
    TestClock clock;
};

}  // namespace monitor_test
