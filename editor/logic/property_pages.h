// The pages that the property grid shows for a selected tree item: the fieldbus side,
// a subnet, a node or a command. Each page is a list of rows (label in column 0, value
// in column 1, colour of the value cell) together with the enabling of the editing
// commands that the selection brings. The layouts themselves are tables of data in
// property_pages.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "project/project_records.h"
#include "project/view_labels.h"

constexpr uint32_t kCellWhite = 0xFFFFFF;  // a value that can be changed here
constexpr uint32_t kCellGrey = 0xC8C8C8;   // a value that is not to be changed here
constexpr int kGridRows = 24;
constexpr int kGridCols = 2;
constexpr long kGridColWidth = 4500;  // twips, both columns

// Page numbers as the in-place editors name them.
enum PageNumber { kPageFieldbus = 1, kPageSubnet = 2, kPageNode = 3, kPageCommand = 4 };

struct PageRow {
    CString label;
    CString value;
    uint32_t colour = kCellWhite;  // of the value cell
    bool operator==(const PageRow&) const = default;
};

// The four flags that enable Add Node, Add Command, Delete Node and Delete Command.
struct EditFlags {
    bool addNode = false;
    bool addCmd = false;
    bool deleteNode = false;
    bool deleteCmd = false;
    bool operator==(const EditFlags&) const = default;
};

struct PropertyPage {
    std::vector<PageRow> rows;  // row r of the grid; rows beyond stay empty and white
    EditFlags flags;
    std::optional<bool> pulseOutput;  // the shown output mode is "Pulse output"; empty: keep the old state
};

// What the pages read besides the records.
struct PageContext {
    int family = 2;                 // g_nFieldbusType
    bool interfaceVariant = false;  // g_bInterfaceVariant
    bool dataFilterMode = false;    // g_bDataFilterMode
};

// Shows "-1" (not set) as an empty cell.
CString BlankIfUnset(const CString& value);
// A mapping address with "H" appended; empty or "-1" shows an empty cell.
CString MapAddressText(const CString& value);

PropertyPage FieldbusPage(const ViewLabels& labels, const PageContext& ctx, const FIELDBUS& fieldbus,
                          const CONFIG& subnet0);
PropertyPage SubnetPage(const ViewLabels& labels, const PageContext& ctx, const CONFIG& subnet);
// Node number n is the item's data (1-based).
PropertyPage NodePage(const ViewLabels& labels, const CONFIG& subnet, long n);

// Command number c is the item's data (1-based). A Modbus command page first brings
// the command's slave address (from its node) and check type (from the subnet's
// transmission mode) up to date in the record itself. The general-mode page writes
// the command number and sets cmdNumberState to 2.
PropertyPage CommandPage(const ViewLabels& labels, const PageContext& ctx, CONFIG& subnet, long c,
                         int& cmdNumberState);
