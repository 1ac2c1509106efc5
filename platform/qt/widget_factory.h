// Which widget draws a control model. The kinds of platform/ui are drawn by the
// widgets of this folder; the grid and tree views register their own makers
// (RegisterGridView, RegisterTreeView) in the registry of widget_makers.h.
// RegisterStandardWidgets calls every registration, so none depends on static
// initialisation inside a static library.
#pragma once

#include <memory>

#include "platform/qt/control_widget.h"
#include "platform/qt/widget_makers.h"

namespace velmora::qt {

// Registers the makers of every kind this folder and the view files draw; once.
void RegisterStandardWidgets();

// The widget of `control`: the registered maker, else a plain frame that names the
// control's kind (so a missing view shows, rather than hides, the control).
std::unique_ptr<ControlWidget> MakeControlWidget(platform::ui::Control& control, QWidget* parent,
                                                 const DialogUnits& units);

}  // namespace velmora::qt
