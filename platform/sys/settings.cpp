#include "platform/sys/settings.h"

#include <fstream>
#include <memory>

#include "platform/sys/atomic_file.h"
#include "platform/sys/user_config_folder.h"

namespace platform {

namespace {
std::unique_ptr<Settings>& InstanceSlot()
{
    static std::unique_ptr<Settings> instance;
    return instance;
}

std::string Trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}
}  // namespace

Settings& Settings::Instance()
{
    auto& slot = InstanceSlot();
    if (!slot)
        slot = std::make_unique<Settings>(DefaultPath());
    return *slot;
}

void Settings::ResetInstance() { InstanceSlot().reset(); }

std::filesystem::path Settings::DefaultPath()
{
    std::filesystem::path folder = UserConfigFolder();
    if (folder.empty())
        folder = std::filesystem::temp_directory_path() / "velmora";
    return folder / "velmora.ini";
}

Settings::Settings(std::filesystem::path file) : m_path(std::move(file)) { Reload(); }

void Settings::Reload()
{
    m_sections.clear();
    std::ifstream in(m_path);
    std::string line;
    Section* current = nullptr;
    while (std::getline(in, line)) {
        const std::string t = Trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#')
            continue;
        if (t.front() == '[' && t.back() == ']') {
            const std::string name = t.substr(1, t.size() - 2);
            current = Find(name);
            if (!current) {
                m_sections.push_back({name, {}});
                current = &m_sections.back();
            }
            continue;
        }
        const auto eq = t.find('=');
        if (!current || eq == std::string::npos)
            continue;
        const std::string key = Trim(t.substr(0, eq));
        const std::string value = Trim(t.substr(eq + 1));
        bool replaced = false;
        for (auto& e : current->entries)
            if (e.first == key) {
                e.second = value;
                replaced = true;
            }
        if (!replaced)
            current->entries.emplace_back(key, value);
    }
}

Settings::Section* Settings::Find(const std::string& section)
{
    for (auto& s : m_sections)
        if (s.name == section)
            return &s;
    return nullptr;
}

const Settings::Section* Settings::Find(const std::string& section) const
{
    for (const auto& s : m_sections)
        if (s.name == section)
            return &s;
    return nullptr;
}

std::string Settings::GetString(const std::string& section, const std::string& key,
                                const std::string& fallback) const
{
    if (const Section* s = Find(section))
        for (const auto& e : s->entries)
            if (e.first == key)
                return e.second;
    return fallback;
}

int Settings::GetInt(const std::string& section, const std::string& key, int fallback) const
{
    const std::string text = GetString(section, key);
    if (text.empty())
        return fallback;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || value < INT32_MIN || value > INT32_MAX)
        return fallback;
    return static_cast<int>(value);
}

bool Settings::Has(const std::string& section, const std::string& key) const
{
    if (const Section* s = Find(section))
        for (const auto& e : s->entries)
            if (e.first == key)
                return true;
    return false;
}

std::vector<std::pair<std::string, std::string>> Settings::Entries(const std::string& section) const
{
    if (const Section* s = Find(section))
        return s->entries;
    return {};
}

void Settings::SetString(const std::string& section, const std::string& key, const std::string& value)
{
    // Keys and values are single lines; a line break would start a new entry.
    auto clean = [](std::string s) {
        for (char& c : s)
            if (c == '\n' || c == '\r')
                c = ' ';
        return s;
    };
    Section* s = Find(section);
    if (!s) {
        m_sections.push_back({section, {}});
        s = &m_sections.back();
    }
    for (auto& e : s->entries)
        if (e.first == key) {
            e.second = clean(value);
            return;
        }
    s->entries.emplace_back(clean(key), clean(value));
}

void Settings::SetInt(const std::string& section, const std::string& key, int value)
{
    SetString(section, key, std::to_string(value));
}

void Settings::Remove(const std::string& section, const std::string& key)
{
    if (Section* s = Find(section))
        std::erase_if(s->entries, [&](const auto& e) { return e.first == key; });
}

void Settings::ClearSection(const std::string& section)
{
    if (Section* s = Find(section))
        s->entries.clear();
}

bool Settings::Save() const
{
    std::error_code ec;
    std::filesystem::create_directories(m_path.parent_path(), ec);
    std::string text;
    for (const auto& s : m_sections) {
        text += '[' + s.name + "]\n";
        for (const auto& e : s.entries)
            text += e.first + '=' + e.second + '\n';
        text += '\n';
    }
    std::string error;
    return WriteFileAtomically(m_path, text, error);
}

}  // namespace platform
