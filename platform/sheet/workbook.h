// Workbook files (.xlsx) made from a template: open the template, find a worksheet by
// its name, set cells to texts, save the result as a new file. Every part of the
// template other than a written worksheet is kept as it is.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sheet {

enum class ErrorKind {
    None,
    TemplateMissing,      // no file at the template's path
    TemplateUnreadable,   // the file is there but cannot be read (permissions, a folder, I/O)
    TemplateDamaged,      // no zip archive, too large or too many entries, no workbook part,
                          // broken relationships, XML that does not parse or is no worksheet
    WorksheetMissing,     // the workbook has no worksheet of that name
    CellOutOfRange,       // a row or column outside the sheet, or a sheet not found before
    TargetFolderMissing,  // the target's folder does not exist or is no folder
    TargetNotWritable,    // the folder or the file there may not be written (or is read-only)
    DiskFull,             // no space left on the device, or the disk quota is used up
    WriteFailed,          // any other failure while writing the target
};

// A short English description of the kind, for logs and tests (not shown to users).
const char* Describe(ErrorKind kind);

struct Error {
    ErrorKind kind = ErrorKind::None;
    // Why: the system's reason in the running language (platform::SystemReason), or,
    // in English, libzip's or pugixml's, or what is wrong in the template (which part,
    // which row). The export's messages show it after their own text.
    std::string reason;

    explicit operator bool() const { return kind != ErrorKind::None; }
    // "description: reason".
    std::string ToString() const;
};

// A worksheet found in an open workbook.
struct SheetId {
    int index = -1;
};

class Workbook {
public:
    Workbook();
    ~Workbook();
    Workbook(Workbook&&) noexcept;
    Workbook& operator=(Workbook&&) noexcept;

    // Reads the template; a workbook open before is forgotten, also when this fails.
    Error OpenFile(const std::filesystem::path& path);
    Error OpenBytes(std::span<const std::uint8_t> bytes);
    bool IsOpen() const;

    // The names of the workbook's sheets in their order (chart sheets included).
    std::vector<std::string> SheetNames() const;

    // The worksheet named exactly `name`. Its XML is read here, so a damaged worksheet
    // gives TemplateDamaged; no sheet of that name, or a chart sheet, WorksheetMissing.
    Error FindSheet(std::string_view name, SheetId& sheet);

    // Sets the cell at `row` and `column` (both from 1) of a sheet found before to
    // `text` (UTF-8; cleaned as described in xml_part.h). The cell becomes an inline
    // string that keeps leading and trailing blanks; its formula and cached value go,
    // its style stays. A cell the template lacks takes the style of its row (when
    // the row has one) or of its column. The empty text leaves the cell without a
    // value. Setting a cell again replaces the text set before.
    Error SetCell(SheetId sheet, int row, int column, std::string_view text);

    // The workbook with every cell set so far. Save writes a temporary file beside
    // `path` and renames it over `path` only once it is complete: on failure an
    // existing file at `path` stays as it was and no temporary file is left.
    // Both may be called again after more cells were set.
    Error Save(const std::filesystem::path& path) const;
    Error SaveToBytes(std::vector<std::uint8_t>& bytes) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform::sheet
