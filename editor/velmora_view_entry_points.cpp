// Handlers that the view's message map names and that are built with the editing of
// the project: in-place editors, storing values, the context menu, adding, deleting,
// copying and pasting nodes and commands, and the spreadsheet export. Each is an entry point that does
// nothing yet; the handler replaces its body here when its behaviour is built.
#include "editor/velmora_view.h"

namespace editor {

// Tool > Export EXCEL.
void CVelmoraView::OnExportExcel() {}

}  // namespace editor
