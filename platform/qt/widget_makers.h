// The registry of widget makers: which function makes the widget of a control model,
// by control kind or, for custom controls, by class name. The widget files register
// their makers here; widget_factory fills it and looks controls up in it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/qt/control_widget.h"

namespace velmora::qt {

using WidgetMaker = std::function<std::unique_ptr<ControlWidget>(platform::ui::Control&, QWidget* parent,
                                                                 const DialogUnits& units)>;

// A later maker for the same kind replaces the earlier one.
void RegisterWidgetMaker(res::ControlKind kind, WidgetMaker maker);
// Custom controls are told apart by their class name.
void RegisterCustomWidgetMaker(const std::string& className, WidgetMaker maker);

// The registered maker of a kind or a custom class; null when there is none.
const WidgetMaker* FindWidgetMaker(res::ControlKind kind);
const WidgetMaker* FindCustomWidgetMaker(const std::string& className);

}  // namespace velmora::qt
