// Which widget draws a control model, by control kind. The kinds of platform/ui are
// drawn by the widgets of this folder; views of other kinds (the grid, the tree)
// register theirs:
//
//     // platform/qt/grid_view.h declares   void RegisterGridView();
//     // platform/qt/tree_view.h declares   void RegisterTreeView();
//     void RegisterGridView() {
//         RegisterWidgetMaker(res::ControlKind::Grid, [](Control& c, QWidget* parent,
//                                                        const DialogUnits& units) { ... });
//     }
//
// RegisterStandardWidgets calls those two when their headers exist, so no
// registration depends on static initialisation inside a static library.
#pragma once

#include <functional>
#include <memory>

#include "platform/qt/control_widget.h"

namespace velmora::qt {

using WidgetMaker = std::function<std::unique_ptr<ControlWidget>(platform::ui::Control&, QWidget* parent,
                                                                 const DialogUnits& units)>;

// A later maker for the same kind replaces the earlier one.
void RegisterWidgetMaker(res::ControlKind kind, WidgetMaker maker);
// Custom controls are told apart by their class name.
void RegisterCustomWidgetMaker(const std::string& className, WidgetMaker maker);

// Registers the makers of every kind this folder and the view files draw; once.
void RegisterStandardWidgets();

// The widget of `control`: the registered maker, else a plain frame that names the
// control's kind (so a missing view shows, rather than hides, the control).
std::unique_ptr<ControlWidget> MakeControlWidget(platform::ui::Control& control, QWidget* parent,
                                                 const DialogUnits& units);

}  // namespace velmora::qt
