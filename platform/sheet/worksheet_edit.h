// Cells written into a worksheet's XML: the checks a template's worksheet must pass
// before cells are written into it, and the writing itself (rows and cells kept in
// order, styles kept or taken from the row or column, formulas of overwritten cells
// removed, the dimension made to cover the used range).
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include <pugixml.hpp>

namespace platform::sheet {

using CellPosition = std::pair<int, int>;  // row, column, both from 1
// Cleaned texts (xml::CellText) by cell.
using CellEdits = std::map<CellPosition, std::string>;

// False with the reason when the document is no worksheet, or its rows or the cells
// of a row are out of order, repeated, or carry references that do not fit.
bool CheckWorksheet(const pugi::xml_document& doc, std::string& error);

// Writes `edits` into a document that passed CheckWorksheet. `formulasRemoved`
// receives every cell whose formula went: the overwritten ones, the cells that shared
// the formula of an overwritten cell, and the anchor of an array formula whose range
// holds an overwritten cell (their cached values stay).
void ApplyCellEdits(pugi::xml_document& doc, const CellEdits& edits, std::set<CellPosition>& formulasRemoved);

}  // namespace platform::sheet
