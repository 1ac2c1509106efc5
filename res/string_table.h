// The program's string table: texts by number, in English and Simplified Chinese.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

namespace res {

enum class Language { English, Chinese };

struct StringEntry {
    unsigned id;
    const char* text;  // UTF-8
};

// The language of every text the program shows. Chosen once at start-up from the
// locale (or the settings' override) and changed by tests.
Language CurrentLanguage();
void SetLanguage(Language language);

// Chinese when the first of LANGUAGE, LC_ALL, LC_MESSAGES, LANG that is set and
// not empty starts with "zh"; English otherwise.
Language LanguageFromEnvironment();

// The text of string `id` in the running language; empty when there is none.
std::string LoadString(unsigned id);
std::string LoadString(unsigned id, Language language);
bool HasString(unsigned id, Language language);

// The whole table of one language, ordered by number.
const StringEntry* StringTable(Language language, std::size_t* count);

}  // namespace res

namespace res {
// String `id` with each "%1", "%2", ... replaced by the matching argument.
std::string FormatString(unsigned id, std::initializer_list<std::string> args);
std::string FormatString(unsigned id, Language language, std::initializer_list<std::string> args);
}  // namespace res
