// Toolbar 182: the main window's twelve buttons, left to right, with the icons of
// res/icons.
#include "res/menu_182.h"
#include "res/toolbar_template.h"

namespace res {
namespace {

const ToolbarRegistration kToolbar{{kMainFrameResource, 16, 16, {
    {cmd::FileNew, "new"},
    {cmd::FileOpen, "open"},
    {cmd::FileSave, "save"},
    {},
    {cmd::AddNode, "add_node"},
    {cmd::DeleteNode, "delete_node"},
    {cmd::AddCommand, "add_command"},
    {cmd::DeleteCommand, "delete_command"},
    {},
    {cmd::Upload, "upload"},
    {cmd::Download, "download"},
    {cmd::ConflictDetection, "conflict"},
    {cmd::ExportExcel, "export_excel"},
    {cmd::Debug, "debug"}}}};

}  // namespace
}  // namespace res
