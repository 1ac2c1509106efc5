// Editing of a subnet's node and command tables: adding and removing nodes and
// commands, and the commands a pasted node receives. Node n (1-based) is entry n of
// the node table and command k entry k of the command table; a command names its node
// by number. Every removal renumbers what stays behind it. Entries emptied at the end
// of a table by a removal are cleared, so no later addition inherits a deleted value.
#pragma once

#include <optional>
#include <vector>

#include "project/project_records.h"
#include "project/view_labels.h"

// A subnet in general mode ("User Config") holds at most this many user-defined frame
// commands; a pasted node stops there as well.
inline constexpr int kMaxGeneralCommands = 30;

// Appends a node with address "-1" and `name`. Its number, or 0 when the table is full.
int AppendNode(CONFIG& config, const CString& name);

// Removes node `node` and all its commands; the commands that stay keep their order,
// and those of later nodes name their node's new number. Returns, for each command of
// the old table (index = old number - 1), its new number or 0 when it was removed;
// nothing, with nothing changed, when `node` names no node in use.
std::optional<std::vector<int>> RemoveNode(CONFIG& config, int node);

// Removes command `command` (1-based); the later ones move one place down. False, with
// nothing changed, when it names no command in use.
bool RemoveCommand(CONFIG& config, int command);

// The rows of the command picker: the 14 Modbus function names, strings 188..201 in
// this order. Rows 6..11 (codes 7, 8, 11..14) cannot be added.
inline constexpr int kPickerRowCount = 14;
inline constexpr unsigned kPickerFirstString = 188;
struct PickerFunction {
    CString functionCode;
    bool singleCount = false;  // 05 and 06 write one coil or register
};
std::optional<PickerFunction> PickerRowFunction(int row);

enum class TableEdit { Added, Full, Invalid };
struct CommandAddition {
    TableEdit result = TableEdit::Invalid;
    int command = 0;  // the new command's number when added
};

// Appends a Modbus command of `function` for node `node`: its slave address is the
// node's, swap `swap`, scan "Fast scan", the other values empty (count "1" for a
// single-count function). Full at 48 commands; Invalid when `node` names no node.
CommandAddition AppendModbusCommand(CONFIG& config, int node, const PickerFunction& function, const CString& swap,
                                    const ViewLabels& labels);

// The number a node's label carries: its digits in order, read as decimal ("Node -12"
// gives 12, no digits give 0). A number past the range of int gives the largest int.
int NodeLabelNumber(const CString& label);

// Most commands a subnet takes when a node is pasted into it: 30 in general mode.
int PasteCommandLimit(const CONFIG& target, const ViewLabels& labels);

struct PasteResult {
    std::vector<int> added;  // numbers of the commands appended to the target, in order
    bool full = false;       // a command did not fit; the paste stopped there
};

// Gives node `targetNode` of subnet `target` a copy of every command of subnet `source`
// whose slave address is the decimal text of `sourceAddress`. The copies name the new
// node and carry its address; a user-defined frame command (code above 100) keeps its
// code and frame with empty values, "Full word" and "Fast scan"; a Modbus command keeps
// its values but its slave address and check type. Source and target may be the same
// subnet. Nothing is copied when either subnet index or the node is out of range.
PasteResult PasteNodeCommands(SubnetConfigs& configs, int source, int sourceAddress, int target, int targetNode,
                              const ViewLabels& labels);
