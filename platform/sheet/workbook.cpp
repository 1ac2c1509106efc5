#include "platform/sheet/workbook.h"

#include <cerrno>
#include <map>
#include <set>
#include <sys/stat.h>

#include <pugixml.hpp>

#include "platform/sheet/package_parts.h"
#include "platform/sheet/worksheet_edit.h"
#include "platform/sheet/xml_part.h"
#include "platform/sheet/zip_archive.h"
#include "platform/sys/atomic_file.h"
#include "platform/sys/system_reason.h"

namespace platform::sheet {

namespace {
constexpr const char* kContentTypesPart = "[Content_Types].xml";

Error Fail(ErrorKind kind, std::string reason) { return Error{kind, std::move(reason)}; }
Error Damaged(std::string reason) { return Fail(ErrorKind::TemplateDamaged, std::move(reason)); }

struct SheetEntry {
    std::string name;
    std::string sheetId;
    std::string part;
    bool worksheet = false;
};

struct LoadedSheet {
    pugi::xml_document doc;
    CellEdits edits;
};

ErrorKind WriteErrorKind(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return ErrorKind::TargetFolderMissing;
    case EACCES:
    case EPERM:
    case EROFS:
        return ErrorKind::TargetNotWritable;
    case ENOSPC:
    case EDQUOT:
        return ErrorKind::DiskFull;
    default:
        return ErrorKind::WriteFailed;
    }
}
}  // namespace

const char* Describe(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::None:
        return "no error";
    case ErrorKind::TemplateMissing:
        return "the template workbook is missing";
    case ErrorKind::TemplateUnreadable:
        return "the template workbook cannot be read";
    case ErrorKind::TemplateDamaged:
        return "the template workbook is damaged";
    case ErrorKind::WorksheetMissing:
        return "the template has no worksheet of that name";
    case ErrorKind::CellOutOfRange:
        return "the cell lies outside the worksheet";
    case ErrorKind::TargetFolderMissing:
        return "the target folder does not exist";
    case ErrorKind::TargetNotWritable:
        return "the target may not be written";
    case ErrorKind::DiskFull:
        return "the disk is full";
    case ErrorKind::WriteFailed:
        return "the workbook could not be written";
    }
    return "unknown error";
}

std::string Error::ToString() const
{
    std::string text = Describe(kind);
    if (!reason.empty())
        text += ": " + reason;
    return text;
}

struct Workbook::Impl {
    ZipReader zip;
    std::string workbookPart;
    std::string workbookRelsPart;
    std::vector<SheetEntry> sheets;
    std::string calcChainPart;
    std::string calcChainRelationship;
    std::map<int, std::unique_ptr<LoadedSheet>> loaded;

    Error ReadPart(const std::string& part, std::string& data) const
    {
        const std::optional<std::size_t> index = zip.Find(part);
        if (!index)
            return Damaged("the part " + part + " is missing");
        std::string reason;
        if (!zip.Read(*index, data, reason))
            return Damaged(reason);
        return {};
    }

    Error ParsePart(const std::string& part, pugi::xml_document& doc) const
    {
        std::string data;
        if (Error e = ReadPart(part, data))
            return e;
        std::string reason;
        if (!xml::Parse(data, doc, reason))
            return Damaged(part + ": " + reason);
        return {};
    }

    Error Load(std::vector<std::uint8_t> bytes);
    Error DropCalcChain(ZipWriter& writer) const;
    Error Write(std::vector<std::uint8_t>& bytes) const;
};

Error Workbook::Impl::Load(std::vector<std::uint8_t> bytes)
{
    std::string reason;
    if (!zip.Open(std::move(bytes), reason))
        return Damaged(reason);

    // The workbook part: named by the package's relationships, where they are.
    workbookPart = "xl/workbook.xml";
    if (zip.Find("_rels/.rels")) {
        std::string data;
        if (Error e = ReadPart("_rels/.rels", data))
            return e;
        std::vector<Relationship> rels;
        if (!ParseRelationships(data, rels, reason))
            return Damaged("_rels/.rels: " + reason);
        for (const Relationship& r : rels) {
            std::string part;
            if (RelationshipIs(r, "officeDocument") && !r.external && ResolveTarget("", r.target, part)) {
                workbookPart = part;
                break;
            }
        }
    }
    const std::optional<std::size_t> workbookIndex = zip.Find(workbookPart);
    if (!workbookIndex)
        return Damaged("the workbook part " + workbookPart + " is missing");
    workbookPart = zip.Name(*workbookIndex);

    pugi::xml_document workbook;
    if (Error e = ParsePart(workbookPart, workbook))
        return e;
    const pugi::xml_node root = workbook.document_element();
    if (xml::LocalName(root.name()) != "workbook")
        return Damaged(workbookPart + ": the root element is <" + root.name() + ">, not <workbook>");

    workbookRelsPart = RelationshipsPartOf(workbookPart);
    std::string relsData;
    if (Error e = ReadPart(workbookRelsPart, relsData))
        return e;
    std::vector<Relationship> rels;
    if (!ParseRelationships(relsData, rels, reason))
        return Damaged(workbookRelsPart + ": " + reason);

    const auto findRelationship = [&](std::string_view id) -> const Relationship* {
        for (const Relationship& r : rels) {
            if (r.id == id)
                return &r;
        }
        return nullptr;
    };

    for (pugi::xml_node node = xml::Child(root, "sheets").first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element || xml::LocalName(node.name()) != "sheet")
            continue;
        SheetEntry entry;
        entry.name = node.attribute("name").value();
        entry.sheetId = node.attribute("sheetId").value();
        const pugi::xml_attribute id =
            xml::NamespacedAttribute(node, "id", xml::kRelationshipsNs, xml::kStrictRelationshipsNs);
        if (entry.name.empty() || !id)
            return Damaged(workbookPart + ": a sheet without a name or a relationship id");
        const Relationship* r = findRelationship(id.value());
        if (r == nullptr)
            return Damaged("sheet \"" + entry.name + "\": the relationship " + id.value() + " is missing in " +
                           workbookRelsPart);
        std::string part;
        if (r->external || !ResolveTarget(workbookPart, r->target, part))
            return Damaged("sheet \"" + entry.name + "\": the target \"" + r->target + "\" is no part of the workbook");
        const std::optional<std::size_t> index = zip.Find(part);
        if (!index)
            return Damaged("sheet \"" + entry.name + "\": the part " + part + " is missing");
        entry.part = zip.Name(*index);
        entry.worksheet = RelationshipIs(*r, "worksheet");
        sheets.push_back(std::move(entry));
    }
    if (sheets.empty())
        return Damaged(workbookPart + ": the workbook has no sheets");

    for (const Relationship& r : rels) {
        std::string part;
        if (RelationshipIs(r, "calcChain") && !r.external && ResolveTarget(workbookPart, r.target, part)) {
            if (const std::optional<std::size_t> index = zip.Find(part)) {
                calcChainPart = zip.Name(*index);
                calcChainRelationship = r.id;
            }
        }
    }
    return {};
}

// The calculation chain goes when no entry is left in it, or when it cannot be read
// (it only speeds up recalculation); its relationship and content type go with it.
Error Workbook::Impl::DropCalcChain(ZipWriter& writer) const
{
    std::string reason;
    if (!writer.Remove(calcChainPart, reason))
        return Damaged(reason);
    pugi::xml_document rels;
    if (Error e = ParsePart(workbookRelsPart, rels))
        return e;
    RemoveRelationship(rels, calcChainRelationship);
    if (!writer.Put(workbookRelsPart, xml::Serialize(rels), reason))
        return Fail(ErrorKind::WriteFailed, reason);
    if (zip.Find(kContentTypesPart)) {
        pugi::xml_document types;
        if (Error e = ParsePart(kContentTypesPart, types))
            return e;
        RemoveContentTypeOverride(types, calcChainPart);
        if (!writer.Put(kContentTypesPart, xml::Serialize(types), reason))
            return Fail(ErrorKind::WriteFailed, reason);
    }
    return {};
}

Error Workbook::Impl::Write(std::vector<std::uint8_t>& bytes) const
{
    ZipWriter writer;
    std::string reason;
    if (!writer.Start(zip.Bytes(), reason))
        return Damaged(reason);
    std::map<std::string, std::set<CellPosition>> formulasRemoved;
    for (const auto& [index, sheet] : loaded) {
        if (sheet->edits.empty())
            continue;
        pugi::xml_document doc;
        doc.reset(sheet->doc);
        std::set<CellPosition> removed;
        ApplyCellEdits(doc, sheet->edits, removed);
        const SheetEntry& entry = sheets[static_cast<std::size_t>(index)];
        if (!removed.empty())
            formulasRemoved[entry.sheetId].insert(removed.begin(), removed.end());
        if (!writer.Put(entry.part, xml::Serialize(doc), reason))
            return Fail(ErrorKind::WriteFailed, reason);
    }
    if (!formulasRemoved.empty() && !calcChainPart.empty()) {
        pugi::xml_document chain;
        bool drop = true;
        if (!ParsePart(calcChainPart, chain)) {
            drop = RemoveCalcChainEntries(chain, formulasRemoved) == 0;
            if (!drop && !writer.Put(calcChainPart, xml::Serialize(chain), reason))
                return Fail(ErrorKind::WriteFailed, reason);
        }
        if (drop) {
            if (Error e = DropCalcChain(writer))
                return e;
        }
    }
    if (!writer.Finish(bytes, reason))
        return Damaged("the template's archive cannot be copied: " + reason);
    return {};
}

Workbook::Workbook() = default;
Workbook::~Workbook() = default;
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;

Error Workbook::OpenFile(const std::filesystem::path& path)
{
    m_impl.reset();
    if (path.empty())
        return Fail(ErrorKind::TemplateMissing, "no file name");
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const int err = errno;
        // A link to nothing stands there, but cannot be read.
        struct stat link {};
        const bool missing = (err == ENOENT || err == ENOTDIR) && ::lstat(path.c_str(), &link) != 0;
        return Fail(missing ? ErrorKind::TemplateMissing : ErrorKind::TemplateUnreadable, platform::SystemReason(err));
    }
    // A folder, a device or a pipe: ReadWholeFile refuses it without opening it.
    if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > kMaxArchiveBytes)
        return Damaged("the file has " + std::to_string(st.st_size) + " bytes, more than the " +
                       std::to_string(kMaxArchiveBytes) + " a template may have");
    std::vector<std::uint8_t> bytes;
    std::string reason;
    if (!platform::ReadWholeFile(path, bytes, reason))
        return Fail(ErrorKind::TemplateUnreadable, reason);
    auto impl = std::make_unique<Impl>();
    if (Error e = impl->Load(std::move(bytes)))
        return e;
    m_impl = std::move(impl);
    return {};
}

Error Workbook::OpenBytes(std::span<const std::uint8_t> bytes)
{
    m_impl.reset();
    auto impl = std::make_unique<Impl>();
    if (Error e = impl->Load(std::vector<std::uint8_t>(bytes.begin(), bytes.end())))
        return e;
    m_impl = std::move(impl);
    return {};
}

bool Workbook::IsOpen() const { return m_impl != nullptr; }

std::vector<std::string> Workbook::SheetNames() const
{
    std::vector<std::string> names;
    if (m_impl) {
        for (const SheetEntry& entry : m_impl->sheets)
            names.push_back(entry.name);
    }
    return names;
}

Error Workbook::FindSheet(std::string_view name, SheetId& sheet)
{
    sheet = SheetId{};
    if (!m_impl)
        return Fail(ErrorKind::WorksheetMissing, "no workbook is open");
    for (std::size_t i = 0; i < m_impl->sheets.size(); ++i) {
        const SheetEntry& entry = m_impl->sheets[i];
        if (entry.name != name)
            continue;
        if (!entry.worksheet)
            return Fail(ErrorKind::WorksheetMissing, "\"" + entry.name + "\" is no worksheet (" + entry.part + ")");
        const int index = static_cast<int>(i);
        if (!m_impl->loaded.count(index)) {
            auto loaded = std::make_unique<LoadedSheet>();
            if (Error e = m_impl->ParsePart(entry.part, loaded->doc))
                return e;
            std::string reason;
            if (!CheckWorksheet(loaded->doc, reason))
                return Damaged(entry.part + ": " + reason);
            m_impl->loaded.emplace(index, std::move(loaded));
        }
        sheet.index = index;
        return {};
    }
    std::string known;
    for (const SheetEntry& entry : m_impl->sheets)
        known += (known.empty() ? "\"" : ", \"") + entry.name + "\"";
    return Fail(ErrorKind::WorksheetMissing, "no sheet \"" + std::string(name) + "\"; the workbook has " + known);
}

Error Workbook::SetCell(SheetId sheet, int row, int column, std::string_view text)
{
    if (!m_impl || !m_impl->loaded.count(sheet.index))
        return Fail(ErrorKind::CellOutOfRange, "no worksheet " + std::to_string(sheet.index) + " was found before");
    if (row < 1 || row > xml::kMaxRow || column < 1 || column > xml::kMaxColumn)
        return Fail(ErrorKind::CellOutOfRange, "row " + std::to_string(row) + ", column " + std::to_string(column));
    m_impl->loaded[sheet.index]->edits[{row, column}] = xml::CellText(text);
    return {};
}

Error Workbook::SaveToBytes(std::vector<std::uint8_t>& bytes) const
{
    bytes.clear();
    if (!m_impl)
        return Fail(ErrorKind::WriteFailed, "no workbook is open");
    return m_impl->Write(bytes);
}

Error Workbook::Save(const std::filesystem::path& path) const
{
    if (path.empty())
        return Fail(ErrorKind::WriteFailed, "no file name");
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        const int err = errno;
        return Fail(err == ENOENT || err == ENOTDIR ? ErrorKind::TargetFolderMissing : WriteErrorKind(err),
                    folder.string() + ": " + platform::SystemReason(err));
    }
    if (!S_ISDIR(st.st_mode))
        return Fail(ErrorKind::TargetFolderMissing, folder.string() + ": " + platform::SystemReason(ENOTDIR));
    std::vector<std::uint8_t> bytes;
    if (Error e = SaveToBytes(bytes))
        return e;
    std::string reason;
    int err = 0;
    if (!platform::WriteFileAtomically(path, bytes, reason, err))
        return Fail(WriteErrorKind(err), path.string() + ": " + reason);
    return {};
}

}  // namespace platform::sheet
