// Case-insensitive comparison of list entries, as sorted lists and searches use it.
#pragma once

#include <string>
#include <vector>

namespace platform::ui {

// <0, 0, >0 like strcmp, ASCII letters without case.
int CompareNoCase(const std::string& a, const std::string& b);
bool StartsWithNoCase(const std::string& text, const std::string& prefix);
// Where a sorted list inserts `text`: after every entry that is not greater.
// Entries are anything with a `text` member.
template <class Entry>
int SortedInsertIndex(const std::vector<Entry>& entries, const std::string& text)
{
    int index = 0;
    while (index < static_cast<int>(entries.size()) &&
           CompareNoCase(entries[static_cast<std::size_t>(index)].text, text) <= 0)
        ++index;
    return index;
}

// The first entry after `startAfter` (-1: from the top) whose text equals `text`
// without case, or that starts with it when `prefix`; -1 when none.
template <class Entry>
int FindEntry(const std::vector<Entry>& entries, int startAfter, const std::string& text, bool prefix)
{
    for (int i = startAfter < -1 ? 0 : startAfter + 1; i < static_cast<int>(entries.size()); ++i) {
        const std::string& entry = entries[static_cast<std::size_t>(i)].text;
        if (prefix ? StartsWithNoCase(entry, text) : CompareNoCase(entry, text) == 0)
            return i;
    }
    return -1;
}

// The number of UTF-8 code points.
int Utf8Length(const std::string& text);
// The first `count` code points.
std::string Utf8Left(const std::string& text, int count);

}  // namespace platform::ui
