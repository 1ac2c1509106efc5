// Handlers that the view's message map names and that are built with the editing of
// the project: in-place editors, storing values, the context menu, adding, deleting,
// copying and pasting nodes and commands, user-defined commands, the spreadsheet
// export, and the debug monitor that Tool > Debug opens. Each is an entry point that does
// nothing yet; the handler replaces its body here when its behaviour is built.
#include "editor/velmora_view.h"

namespace editor {

// The user-defined commands.
void CVelmoraView::OnDblclkTree() {}
// Tool > Export EXCEL and Tool > Debug (the debug monitor).
void CVelmoraView::OnExportExcel() {}
void CVelmoraView::OnDebug() {}

}  // namespace editor
