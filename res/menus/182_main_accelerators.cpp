// Accelerator table 182: the main window's keys.
#include "res/accelerator_table.h"
#include "res/menu_182.h"

namespace res {
namespace {

const AcceleratorRegistration kAccelerators{{kMainFrameResource, {
    {'N', mod::Ctrl, cmd::FileNew},
    {'O', mod::Ctrl, cmd::FileOpen},
    {'S', mod::Ctrl, cmd::FileSave},
    {'P', mod::Ctrl, cmd::FilePrint},
    {'Z', mod::Ctrl, cmd::EditUndo},
    {key::Back, mod::Alt, cmd::EditUndo},
    {'X', mod::Ctrl, cmd::EditCut},
    {key::Delete, mod::Shift, cmd::EditCut},
    {'C', mod::Ctrl, cmd::EditCopy},
    {key::Insert, mod::Ctrl, cmd::EditCopy},
    {'V', mod::Ctrl, cmd::EditPaste},
    {key::Insert, mod::Shift, cmd::EditPaste},
    {key::F6, mod::None, cmd::NextPane},
    {key::F6, mod::Shift, cmd::PrevPane}}}};

}  // namespace
}  // namespace res
