#include "tests/support/temp_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

#include "platform/sys/settings.h"

namespace testsupport {

TempSettings::TempSettings(const std::string& prefix)
{
    std::string name = prefix + "-" + std::to_string(::getpid());
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        name += std::string("-") + info->test_suite_name() + "-" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests: "Suite/0"
    m_dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    ::setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
    platform::Settings::ResetInstance();
}

TempSettings::~TempSettings()
{
    platform::Settings::ResetInstance();
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

}  // namespace testsupport
