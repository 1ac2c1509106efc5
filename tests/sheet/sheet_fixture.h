// Workbooks for the tests of the workbook layer: a small template written part by
// part (so a test can damage one part), a temporary folder of the test's own, and the
// template workbooks the build made.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace sheettest {

using Bytes = std::vector<std::uint8_t>;
using Parts = std::vector<std::pair<std::string, std::string>>;  // zip entry, contents

// A workbook of two worksheets, "Data" (sheetId 3) and "Other" (sheetId 5), with
// shared strings, four cell styles (0 plain, 1 bold, 2 filled, 3 bordered), a column
// style (column C: 3), a row style (row 4: 1), formulas in A2 and A6, and a
// calculation chain naming both.
Parts FormulaTemplate();
// The same parts with the entry `name` replaced (or removed when `contents` is null).
Parts WithPart(Parts parts, const std::string& name, const char* contents);
Bytes Archive(const Parts& parts);

// The template workbook the build made: workbooks/<en|zh>/<name>.xlsx.
std::filesystem::path BuiltTemplate(const std::string& language, const std::string& name);

class TempFolder {
public:
    TempFolder();  // <temp>/velmora-sheet-<pid>-<test name>, empty
    ~TempFolder();
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }
    // The names of the files in the folder, sorted.
    std::vector<std::string> Files() const;

private:
    std::filesystem::path m_path;
};

Bytes ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace sheettest
