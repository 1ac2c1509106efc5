// User-defined frame commands of a subnet in general mode ("User Config"): adding one
// to a node, and the caption the frame editor shows for a command.
#pragma once

#include "editor/logic/node_ops.h"
#include "project/project_records.h"
#include "project/view_labels.h"

struct GeneralCommandAddition {
    TableEdit result = TableEdit::Invalid;
    int command = 0;      // the new command's number (1-based) when added
    long frameNumber = 0; // N of its function code 100 + N
};

// Appends a user-defined frame command for node `node`: slave address the node's,
// "Full word", "Fast scan", the other values empty and an all-zero frame. Its frame
// number is one more than the node's frames before it (codes above 100). Full, with
// nothing changed, when the subnet already holds kMaxGeneralCommands commands of any
// kind; Invalid when `node` names no node.
GeneralCommandAddition AppendGeneralCommand(CONFIG& config, int node, const ViewLabels& labels);

// The frame number of a user-defined command: its code's number less 100.
long FrameNumberOf(const INSTRUCTION& command);

// The frame editor's caption: "Node-" + address + "Command-" + number, without blanks.
CString FrameEditorCaption(const CString& nodeAddress, long frameNumber);
