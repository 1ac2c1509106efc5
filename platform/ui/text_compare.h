// Case-insensitive comparison of list entries, as sorted lists and searches use it.
#pragma once

#include <string>

namespace platform::ui {

// <0, 0, >0 like strcmp, ASCII letters without case.
int CompareNoCase(const std::string& a, const std::string& b);
bool StartsWithNoCase(const std::string& text, const std::string& prefix);
// The number of UTF-8 code points.
int Utf8Length(const std::string& text);
// The first `count` code points.
std::string Utf8Left(const std::string& text, int count);

}  // namespace platform::ui
