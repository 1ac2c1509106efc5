#include "platform/sheet/worksheet_edit.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/sheet/xml_part.h"

namespace platform::sheet {

namespace {
using xml::Child;
using xml::LocalName;

constexpr std::string_view kStrictSpreadsheetNs = "http://purl.oclc.org/ooxml/spreadsheetml/main";

bool IsElement(pugi::xml_node node, std::string_view local)
{
    return node.type() == pugi::node_element && LocalName(node.name()) == local;
}

bool IsTrue(pugi::xml_attribute attribute)
{
    const std::string_view v = attribute.value();
    return v == "1" || v == "true";
}

// Calls `visit(row, column, cell)` for every cell of the sheet, numbering rows and
// cells without a reference after the one before them. False, with what is wrong in
// `error`, at the first row or cell that is unreadable or out of order.
bool WalkCells(pugi::xml_node sheetData, const std::function<void(int, int, pugi::xml_node)>& visit,
               std::string& error)
{
    int rowNumber = 0;
    for (pugi::xml_node row = sheetData.first_child(); row; row = row.next_sibling()) {
        if (!IsElement(row, "row"))
            continue;
        int r = rowNumber + 1;
        const pugi::xml_attribute ra = row.attribute("r");
        if (ra && !xml::ParsePositive(ra.value(), xml::kMaxRow, r)) {
            error = std::string("a row has the number \"") + ra.value() + "\"";
            return false;
        }
        if (r <= rowNumber || r > xml::kMaxRow) {
            error = "row " + std::to_string(r) + " comes after row " + std::to_string(rowNumber);
            return false;
        }
        rowNumber = r;
        int column = 0;
        for (pugi::xml_node cell = row.first_child(); cell; cell = cell.next_sibling()) {
            if (!IsElement(cell, "c"))
                continue;
            int cr = rowNumber;
            int cc = column + 1;
            const pugi::xml_attribute ca = cell.attribute("r");
            if (ca && !xml::ParseCellReference(ca.value(), cr, cc)) {
                error = "row " + std::to_string(rowNumber) + " has a cell \"" + ca.value() + "\"";
                return false;
            }
            if (cr != rowNumber || cc <= column || cc > xml::kMaxColumn) {
                error = "row " + std::to_string(rowNumber) + ": cell " + xml::CellReference(cr, cc) +
                        " is out of place";
                return false;
            }
            column = cc;
            visit(rowNumber, column, cell);
        }
    }
    return true;
}

// WalkCells on a sheet that passed CheckWorksheet (with its cells written since).
void ForEachCell(pugi::xml_node sheetData, const std::function<void(int, int, pugi::xml_node)>& visit)
{
    std::string checked;
    WalkCells(sheetData, visit, checked);
}

// The element after which a child of the worksheet that comes after all of `before`
// (in the order the file format fixes) is put; an empty node: put it first.
pugi::xml_node LastOf(pugi::xml_node root, std::initializer_list<std::string_view> before)
{
    pugi::xml_node last;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const std::string_view local = LocalName(child.name());
        if (std::find(before.begin(), before.end(), local) != before.end())
            last = child;
    }
    return last;
}

pugi::xml_node InsertAfter(pugi::xml_node root, pugi::xml_node after, std::string_view local)
{
    const std::string name = xml::SameNamespaceName(root, local);
    return after ? root.insert_child_after(name.c_str(), after) : root.prepend_child(name.c_str());
}

struct Indexed {
    int number;
    pugi::xml_node node;
};

// The rows of sheetData, each given its number as an explicit reference, so that rows
// put between them cannot change the numbers of the ones without.
std::vector<Indexed> IndexRows(pugi::xml_node sheetData)
{
    std::vector<Indexed> rows;
    int number = 0;
    for (pugi::xml_node row = sheetData.first_child(); row; row = row.next_sibling()) {
        if (!IsElement(row, "row"))
            continue;
        int r = number + 1;
        if (!xml::ParsePositive(row.attribute("r").value(), xml::kMaxRow, r)) {
            r = number + 1;
            (row.attribute("r") ? row.attribute("r") : row.prepend_attribute("r")).set_value(r);
        }
        number = r;
        rows.push_back({r, row});
    }
    return rows;
}

std::vector<Indexed> IndexCells(pugi::xml_node row, int rowNumber)
{
    std::vector<Indexed> cells;
    int column = 0;
    for (pugi::xml_node cell = row.first_child(); cell; cell = cell.next_sibling()) {
        if (!IsElement(cell, "c"))
            continue;
        int r = 0;
        int c = column + 1;
        if (!xml::ParseCellReference(cell.attribute("r").value(), r, c)) {
            c = column + 1;
            const std::string reference = xml::CellReference(rowNumber, c);
            (cell.attribute("r") ? cell.attribute("r") : cell.prepend_attribute("r")).set_value(reference.c_str());
        }
        column = c;
        cells.push_back({c, cell});
    }
    return cells;
}

struct ColumnStyle {
    int min;
    int max;
    std::string style;
};

std::vector<ColumnStyle> ColumnStyles(pugi::xml_node root)
{
    std::vector<ColumnStyle> styles;
    for (pugi::xml_node cols = root.first_child(); cols; cols = cols.next_sibling()) {
        if (!IsElement(cols, "cols"))
            continue;
        for (pugi::xml_node col = cols.first_child(); col; col = col.next_sibling()) {
            int min = 0;
            int max = 0;
            const pugi::xml_attribute style = col.attribute("style");
            if (IsElement(col, "col") && style && xml::ParsePositive(col.attribute("min").value(), xml::kMaxColumn, min) &&
                xml::ParsePositive(col.attribute("max").value(), xml::kMaxColumn, max))
                styles.push_back({min, max, style.value()});
        }
    }
    return styles;
}

// Replaces what the cell holds by `text`, keeping its style and its other attributes.
void WriteText(pugi::xml_node cell, const std::string& text, const CellPosition& at,
               std::set<CellPosition>& formulasRemoved, std::set<std::string>& sharedRemoved)
{
    for (pugi::xml_node child = cell.first_child(); child;) {
        const pugi::xml_node next = child.next_sibling();
        if (IsElement(child, "f")) {
            formulasRemoved.insert(at);
            if (std::string_view(child.attribute("t").value()) == "shared" && child.attribute("ref"))
                sharedRemoved.insert(child.attribute("si").value());
        }
        if (IsElement(child, "f") || IsElement(child, "v") || IsElement(child, "is"))
            cell.remove_child(child);
        child = next;
    }
    // The type, and the metadata that belong to a formula or a value.
    cell.remove_attribute("t");
    cell.remove_attribute("cm");
    cell.remove_attribute("vm");
    if (text.empty())
        return;
    cell.append_attribute("t").set_value("inlineStr");
    pugi::xml_node is = cell.prepend_child(xml::SameNamespaceName(cell, "is").c_str());
    pugi::xml_node t = is.append_child(xml::SameNamespaceName(cell, "t").c_str());
    t.append_attribute("xml:space").set_value("preserve");
    t.append_child(pugi::node_pcdata).set_value(text.c_str());
}

bool ParseRange(std::string_view ref, CellPosition& first, CellPosition& last)
{
    const std::size_t colon = ref.find(':');
    const std::string_view a = ref.substr(0, colon);
    const std::string_view b = colon == std::string_view::npos ? a : ref.substr(colon + 1);
    return xml::ParseCellReference(a, first.first, first.second) &&
           xml::ParseCellReference(b, last.first, last.second);
}

// Formulas that cannot stay once the edited cells lost theirs: cells sharing the
// formula of an overwritten cell, and array formulas over an overwritten cell.
void RemoveDependentFormulas(pugi::xml_node sheetData, const CellEdits& edits, const std::set<std::string>& sharedRemoved,
                             std::set<CellPosition>& formulasRemoved)
{
    ForEachCell(sheetData, [&](int row, int column, pugi::xml_node cell) {
        const pugi::xml_node f = Child(cell, "f");
        if (!f)
            return;
        const std::string_view type = f.attribute("t").value();
        bool remove = false;
        if (type == "shared") {
            remove = sharedRemoved.count(f.attribute("si").value()) > 0;
        } else if ((type == "array" || type == "dataTable") && f.attribute("ref")) {
            CellPosition first;
            CellPosition last;
            if (ParseRange(f.attribute("ref").value(), first, last)) {
                for (auto it = edits.lower_bound({first.first, 0}); it != edits.end() && it->first.first <= last.first;
                     ++it) {
                    if (it->first.second >= first.second && it->first.second <= last.second) {
                        remove = true;
                        break;
                    }
                }
            }
        }
        if (remove) {
            cell.remove_child(f);
            formulasRemoved.insert({row, column});
        }
    });
}

void FixDimension(pugi::xml_node root, pugi::xml_node sheetData)
{
    int minRow = 0, maxRow = 0, minColumn = 0, maxColumn = 0;
    ForEachCell(sheetData, [&](int row, int column, pugi::xml_node) {
        if (minRow == 0) {
            minRow = maxRow = row;
            minColumn = maxColumn = column;
            return;
        }
        minRow = std::min(minRow, row);
        maxRow = std::max(maxRow, row);
        minColumn = std::min(minColumn, column);
        maxColumn = std::max(maxColumn, column);
    });
    std::string ref = "A1";
    if (minRow != 0) {
        ref = xml::CellReference(minRow, minColumn);
        if (minRow != maxRow || minColumn != maxColumn)
            ref += ":" + xml::CellReference(maxRow, maxColumn);
    }
    pugi::xml_node dimension = Child(root, "dimension");
    if (!dimension)
        dimension = InsertAfter(root, LastOf(root, {"sheetPr"}), "dimension");
    (dimension.attribute("ref") ? dimension.attribute("ref") : dimension.append_attribute("ref"))
        .set_value(ref.c_str());
}
}  // namespace

bool CheckWorksheet(const pugi::xml_document& doc, std::string& error)
{
    const pugi::xml_node root = doc.document_element();
    if (LocalName(root.name()) != "worksheet") {
        error = std::string("the root element is <") + root.name() + ">, not <worksheet>";
        return false;
    }
    const std::string_view ns = xml::NamespaceOf(root, xml::Prefix(root.name()));
    if (ns != xml::kSpreadsheetNs && ns != kStrictSpreadsheetNs) {
        error = "the worksheet is in the namespace \"" + std::string(ns) + "\"";
        return false;
    }
    return WalkCells(Child(root, "sheetData"), [](int, int, pugi::xml_node) {}, error);
}

void ApplyCellEdits(pugi::xml_document& doc, const CellEdits& edits, std::set<CellPosition>& formulasRemoved)
{
    const pugi::xml_node root = doc.document_element();
    pugi::xml_node sheetData = Child(root, "sheetData");
    if (!sheetData)
        sheetData = InsertAfter(root, LastOf(root, {"sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols"}),
                                "sheetData");
    const std::vector<ColumnStyle> columnStyles = ColumnStyles(root);
    const std::vector<Indexed> rows = IndexRows(sheetData);
    const std::string rowName = xml::SameNamespaceName(root, "row");
    const std::string cellName = xml::SameNamespaceName(root, "c");
    std::set<std::string> sharedRemoved;

    auto nextRow = rows.begin();
    for (auto edit = edits.begin(); edit != edits.end();) {
        const int rowNumber = edit->first.first;
        while (nextRow != rows.end() && nextRow->number < rowNumber)
            ++nextRow;
        pugi::xml_node row;
        if (nextRow != rows.end() && nextRow->number == rowNumber) {
            row = nextRow->node;
        } else {
            row = nextRow != rows.end() ? sheetData.insert_child_before(rowName.c_str(), nextRow->node)
                                        : sheetData.append_child(rowName.c_str());
            row.append_attribute("r").set_value(rowNumber);
        }
        // The spans of a row only hint at its cells; one that no longer fits would mislead.
        row.remove_attribute("spans");
        std::string rowStyle;
        if (IsTrue(row.attribute("customFormat")))
            rowStyle = row.attribute("s").value();

        const std::vector<Indexed> cells = IndexCells(row, rowNumber);
        auto nextCell = cells.begin();
        pugi::xml_node lastCell = cells.empty() ? pugi::xml_node() : cells.back().node;
        for (; edit != edits.end() && edit->first.first == rowNumber; ++edit) {
            const int column = edit->first.second;
            while (nextCell != cells.end() && nextCell->number < column)
                ++nextCell;
            pugi::xml_node cell;
            if (nextCell != cells.end() && nextCell->number == column) {
                cell = nextCell->node;
            } else {
                if (nextCell != cells.end())
                    cell = row.insert_child_before(cellName.c_str(), nextCell->node);
                else if (lastCell)
                    cell = lastCell = row.insert_child_after(cellName.c_str(), lastCell);
                else
                    cell = lastCell = row.prepend_child(cellName.c_str());
                cell.append_attribute("r").set_value(xml::CellReference(rowNumber, column).c_str());
                std::string style = rowStyle;
                if (style.empty()) {
                    for (const ColumnStyle& cs : columnStyles) {
                        if (column >= cs.min && column <= cs.max) {
                            style = cs.style;
                            break;
                        }
                    }
                }
                if (!style.empty())
                    cell.append_attribute("s").set_value(style.c_str());
            }
            WriteText(cell, edit->second, edit->first, formulasRemoved, sharedRemoved);
        }
    }
    RemoveDependentFormulas(sheetData, edits, sharedRemoved, formulasRemoved);
    FixDimension(root, sheetData);
}

}  // namespace platform::sheet
