// A settings file of the test's own: a fresh temporary folder, named for the running
// test, that XDG_CONFIG_HOME points at while the object lives. The settings are read
// anew on both ends, and the folder is removed at the end.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

class TempSettings {
public:
    // The folder is <temp>/<prefix>-<process id>-<test suite>-<test name>.
    explicit TempSettings(const std::string& prefix);
    ~TempSettings();
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

    const std::filesystem::path& Dir() const { return m_dir; }

private:
    std::filesystem::path m_dir;
};

}  // namespace testsupport
