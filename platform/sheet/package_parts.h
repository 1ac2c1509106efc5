// The package around a workbook's parts: relationships (which part a sheet's id
// names), part names, the content types, and the calculation chain that must forget
// the cells whose formulas were removed.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/sheet/worksheet_edit.h"

namespace platform::sheet {

struct Relationship {
    std::string id;
    std::string type;
    std::string target;
    bool external = false;
};

// The relationships of a .rels part; false with the reason when it is none.
bool ParseRelationships(std::string_view bytes, std::vector<Relationship>& relationships, std::string& error);
// Whether the relationship type's last segment is `kind` ("worksheet", "calcChain").
bool RelationshipIs(const Relationship& relationship, std::string_view kind);

// The part (a zip entry name, without a leading '/') that `target` names from the
// part `source`: relative to the source's folder, or from the package root when it
// starts with '/'. Percent escapes are decoded. False when it leaves the package.
bool ResolveTarget(std::string_view source, std::string_view target, std::string& part);
// The relationships part of `part`: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels".
std::string RelationshipsPartOf(std::string_view part);

// Removes the relationship with `id` from a .rels document.
void RemoveRelationship(pugi::xml_document& rels, std::string_view id);
// Removes the content type override of `part` from [Content_Types].xml.
void RemoveContentTypeOverride(pugi::xml_document& contentTypes, std::string_view part);

// Removes from a calculation chain the entries of the cells in `removed` (by the
// sheetId of their sheet); every entry left names its sheet. The number of entries left.
std::size_t RemoveCalcChainEntries(pugi::xml_document& calcChain,
                                   const std::map<std::string, std::set<CellPosition>>& removed);

}  // namespace platform::sheet
