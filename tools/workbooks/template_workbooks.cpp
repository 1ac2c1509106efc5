#include "tools/workbooks/template_workbooks.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <set>

#include <pugixml.hpp>

#include "platform/sheet/xml_part.h"
#include "platform/sheet/zip_archive.h"

namespace workbooks {

namespace {
namespace xml = platform::sheet::xml;

constexpr const char* kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kPackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* kOfficeRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr const char* kSheetType = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";

// Cell styles of styles.xml: 0 the default, 1 the header, 2 the data columns (text).
constexpr int kHeaderStyle = 1;
constexpr int kTextStyle = 2;

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The first word of `line`, taken off it.
std::string_view TakeWord(std::string_view& line)
{
    line = Trim(line);
    std::size_t end = 0;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t')
        ++end;
    const std::string_view word = line.substr(0, end);
    line = Trim(line.substr(end));
    return word;
}

// At most 31 characters, none of those a sheet name may not hold.
bool ValidSheetName(std::string_view name)
{
    std::size_t characters = 0;
    for (const char c : name)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return !name.empty() && characters <= 31 && name.find_first_of("[]:*?/\\") == std::string_view::npos &&
           name.front() != '\'' && name.back() != '\'';
}

std::string FormatWidth(double width)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", width);
    return text;
}

pugi::xml_node Element(pugi::xml_node parent, const char* name, std::initializer_list<std::pair<const char*, std::string>> attributes = {})
{
    pugi::xml_node node = parent.append_child(name);
    for (const auto& [key, value] : attributes)
        node.append_attribute(key).set_value(value.c_str());
    return node;
}

void Text(pugi::xml_node node, const std::string& text)
{
    node.append_child(pugi::node_pcdata).set_value(text.c_str());
}

// A text element that keeps blanks at its ends.
void PreservedText(pugi::xml_node node, const std::string& text)
{
    if (!text.empty() && (text.front() == ' ' || text.back() == ' ' || text.front() == '\t' || text.back() == '\t'))
        node.append_attribute("xml:space").set_value("preserve");
    Text(node, text);
}

std::string ContentTypes(std::size_t sheetCount)
{
    pugi::xml_document doc;
    pugi::xml_node types = Element(doc, "Types", {{"xmlns", "http://schemas.openxmlformats.org/package/2006/content-types"}});
    Element(types, "Default", {{"Extension", "rels"}, {"ContentType", "application/vnd.openxmlformats-package.relationships+xml"}});
    Element(types, "Default", {{"Extension", "xml"}, {"ContentType", "application/xml"}});
    Element(types, "Override",
            {{"PartName", "/xl/workbook.xml"},
             {"ContentType", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"}});
    for (std::size_t i = 1; i <= sheetCount; ++i)
        Element(types, "Override", {{"PartName", "/xl/worksheets/sheet" + std::to_string(i) + ".xml"}, {"ContentType", kSheetType}});
    Element(types, "Override",
            {{"PartName", "/xl/styles.xml"},
             {"ContentType", "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"}});
    Element(types, "Override",
            {{"PartName", "/xl/sharedStrings.xml"},
             {"ContentType", "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"}});
    Element(types, "Override",
            {{"PartName", "/docProps/core.xml"}, {"ContentType", "application/vnd.openxmlformats-package.core-properties+xml"}});
    Element(types, "Override",
            {{"PartName", "/docProps/app.xml"},
             {"ContentType", "application/vnd.openxmlformats-officedocument.extended-properties+xml"}});
    return xml::Serialize(doc);
}

std::string PackageRelationships()
{
    pugi::xml_document doc;
    pugi::xml_node rels = Element(doc, "Relationships", {{"xmlns", kPackageRelNs}});
    Element(rels, "Relationship",
            {{"Id", "rId1"}, {"Type", std::string(kOfficeRel) + "officeDocument"}, {"Target", "xl/workbook.xml"}});
    Element(rels, "Relationship",
            {{"Id", "rId2"},
             {"Type", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties"},
             {"Target", "docProps/core.xml"}});
    Element(rels, "Relationship",
            {{"Id", "rId3"}, {"Type", std::string(kOfficeRel) + "extended-properties"}, {"Target", "docProps/app.xml"}});
    return xml::Serialize(doc);
}

std::string CoreProperties(const std::string& title)
{
    pugi::xml_document doc;
    pugi::xml_node core = Element(doc, "cp:coreProperties",
                                  {{"xmlns:cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"},
                                   {"xmlns:dc", "http://purl.org/dc/elements/1.1/"},
                                   {"xmlns:dcterms", "http://purl.org/dc/terms/"},
                                   {"xmlns:dcmitype", "http://purl.org/dc/dcmitype/"},
                                   {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"}});
    Text(Element(core, "dc:title"), xml::CellText(title));
    Text(Element(core, "dc:creator"), "Velmora");
    return xml::Serialize(doc);
}

std::string AppProperties(const std::vector<std::string>& sheetNames)
{
    pugi::xml_document doc;
    pugi::xml_node props =
        Element(doc, "Properties",
                {{"xmlns", "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"},
                 {"xmlns:vt", "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes"}});
    Text(Element(props, "Application"), "Velmora");
    Text(Element(props, "DocSecurity"), "0");
    Text(Element(props, "ScaleCrop"), "false");
    pugi::xml_node pairs = Element(Element(props, "HeadingPairs"), "vt:vector", {{"size", "2"}, {"baseType", "variant"}});
    Text(Element(Element(pairs, "vt:variant"), "vt:lpstr"), "Worksheets");
    Text(Element(Element(pairs, "vt:variant"), "vt:i4"), std::to_string(sheetNames.size()));
    pugi::xml_node titles = Element(Element(props, "TitlesOfParts"), "vt:vector",
                                    {{"size", std::to_string(sheetNames.size())}, {"baseType", "lpstr"}});
    for (const std::string& name : sheetNames)
        Text(Element(titles, "vt:lpstr"), name);
    Text(Element(props, "LinksUpToDate"), "false");
    Text(Element(props, "SharedDoc"), "false");
    Text(Element(props, "HyperlinksChanged"), "false");
    Text(Element(props, "AppVersion"), "16.0300");
    return xml::Serialize(doc);
}

std::string WorkbookPart(const std::vector<std::string>& sheetNames)
{
    pugi::xml_document doc;
    pugi::xml_node workbook = Element(doc, "workbook", {{"xmlns", kMainNs}, {"xmlns:r", kRelNs}});
    Element(Element(workbook, "bookViews"), "workbookView",
            {{"xWindow", "0"}, {"yWindow", "0"}, {"windowWidth", "28800"}, {"windowHeight", "12300"}});
    pugi::xml_node sheets = Element(workbook, "sheets");
    for (std::size_t i = 0; i < sheetNames.size(); ++i)
        Element(sheets, "sheet",
                {{"name", sheetNames[i]}, {"sheetId", std::to_string(i + 1)}, {"r:id", "rId" + std::to_string(i + 1)}});
    return xml::Serialize(doc);
}

std::string WorkbookRelationships(std::size_t sheetCount)
{
    pugi::xml_document doc;
    pugi::xml_node rels = Element(doc, "Relationships", {{"xmlns", kPackageRelNs}});
    for (std::size_t i = 1; i <= sheetCount; ++i)
        Element(rels, "Relationship",
                {{"Id", "rId" + std::to_string(i)},
                 {"Type", std::string(kOfficeRel) + "worksheet"},
                 {"Target", "worksheets/sheet" + std::to_string(i) + ".xml"}});
    Element(rels, "Relationship",
            {{"Id", "rId" + std::to_string(sheetCount + 1)}, {"Type", std::string(kOfficeRel) + "styles"}, {"Target", "styles.xml"}});
    Element(rels, "Relationship",
            {{"Id", "rId" + std::to_string(sheetCount + 2)},
             {"Type", std::string(kOfficeRel) + "sharedStrings"},
             {"Target", "sharedStrings.xml"}});
    return xml::Serialize(doc);
}

std::string Styles()
{
    pugi::xml_document doc;
    pugi::xml_node sheet = Element(doc, "styleSheet", {{"xmlns", kMainNs}});
    pugi::xml_node fonts = Element(sheet, "fonts", {{"count", "2"}});
    for (const bool bold : {false, true}) {
        pugi::xml_node font = Element(fonts, "font");
        if (bold)
            Element(font, "b");
        Element(font, "sz", {{"val", "11"}});
        Element(font, "color", {{"rgb", "FF000000"}});
        Element(font, "name", {{"val", "Calibri"}});
        Element(font, "family", {{"val", "2"}});
    }
    pugi::xml_node fills = Element(sheet, "fills", {{"count", "3"}});
    Element(Element(fills, "fill"), "patternFill", {{"patternType", "none"}});
    Element(Element(fills, "fill"), "patternFill", {{"patternType", "gray125"}});
    pugi::xml_node solid = Element(Element(fills, "fill"), "patternFill", {{"patternType", "solid"}});
    Element(solid, "fgColor", {{"rgb", "FFDDEBF7"}});
    Element(solid, "bgColor", {{"indexed", "64"}});
    pugi::xml_node borders = Element(sheet, "borders", {{"count", "2"}});
    pugi::xml_node none = Element(borders, "border");
    for (const char* side : {"left", "right", "top", "bottom", "diagonal"})
        Element(none, side);
    pugi::xml_node thin = Element(borders, "border");
    for (const char* side : {"left", "right", "top", "bottom"})
        Element(Element(thin, side, {{"style", "thin"}}), "color", {{"rgb", "FF808080"}});
    Element(thin, "diagonal");
    Element(Element(sheet, "cellStyleXfs", {{"count", "1"}}), "xf",
            {{"numFmtId", "0"}, {"fontId", "0"}, {"fillId", "0"}, {"borderId", "0"}});
    pugi::xml_node xfs = Element(sheet, "cellXfs", {{"count", "3"}});
    Element(xfs, "xf", {{"numFmtId", "0"}, {"fontId", "0"}, {"fillId", "0"}, {"borderId", "0"}, {"xfId", "0"}});
    pugi::xml_node header = Element(xfs, "xf",
                                    {{"numFmtId", "49"}, {"fontId", "1"}, {"fillId", "2"}, {"borderId", "1"}, {"xfId", "0"},
                                     {"applyNumberFormat", "1"}, {"applyFont", "1"}, {"applyFill", "1"},
                                     {"applyBorder", "1"}, {"applyAlignment", "1"}});
    Element(header, "alignment", {{"horizontal", "center"}, {"vertical", "center"}, {"wrapText", "1"}});
    pugi::xml_node text = Element(xfs, "xf",
                                  {{"numFmtId", "49"}, {"fontId", "0"}, {"fillId", "0"}, {"borderId", "0"}, {"xfId", "0"},
                                   {"applyNumberFormat", "1"}, {"applyAlignment", "1"}});
    Element(text, "alignment", {{"vertical", "center"}});
    Element(Element(sheet, "cellStyles", {{"count", "1"}}), "cellStyle",
            {{"name", "Normal"}, {"xfId", "0"}, {"builtinId", "0"}});
    Element(sheet, "dxfs", {{"count", "0"}});
    Element(sheet, "tableStyles",
            {{"count", "0"}, {"defaultTableStyle", "TableStyleMedium2"}, {"defaultPivotStyle", "PivotStyleLight16"}});
    return xml::Serialize(doc);
}

class SharedStrings {
public:
    int Index(const std::string& text)
    {
        ++m_count;
        const auto [it, added] = m_index.emplace(text, static_cast<int>(m_texts.size()));
        if (added)
            m_texts.push_back(text);
        return it->second;
    }
    std::string Part() const
    {
        pugi::xml_document doc;
        pugi::xml_node sst = Element(doc, "sst",
                                     {{"xmlns", kMainNs},
                                      {"count", std::to_string(m_count)},
                                      {"uniqueCount", std::to_string(m_texts.size())}});
        for (const std::string& text : m_texts)
            PreservedText(Element(Element(sst, "si"), "t"), text);
        return xml::Serialize(doc);
    }

private:
    std::map<std::string, int> m_index;
    std::vector<std::string> m_texts;
    int m_count = 0;
};

std::string Worksheet(const TemplateSheet& sheet, res::Language language, bool first, SharedStrings& strings)
{
    pugi::xml_document doc;
    pugi::xml_node ws = Element(doc, "worksheet", {{"xmlns", kMainNs}, {"xmlns:r", kRelNs}});
    const int lastColumn = sheet.columns.empty() ? 1 : sheet.columns.back().number;
    const int firstColumn = sheet.columns.empty() ? 1 : sheet.columns.front().number;
    Element(ws, "dimension", {{"ref", xml::CellReference(1, firstColumn) + ":" + xml::CellReference(1, lastColumn)}});
    pugi::xml_node view = Element(Element(ws, "sheetViews"), "sheetView", {{"workbookViewId", "0"}});
    if (first)
        view.prepend_attribute("tabSelected").set_value("1");
    Element(view, "pane", {{"ySplit", "1"}, {"topLeftCell", "A2"}, {"activePane", "bottomLeft"}, {"state", "frozen"}});
    Element(view, "selection", {{"pane", "bottomLeft"}, {"activeCell", "A2"}, {"sqref", "A2"}});
    Element(ws, "sheetFormatPr", {{"defaultRowHeight", "15"}});
    if (!sheet.columns.empty()) {
        pugi::xml_node cols = Element(ws, "cols");
        for (const TemplateColumn& column : sheet.columns)
            Element(cols, "col",
                    {{"min", std::to_string(column.number)},
                     {"max", std::to_string(column.number)},
                     {"width", FormatWidth(column.width)},
                     {"style", std::to_string(kTextStyle)},
                     {"customWidth", "1"}});
    }
    pugi::xml_node data = Element(ws, "sheetData");
    pugi::xml_node row = Element(data, "row",
                                 {{"r", "1"},
                                  {"spans", std::to_string(firstColumn) + ":" + std::to_string(lastColumn)},
                                  {"ht", "30"},
                                  {"customHeight", "1"}});
    for (const TemplateColumn& column : sheet.columns) {
        pugi::xml_node cell = Element(row, "c", {{"r", xml::CellReference(1, column.number)}, {"s", std::to_string(kHeaderStyle)}});
        const std::string text = xml::CellText(Header(column, language));
        if (text.empty())
            continue;
        cell.append_attribute("t").set_value("s");
        Text(Element(cell, "v"), std::to_string(strings.Index(text)));
    }
    Element(ws, "pageMargins",
            {{"left", "0.7"}, {"right", "0.7"}, {"top", "0.75"}, {"bottom", "0.75"}, {"header", "0.3"}, {"footer", "0.3"}});
    return xml::Serialize(doc);
}
}  // namespace

bool ParseTemplateDescription(std::string_view text, std::vector<TemplateWorkbook>& workbooks, std::string& error)
{
    workbooks.clear();
    std::set<std::string> names;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        const auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return false;
        };
        if (line.empty() || line.front() == '#')
            continue;
        const std::string_view word = TakeWord(line);
        if (word == "workbook") {
            if (line.empty() || line.find_first_of("/\\") != std::string_view::npos)
                return fail("a workbook needs a file name without a folder");
            if (!names.insert(std::string(line)).second)
                return fail("the workbook " + std::string(line) + " is described twice");
            workbooks.push_back({std::string(line), {}});
            continue;
        }
        if (word == "sheet") {
            if (workbooks.empty())
                return fail("a sheet outside a workbook");
            unsigned id = 0;
            const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), id);
            if (ec != std::errc() || ptr != line.data() + line.size())
                return fail("a sheet is named by a string number");
            for (const res::Language language : {res::Language::English, res::Language::Chinese}) {
                if (!ValidSheetName(res::LoadString(id, language)))
                    return fail("string " + std::to_string(id) + " is no worksheet name in each language");
            }
            for (const TemplateSheet& other : workbooks.back().sheets) {
                if (other.nameString == id)
                    return fail("the sheet " + std::to_string(id) + " is in the workbook twice");
            }
            workbooks.back().sheets.push_back({id, {}});
            continue;
        }
        if (workbooks.empty() || workbooks.back().sheets.empty())
            return fail("a column outside a sheet");
        TemplateColumn column;
        const std::string_view width = TakeWord(line);
        if (!xml::ParsePositive(word, xml::kMaxColumn, column.number))
            return fail("\"" + std::string(word) + "\" is no column number");
        const auto [ptr, ec] = std::from_chars(width.data(), width.data() + width.size(), column.width);
        if (ec != std::errc() || ptr != width.data() + width.size() || column.width <= 0 || column.width > 255)
            return fail("\"" + std::string(width) + "\" is no column width (1 to 255 characters)");
        const std::size_t bar = line.find('|');
        if (bar == std::string_view::npos)
            return fail("the headers are written \"English | Chinese\"");
        column.english = std::string(Trim(line.substr(0, bar)));
        column.chinese = std::string(Trim(line.substr(bar + 1)));
        if (column.english.empty() != column.chinese.empty())
            return fail("a header in one language only");
        std::vector<TemplateColumn>& columns = workbooks.back().sheets.back().columns;
        if (!columns.empty() && columns.back().number >= column.number)
            return fail("column " + std::to_string(column.number) + " comes after column " +
                        std::to_string(columns.back().number));
        columns.push_back(std::move(column));
    }
    for (const TemplateWorkbook& workbook : workbooks) {
        if (workbook.sheets.empty()) {
            error = "the workbook " + workbook.fileName + " has no sheets";
            return false;
        }
    }
    return true;
}

const std::string& Header(const TemplateColumn& column, res::Language language)
{
    return language == res::Language::Chinese ? column.chinese : column.english;
}

bool BuildTemplateWorkbook(const TemplateWorkbook& workbook, res::Language language, std::vector<std::uint8_t>& bytes,
                           std::string& error)
{
    std::vector<std::string> names;
    for (const TemplateSheet& sheet : workbook.sheets)
        names.push_back(res::LoadString(sheet.nameString, language));
    SharedStrings strings;
    std::vector<std::string> sheetParts;
    for (std::size_t i = 0; i < workbook.sheets.size(); ++i)
        sheetParts.push_back(Worksheet(workbook.sheets[i], language, i == 0, strings));

    platform::sheet::ZipWriter zip;
    if (!zip.Start({}, error))
        return false;
    bool ok = zip.Put("[Content_Types].xml", ContentTypes(names.size()), error) &&
              zip.Put("_rels/.rels", PackageRelationships(), error) &&
              zip.Put("docProps/app.xml", AppProperties(names), error) &&
              zip.Put("docProps/core.xml", CoreProperties(workbook.fileName), error) &&
              zip.Put("xl/workbook.xml", WorkbookPart(names), error) &&
              zip.Put("xl/_rels/workbook.xml.rels", WorkbookRelationships(names.size()), error);
    for (std::size_t i = 0; ok && i < sheetParts.size(); ++i)
        ok = zip.Put("xl/worksheets/sheet" + std::to_string(i + 1) + ".xml", std::move(sheetParts[i]), error);
    ok = ok && zip.Put("xl/styles.xml", Styles(), error) && zip.Put("xl/sharedStrings.xml", strings.Part(), error);
    return ok && zip.Finish(bytes, error);
}

}  // namespace workbooks
