// What a click on a cell of the property grid opens: the help text of the row, and
// whether the value may be edited there, with the drop-down list of choices or with
// the single-line edit. Pages and rows are those of property_pages.h.
#pragma once

#include <vector>

#include "project/project_records.h"
#include "project/view_labels.h"

// What the editors read besides the records.
struct EditorContext {
    int family = 2;                 // g_nFieldbusType
    bool interfaceVariant = false;  // g_bInterfaceVariant
    bool dataFilterMode = false;    // g_bDataFilterMode
    bool pulseOutput = false;       // the shown subnet's output mode is "Pulse output"
};

// The help pane after a click: a new text, left as it is, or the click ends at once
// (no help text, no editor).
struct HelpPane {
    enum class Action { Set, Unchanged, Stop };
    Action action = Action::Unchanged;
    CString text;
    bool operator==(const HelpPane&) const = default;
};

// `subnet` is the record of the clicked item's subnet, `subnet0` record 0.
HelpPane HelpTextFor(const ViewLabels& labels, const EditorContext& ctx, int page, int row, const CONFIG& subnet,
                     const CONFIG& subnet0);

enum class CellEditorKind { None, Choices, Edit };

struct CellEditor {
    CellEditorKind kind = CellEditorKind::None;
    std::vector<CString> choices;  // in the order they are added to the list
    bool operator==(const CellEditor&) const = default;
};

// The editor of a value cell (column 1). `command` is the command of the clicked
// item on the command page (its function code limits the page); ignored elsewhere.
CellEditor EditorFor(const ViewLabels& labels, const EditorContext& ctx, int page, int row, const CONFIG& subnet,
                     const CONFIG& subnet0, const INSTRUCTION& command);

// "RS485" when the interface is "RS232", else "RS232": the interface that is not used.
CString OtherInterfaceOf(const CString& interface);
