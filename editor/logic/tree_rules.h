// What the project tree shows and how an item is recognised. The tree's levels are
// known only by their texts: an item is a subnet item when its own text is a subnet
// label, a node when its parent's is, a command when its grandparent's is.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "project/project_records.h"
#include "project/view_labels.h"

enum class TreeItemKind { None, Fieldbus, Subnet, Node, Command };

struct TreeItemClass {
    TreeItemKind kind = TreeItemKind::None;
    int subnet = -1;       // 0..3, or -1 when the item belongs to no subnet
    bool busSide = false;  // the item, its parent or its grandparent is the fieldbus item
};

// Classifies an item from its text (t0), its parent's (t1) and its grandparent's
// (t2); a missing parent or grandparent gives the empty text. Comparisons are exact.
TreeItemClass ClassifyTreeItem(const ViewLabels& labels, const CString& t0, const CString& t1, const CString& t2);

// The top-level items of a family and model, from the top.
struct TreeRoots {
    std::vector<CString> texts;
    int fieldbus = -1;                     // index into texts, -1 when there is none
    std::array<int, kSubnetCount> subnet{-1, -1, -1, -1};  // index into texts per subnet
};

// Empty when the family is outside 0..4.
std::optional<TreeRoots> TreeRootsFor(int family, int model, const ViewLabels& labels);

// A command's function code read as a decimal number, as the C library reads it:
// blanks, a sign and digits; a text without digits reads as 0, a number past the
// range stops at its ends.
long FunctionCodeNumber(const CString& functionCode);

// Text of a command's tree item: the function's name for the Modbus codes, or
// "Command-" and the frame number for a user-defined command of a subnet in general
// mode (code above 100). Empty when the command gets no item.
std::optional<CString> CommandItemText(const ViewLabels& labels, const CString& functionCode, bool generalMode);

// The children that a loaded project puts under one subnet item.
struct TreeCommandEntry {
    CString text;
    uint32_t data = 0;  // the command's position in the subnet's table + 1
};
struct TreeNodeEntry {
    CString text;
    uint32_t data = 0;  // the node's position in the subnet's table + 1
    bool expanded = false;
    std::vector<TreeCommandEntry> commands;
};
using SubnetChildren = std::array<std::vector<TreeNodeEntry>, kSubnetCount>;

// The node and command items of a project for a family and model. Only subnets whose
// protocol shows children get any. Counts beyond the tables are cut to the tables,
// and a command whose node number names no node in use gets no item.
SubnetChildren ProjectTreeChildren(int family, int model, const SubnetConfigs& config, const ViewLabels& labels);
