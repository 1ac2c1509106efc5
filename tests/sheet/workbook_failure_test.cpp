// Failures of the workbook layer: each has its kind, and a failed save leaves an
// existing file whole and no temporary file behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/sheet/workbook.h"
#include "platform/sys/atomic_file.h"
#include "tests/sheet/sheet_fixture.h"

namespace {
using namespace sheettest;
using platform::sheet::Error;
using platform::sheet::ErrorKind;
using platform::sheet::SheetId;
using platform::sheet::Workbook;

const char* kWorksheetRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";

std::string Rels(const std::string& relationships)
{
    return R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" + relationships +
           "</Relationships>";
}

Error OpenAndFind(const Bytes& bytes, const std::string& name = "Data")
{
    Workbook book;
    if (Error e = book.OpenBytes(bytes))
        return e;
    SheetId sheet;
    return book.FindSheet(name, sheet);
}

TEST(WorkbookOpen, DamagedTemplatesAreRefusedWithTheirReason)
{
    const Bytes good = Archive(FormulaTemplate());
    const std::string noSheetRel =
        Rels(std::string(R"(<Relationship Id="rId2" Type=")") + kWorksheetRel + R"(" Target="worksheets/sheet2.xml"/>)");
    const std::string outside =
        Rels(std::string(R"(<Relationship Id="rId1" Type=")") + kWorksheetRel + R"(" Target="../../../etc/passwd"/>)" +
             R"(<Relationship Id="rId2" Type=")" + kWorksheetRel + R"(" Target="worksheets/sheet2.xml"/>)");
    const std::string bigSheet(65u << 20, ' ');
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reasonHas;
    };
    const std::vector<Case> cases = {
        {"not a zip archive", Bytes{'h', 'e', 'l', 'l', 'o'}, "not a zip archive"},
        {"no bytes at all", Bytes{}, "not a zip archive"},
        {"a cut archive", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)),
         "not a zip archive"},
        {"no workbook part", Archive(WithPart(FormulaTemplate(), "xl/workbook.xml", nullptr)), "xl/workbook.xml"},
        {"a workbook part that does not parse", Archive(WithPart(FormulaTemplate(), "xl/workbook.xml", "<workbook><sheets>")),
         "xl/workbook.xml"},
        {"a workbook without sheets",
         Archive(WithPart(FormulaTemplate(), "xl/workbook.xml",
                          R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"/>)")),
         "no sheets"},
        {"no workbook relationships", Archive(WithPart(FormulaTemplate(), "xl/_rels/workbook.xml.rels", nullptr)),
         "xl/_rels/workbook.xml.rels"},
        {"a sheet's relationship missing",
         Archive(WithPart(FormulaTemplate(), "xl/_rels/workbook.xml.rels", noSheetRel.c_str())), "rId1"},
        {"a sheet's part missing", Archive(WithPart(FormulaTemplate(), "xl/worksheets/sheet1.xml", nullptr)),
         "xl/worksheets/sheet1.xml"},
        {"a target outside the package",
         Archive(WithPart(FormulaTemplate(), "xl/_rels/workbook.xml.rels", outside.c_str())), "etc/passwd"},
        {"sheet XML that does not parse",
         Archive(WithPart(FormulaTemplate(), "xl/worksheets/sheet1.xml", "<worksheet><sheetData><row>")),
         "xl/worksheets/sheet1.xml"},
        {"sheet XML that is no worksheet",
         Archive(WithPart(FormulaTemplate(), "xl/worksheets/sheet1.xml", "<chartsheet/>")), "<chartsheet>"},
        {"rows out of order",
         Archive(WithPart(FormulaTemplate(), "xl/worksheets/sheet1.xml",
                          R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
                          R"(<row r="5"/><row r="3"/></sheetData></worksheet>)")),
         "row 3 comes after row 5"},
        {"a cell in the wrong row",
         Archive(WithPart(FormulaTemplate(), "xl/worksheets/sheet1.xml",
                          R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
                          R"(<row r="2"><c r="A3"/></row></sheetData></worksheet>)")),
         "A3"},
        {"a sheet too large to read", Archive(WithPart(FormulaTemplate(), "xl/worksheets/sheet1.xml", bigSheet.c_str())),
         "more than"},
    };
    for (const Case& c : cases) {
        const Error e = OpenAndFind(c.bytes);
        EXPECT_EQ(e.kind, ErrorKind::TemplateDamaged) << c.what << ": " << e.ToString();
        EXPECT_NE(e.reason.find(c.reasonHas), std::string::npos) << c.what << ": " << e.reason;
    }
}

// A zip archive of `count` empty stored entries, written byte by byte (libzip takes
// long to write that many under the sanitizers).
Bytes EmptyEntries(int count)
{
    Bytes archive;
    Bytes directory;
    const auto put = [](Bytes& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(i < 4 ? static_cast<std::uint8_t>(value >> (8 * i)) : 0);
    };
    for (int i = 0; i < count; ++i) {
        const std::string name = "e" + std::to_string(i);
        const auto offset = static_cast<std::uint32_t>(archive.size());
        put(archive, 0x04034b50, 4);
        put(archive, 20, 2);  // version needed
        put(archive, 0, 2 + 2 + 2 + 2 + 4 + 4 + 4);  // flags, method, time, date, crc, sizes
        put(archive, static_cast<std::uint32_t>(name.size()), 2);
        put(archive, 0, 2);
        archive.insert(archive.end(), name.begin(), name.end());
        put(directory, 0x02014b50, 4);
        put(directory, 20, 2);
        put(directory, 20, 2);
        put(directory, 0, 2 + 2 + 2 + 2 + 4 + 4 + 4);
        put(directory, static_cast<std::uint32_t>(name.size()), 2);
        put(directory, 0, 2 + 2 + 2 + 2 + 4);  // extra, comment, disk, attributes
        put(directory, offset, 4);
        directory.insert(directory.end(), name.begin(), name.end());
    }
    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    archive.insert(archive.end(), directory.begin(), directory.end());
    put(archive, 0x06054b50, 4);
    put(archive, 0, 4);
    put(archive, static_cast<std::uint32_t>(count), 2);
    put(archive, static_cast<std::uint32_t>(count), 2);
    put(archive, static_cast<std::uint32_t>(directory.size()), 4);
    put(archive, directoryOffset, 4);
    put(archive, 0, 2);
    return archive;
}

TEST(WorkbookOpen, AnArchiveOfTooManyEntriesIsRefused)
{
    Workbook book;
    // 10000 entries are read (and lack a workbook), 10001 are too many.
    ASSERT_EQ(book.OpenBytes(EmptyEntries(10000)).reason, "the workbook part xl/workbook.xml is missing");
    const Error e = book.OpenBytes(EmptyEntries(10001));
    EXPECT_EQ(e.kind, ErrorKind::TemplateDamaged);
    EXPECT_NE(e.reason.find("entries"), std::string::npos) << e.reason;
}

TEST(WorkbookOpen, ADamagedSheetSpoilsOnlyItself)
{
    Workbook book;
    ASSERT_FALSE(book.OpenBytes(Archive(WithPart(FormulaTemplate(), "xl/worksheets/sheet1.xml", "<oops"))));
    SheetId sheet;
    EXPECT_EQ(book.FindSheet("Data", sheet).kind, ErrorKind::TemplateDamaged);
    EXPECT_FALSE(book.FindSheet("Other", sheet));
}

TEST(WorkbookOpen, MissingAndUnreadableTemplates)
{
    TempFolder folder;
    Workbook book;
    EXPECT_EQ(book.OpenFile(folder / "none.xlsx").kind, ErrorKind::TemplateMissing);
    EXPECT_EQ(book.OpenFile(folder / "none" / "deeper.xlsx").kind, ErrorKind::TemplateMissing);
    EXPECT_EQ(book.OpenFile("").kind, ErrorKind::TemplateMissing);
    const Error folderAsFile = book.OpenFile(folder.Path());
    EXPECT_EQ(folderAsFile.kind, ErrorKind::TemplateUnreadable);
    EXPECT_EQ(folderAsFile.reason, "It is a folder, not a file.");
    EXPECT_FALSE(book.IsOpen());
    // A link to nothing stands where the template should: it cannot be read.
    std::filesystem::create_symlink(folder / "none.xlsx", folder / "link.xlsx");
    const Error dangling = book.OpenFile(folder / "link.xlsx");
    EXPECT_EQ(dangling.kind, ErrorKind::TemplateUnreadable);
    EXPECT_EQ(dangling.reason, std::strerror(ENOENT));
}

TEST(WorkbookFind, SheetsAreFoundByTheirExactNameOnly)
{
    Parts parts = FormulaTemplate();
    parts = WithPart(parts, "xl/workbook.xml",
                     R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                     R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                     R"(<sheets><sheet name="Data" sheetId="3" r:id="rId1"/><sheet name="Chart" sheetId="5" r:id="rId2"/></sheets>)"
                     R"(</workbook>)");
    parts = WithPart(parts, "xl/_rels/workbook.xml.rels",
                     Rels(std::string(R"(<Relationship Id="rId1" Type=")") + kWorksheetRel +
                          R"(" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" )"
                          R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet" )"
                          R"(Target="worksheets/sheet2.xml"/>)")
                         .c_str());
    Workbook book;
    ASSERT_FALSE(book.OpenBytes(Archive(parts)));
    EXPECT_EQ(book.SheetNames(), (std::vector<std::string>{"Data", "Chart"}));
    SheetId sheet;
    for (const char* name : {"data", "Data ", "Nope", "Chart", ""})
        EXPECT_EQ(book.FindSheet(name, sheet).kind, ErrorKind::WorksheetMissing) << name;
    EXPECT_EQ(sheet.index, -1);
    EXPECT_FALSE(book.FindSheet("Data", sheet));
}

TEST(WorkbookSetCell, CellsOutsideTheSheetOrOfNoSheetFoundAreRefused)
{
    Workbook book;
    ASSERT_FALSE(book.OpenBytes(Archive(FormulaTemplate())));
    SheetId sheet;
    ASSERT_FALSE(book.FindSheet("Data", sheet));
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {1048577, 1}, {1, 16385}, {-5, 3}})
        EXPECT_EQ(book.SetCell(sheet, row, column, "x").kind, ErrorKind::CellOutOfRange) << row << "," << column;
    EXPECT_FALSE(book.SetCell(sheet, 1048576, 16384, "x"));
    EXPECT_EQ(book.SetCell(SheetId{1}, 1, 1, "x").kind, ErrorKind::CellOutOfRange);  // "Other", never found
    EXPECT_EQ(book.SetCell(SheetId{}, 1, 1, "x").kind, ErrorKind::CellOutOfRange);
}

class WorkbookSaveFailure : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_book.OpenBytes(Archive(FormulaTemplate())));
        SheetId sheet;
        ASSERT_FALSE(m_book.FindSheet("Data", sheet));
        ASSERT_FALSE(m_book.SetCell(sheet, 9, 9, "new"));
    }
    void TearDown() override { platform::SetWriteFunctionForTests(nullptr); }

    Workbook m_book;
    TempFolder m_folder;
};

TEST_F(WorkbookSaveFailure, AMissingFolderIsNamed)
{
    const Error missing = m_book.Save(m_folder / "none" / "out.xlsx");
    EXPECT_EQ(missing.kind, ErrorKind::TargetFolderMissing);
    EXPECT_NE(missing.reason.find(std::strerror(ENOENT)), std::string::npos) << missing.reason;
    WriteFile(m_folder / "file", {1});
    EXPECT_EQ(m_book.Save(m_folder / "file" / "out.xlsx").kind, ErrorKind::TargetFolderMissing);
    EXPECT_EQ(m_folder.Files(), std::vector<std::string>{"file"});
}

TEST_F(WorkbookSaveFailure, AFolderThatMayNotBeWrittenIsNamed)
{
    const auto folder = m_folder / "readonly";
    std::filesystem::create_directory(folder);
    ::chmod(folder.c_str(), 0555);
    const auto target = folder / "out.xlsx";
    ErrorKind kind = ErrorKind::None;
    if (::geteuid() != 0) {
        kind = m_book.Save(target).kind;
    } else {
        // Permission bits do not stop root: the save runs in a child without privileges.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(100);
            ::_exit(static_cast<int>(m_book.Save(target).kind));
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 100) << "cannot drop privileges";
        kind = static_cast<ErrorKind>(WEXITSTATUS(status));
    }
    EXPECT_EQ(kind, ErrorKind::TargetNotWritable);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(WorkbookSaveFailure, AFullDiskLeavesTheOldFileWholeAndNoTemporaryFile)
{
    const auto target = m_folder / "out.xlsx";
    const Bytes old = {'o', 'l', 'd'};
    WriteFile(target, old);
    struct Case {
        int err;
        ErrorKind kind;
    };
    for (const Case c : {Case{ENOSPC, ErrorKind::DiskFull}, Case{EDQUOT, ErrorKind::DiskFull},
                         Case{EIO, ErrorKind::WriteFailed}}) {
        static int injected = 0;
        injected = c.err;
        // The first write goes through, the next fails: the disk fills up half-way.
        static int calls = 0;
        calls = 0;
        platform::SetWriteFunctionForTests([](int fd, const void* data, unsigned long size) -> long {
            if (calls++ == 0)
                return ::write(fd, data, size < 100 ? size : 100);
            errno = injected;
            return -1;
        });
        const Error e = m_book.Save(target);
        platform::SetWriteFunctionForTests(nullptr);
        EXPECT_EQ(e.kind, c.kind) << e.ToString();
        EXPECT_NE(e.reason.find(std::strerror(c.err)), std::string::npos) << e.reason;
        EXPECT_EQ(ReadFile(target), old);
        EXPECT_EQ(m_folder.Files(), std::vector<std::string>{"out.xlsx"});
    }
    // Without the failure the old file is replaced.
    ASSERT_FALSE(m_book.Save(target));
    EXPECT_NE(ReadFile(target), old);
    EXPECT_EQ(m_folder.Files(), std::vector<std::string>{"out.xlsx"});
}

TEST_F(WorkbookSaveFailure, AFolderInTheTargetsPlaceIsNotReplaced)
{
    std::filesystem::create_directory(m_folder / "out.xlsx");
    const Error e = m_book.Save(m_folder / "out.xlsx");
    EXPECT_EQ(e.kind, ErrorKind::WriteFailed) << e.ToString();
    EXPECT_TRUE(std::filesystem::is_directory(m_folder / "out.xlsx"));
    EXPECT_EQ(m_folder.Files(), std::vector<std::string>{"out.xlsx"});
    EXPECT_EQ(m_book.Save("").kind, ErrorKind::WriteFailed);
}

TEST(WorkbookErrors, EveryKindHasADescription)
{
    std::set<std::string> seen;
    for (int k = static_cast<int>(ErrorKind::None); k <= static_cast<int>(ErrorKind::WriteFailed); ++k) {
        const std::string text = platform::sheet::Describe(static_cast<ErrorKind>(k));
        EXPECT_FALSE(text.empty());
        EXPECT_TRUE(seen.insert(text).second) << text;
    }
    EXPECT_EQ((Error{ErrorKind::DiskFull, "No space left on device"}).ToString(),
              "the disk is full: No space left on device");
}

}  // namespace
