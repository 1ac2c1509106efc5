#include "res/string_table.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace res {

// Defined by strings_en.cpp and strings_zh.cpp, ordered by number.
extern const StringEntry kStringsEnglish[];
extern const std::size_t kStringsEnglishCount;
extern const StringEntry kStringsChinese[];
extern const std::size_t kStringsChineseCount;

namespace {
Language g_language = Language::English;

const StringEntry* Find(unsigned id, Language language)
{
    std::size_t count = 0;
    const StringEntry* table = StringTable(language, &count);
    const StringEntry* end = table + count;
    const StringEntry* it =
        std::lower_bound(table, end, id, [](const StringEntry& e, unsigned key) { return e.id < key; });
    return (it != end && it->id == id) ? it : nullptr;
}
}  // namespace

Language CurrentLanguage() { return g_language; }
void SetLanguage(Language language) { g_language = language; }

Language LanguageFromEnvironment()
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return std::strncmp(value, "zh", 2) == 0 ? Language::Chinese : Language::English;
    }
    return Language::English;
}

const StringEntry* StringTable(Language language, std::size_t* count)
{
    if (language == Language::Chinese) {
        *count = kStringsChineseCount;
        return kStringsChinese;
    }
    *count = kStringsEnglishCount;
    return kStringsEnglish;
}

std::string LoadString(unsigned id, Language language)
{
    const StringEntry* e = Find(id, language);
    return e ? std::string(e->text) : std::string();
}

std::string LoadString(unsigned id) { return LoadString(id, g_language); }

bool HasString(unsigned id, Language language) { return Find(id, language) != nullptr; }

}  // namespace res

namespace res {

std::string FormatString(unsigned id, std::initializer_list<std::string> args)
{
    return FormatString(id, g_language, args);
}

std::string FormatString(unsigned id, Language language, std::initializer_list<std::string> args)
{
    const std::string pattern = LoadString(id, language);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace res
