// Workbooks read back by an independent reader: tests/support/dump_workbook.py, run
// with the python3 that has openpyxl (Debian's python3-openpyxl), found when the build
// was configured. A test calls VELMORA_REQUIRE_WORKBOOK_READER() first: it skips the
// test where no such python3 is installed, and fails it under CI, which installs one.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace testsupport {

struct DumpedCell {
    std::string sheet;
    int row = 0;
    int column = 0;
    std::string type;  // openpyxl's data type: "s" text, "n" number, "f" formula, ...
    int style = 0;     // openpyxl's style id (the cell format's index)
    bool bold = false;
    std::string fill;    // rgb of a solid fill, or empty
    std::string border;  // style of the left border, or empty
    std::string value;
};

// A <c> element as it stands in the sheet's XML.
struct DumpedXmlCell {
    std::string sheet;
    std::string reference;
    std::string type;   // the t attribute
    std::string style;  // the s attribute
    bool formula = false;
    bool cachedValue = false;
    bool preserve = false;  // an inline string whose <t> has xml:space="preserve"
};

struct WorkbookDump {
    std::vector<std::string> sheets;
    std::map<std::string, std::string> dimension;  // sheet -> <dimension ref> of the file
    std::map<std::string, std::string> frozen;     // sheet -> top-left cell of the unfrozen pane, "-" for none
    std::map<std::string, std::map<std::string, std::string>> widths;  // sheet -> column letter -> width
    std::vector<DumpedCell> cells;
    std::vector<DumpedXmlCell> xmlCells;                         // in file order
    std::vector<std::pair<std::string, std::string>> entries;    // zip entry, sha256 of its data

    const DumpedCell* Cell(const std::string& sheet, int row, int column) const;
    const DumpedXmlCell* XmlCell(const std::string& sheet, const std::string& reference) const;
    std::vector<std::string> XmlCellOrder(const std::string& sheet) const;
    std::string EntryHash(const std::string& name) const;  // empty when there is no such entry
};

// Whether the build found a python3 with openpyxl.
bool HaveWorkbookReader();
// Reads `path` with openpyxl; false with python's output when it fails.
bool DumpWorkbook(const std::filesystem::path& path, WorkbookDump& dump, std::string& error);

}  // namespace testsupport

#define VELMORA_REQUIRE_WORKBOOK_READER()                                                            \
    do {                                                                                             \
        if (!::testsupport::HaveWorkbookReader()) {                                                  \
            if (std::getenv("CI") != nullptr)                                                        \
                FAIL() << "python3 with openpyxl is missing (scripts/install-deps.sh installs it)";  \
            GTEST_SKIP() << "python3 with openpyxl is missing";                                      \
        }                                                                                            \
    } while (0)
