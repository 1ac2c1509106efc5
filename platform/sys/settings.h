// The program's settings file: the language, the recent-file list, the extra serial
// ports to list, the Ethernet and monitor settings. One INI file, velmora.ini in the
// user's configuration folder (platform::UserConfigFolder(): $XDG_CONFIG_HOME/velmora or
// ~/.config/velmora). Sections keep the order of their keys.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Settings {
public:
    // The settings of this process, read from the file on first use.
    static Settings& Instance();
    // Forgets the instance, so the next Instance() reads the file again from the
    // folder XDG_CONFIG_HOME names now. For tests.
    static void ResetInstance();
    static std::filesystem::path DefaultPath();

    explicit Settings(std::filesystem::path file);

    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& fallback = {}) const;
    int GetInt(const std::string& section, const std::string& key, int fallback) const;
    bool Has(const std::string& section, const std::string& key) const;
    // The keys and values of a section, in file order.
    std::vector<std::pair<std::string, std::string>> Entries(const std::string& section) const;

    // Changes are kept in memory until Save().
    void SetString(const std::string& section, const std::string& key, const std::string& value);
    void SetInt(const std::string& section, const std::string& key, int value);
    void Remove(const std::string& section, const std::string& key);
    void ClearSection(const std::string& section);

    // Writes the file (a temporary file beside it, then renamed over it). False when
    // the folder cannot be made or written.
    bool Save() const;
    void Reload();
    const std::filesystem::path& Path() const { return m_path; }

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    Section* Find(const std::string& section);
    const Section* Find(const std::string& section) const;

    std::filesystem::path m_path;
    std::vector<Section> m_sections;
};

}  // namespace platform
