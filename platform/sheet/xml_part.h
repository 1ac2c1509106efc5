// The XML of a workbook's parts, shared by the workbook layer and the template
// generator: parsing within the layer's rules, writing back as UTF-8, element names
// with the prefix their document uses, cell references, and the texts a cell may hold.
#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace platform::sheet::xml {

// The largest row and column a worksheet has.
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;
// The longest text a cell holds, in UTF-16 units.
constexpr std::size_t kMaxCellText = 32767;

// Namespaces the layer looks for (the transitional ones and their strict twins).
constexpr std::string_view kSpreadsheetNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kRelationshipsNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view kStrictRelationshipsNs = "http://purl.oclc.org/ooxml/officeDocument/relationships";
constexpr std::string_view kPackageRelationshipsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr std::string_view kContentTypesNs = "http://schemas.openxmlformats.org/package/2006/content-types";

// Parses a part. Whitespace that is the only content of an element is kept (a cell
// text of blanks), comments and processing instructions too; no entity of a DTD is
// ever expanded. False with pugixml's reason and the byte offset.
bool Parse(std::string_view bytes, pugi::xml_document& doc, std::string& error);

// The document as UTF-8, without added indentation, always with an XML declaration
// (version 1.0, UTF-8, standalone as a spreadsheet program writes it).
std::string Serialize(const pugi::xml_document& doc);

// `text` (UTF-8) as a cell may hold it: each byte of an invalid UTF-8 sequence becomes
// U+FFFD, characters XML 1.0 cannot hold (controls other than tab, LF and CR; U+FFFE,
// U+FFFF) are dropped, a "_" that would start an escape "_xHHHH_" of the file format is
// written as "_x005F_" so it reads back as itself, and the text is cut after 32767
// UTF-16 units. XML escaping (&, <, >) is left to the writer.
std::string CellText(std::string_view text);

// The part of a qualified name after its prefix ("x:row" -> "row").
std::string_view LocalName(std::string_view name);
// The prefix of a qualified name ("x:row" -> "x", "row" -> "").
std::string_view Prefix(std::string_view name);
// `local` with the prefix that `like` carries ("c" beside "x:row" -> "x:c").
std::string SameNamespaceName(pugi::xml_node like, std::string_view local);
// The first child element whose local name is `local`.
pugi::xml_node Child(pugi::xml_node parent, std::string_view local);
// The namespace that `prefix` ("" for the default one) stands for at `element`.
std::string_view NamespaceOf(pugi::xml_node element, std::string_view prefix);
// The attribute of `element` with local name `local` in namespace `ns1` or `ns2`.
pugi::xml_attribute NamespacedAttribute(pugi::xml_node element, std::string_view local, std::string_view ns1,
                                        std::string_view ns2);

// "A" for 1, "Z" for 26, "AA" for 27, ... "XFD" for 16384.
std::string ColumnName(int column);
// "B3" for row 3, column 2.
std::string CellReference(int row, int column);
// A cell reference such as "B3" or "$B$3"; false when it is none or lies outside the sheet.
bool ParseCellReference(std::string_view reference, int& row, int& column);
// A decimal number from 1 to `max`; false otherwise.
bool ParsePositive(std::string_view text, int max, int& value);

}  // namespace platform::sheet::xml
