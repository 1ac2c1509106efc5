// Fuzz target of the template workbook reader. A template is outside input: a user may
// put a restyled copy of their own in its place. Whatever the bytes, opening gives a
// workbook or a failure of a template kind; a worksheet found takes cells, the
// workbook saves into memory, and what was saved opens again with the same sheets and
// the written worksheets still readable.
//
// An input that starts with "parts:\n" is a list of zip entries instead, each begun by
// a line "--- <entry name>": the target packs them into an archive first, so that
// mutations reach the XML of the parts (inside an archive, a changed byte mostly breaks
// the compressed data or its checksum).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sheet/workbook.h"
#include "platform/sheet/zip_archive.h"
#include "res/string_table.h"

namespace {
using platform::sheet::Error;
using platform::sheet::ErrorKind;
using platform::sheet::SheetId;
using platform::sheet::Workbook;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// A failure must carry a kind that says what it is about.
void CheckFailure(const Error& e, std::initializer_list<ErrorKind> allowed)
{
    Check(e.kind != ErrorKind::None);
    Check(*platform::sheet::Describe(e.kind) != '\0');
    bool ok = false;
    for (const ErrorKind kind : allowed)
        ok = ok || e.kind == kind;
    Check(ok);
}

// The archive of a "parts:" input; false when the input is none.
bool PackParts(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& archive)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view kMagic = "parts:\n";
    if (input.substr(0, kMagic.size()) != kMagic)
        return false;
    platform::sheet::ZipWriter writer;
    std::string error;
    Check(writer.Start({}, error));
    std::size_t at = kMagic.size();
    while (at < input.size() && input.substr(at, 4) == "--- ") {
        const std::size_t nameEnd = std::min(input.find('\n', at), input.size());
        const std::string name(input.substr(at + 4, nameEnd - at - 4));
        const std::size_t start = std::min(nameEnd + 1, input.size());
        std::size_t next = input.find("\n--- ", start);
        const std::size_t end = next == std::string_view::npos ? input.size() : next;
        if (!name.empty() && name.size() < 200)
            writer.Put(name, std::string(input.substr(start, end - start)), error);  // repeated names replace
        at = next == std::string_view::npos ? input.size() : next + 1;
    }
    return writer.Finish(archive, error);
}

int Run(const std::uint8_t* data, std::size_t size);
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> archive;
    if (PackParts(data, size, archive))
        return Run(archive.data(), archive.size());
    return Run(data, size);
}

namespace {
int Run(const std::uint8_t* data, std::size_t size)
{
    Workbook book;
    if (const Error e = book.OpenBytes({data, size})) {
        CheckFailure(e, {ErrorKind::TemplateDamaged});
        Check(!book.IsOpen());
        return 0;
    }
    const std::vector<std::string> names = book.SheetNames();
    Check(!names.empty());

    // The export's names in both languages, and names the input itself holds.
    std::vector<std::string> wanted = {names.front(), names.back()};
    for (const res::Language language : {res::Language::English, res::Language::Chinese}) {
        for (unsigned id = 458; id <= 462; ++id)
            wanted.push_back(res::LoadString(id, language));
    }
    // A text of the input's own bytes (any bytes: the layer cleans them).
    const std::string text(reinterpret_cast<const char*>(data) + size / 2,
                           std::min<std::size_t>(size - size / 2, 24));
    const int row = 1 + static_cast<int>(size % 70);
    const int column = 1 + (size > 0 ? data[size / 3] % 30 : 0);

    std::vector<std::string> written;
    for (const std::string& name : wanted) {
        SheetId sheet;
        if (const Error e = book.FindSheet(name, sheet)) {
            CheckFailure(e, {ErrorKind::WorksheetMissing, ErrorKind::TemplateDamaged});
            continue;
        }
        Check(book.SetCell(sheet, row, column, text).kind == ErrorKind::None);
        Check(book.SetCell(sheet, 1, 1, "  header  ").kind == ErrorKind::None);
        Check(book.SetCell(sheet, 2, 9, "").kind == ErrorKind::None);
        Check(book.SetCell(sheet, 0, 1, "x").kind == ErrorKind::CellOutOfRange);
        written.push_back(name);
    }

    std::vector<std::uint8_t> saved;
    if (const Error e = book.SaveToBytes(saved)) {
        // Entries copied as they are can still be damaged beyond what opening reads.
        CheckFailure(e, {ErrorKind::TemplateDamaged});
        return 0;
    }
    Workbook again;
    Check(again.OpenBytes(saved).kind == ErrorKind::None);
    Check(again.SheetNames() == names);
    for (const std::string& name : written) {
        SheetId sheet;
        Check(again.FindSheet(name, sheet).kind == ErrorKind::None);
    }
    return 0;
}
}  // namespace
