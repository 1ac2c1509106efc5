#include "platform/qt/widget_factory.h"

#include <QLabel>
#include <map>
#include <string>

#include "platform/qt/button_widget.h"
#include "platform/qt/combo_widget.h"
#include "platform/qt/edit_widget.h"
#include "platform/qt/label_widget.h"
#include "platform/qt/list_widget.h"
#include "platform/qt/report_widget.h"

#if __has_include("platform/qt/grid_view.h")
#include "platform/qt/grid_view.h"
#define VELMORA_QT_GRID_VIEW 1
#endif
#if __has_include("platform/qt/tree_view.h")
#include "platform/qt/tree_view.h"
#define VELMORA_QT_TREE_VIEW 1
#endif

namespace velmora::qt {

using platform::ui::Control;
using res::ControlKind;

namespace {
std::map<ControlKind, WidgetMaker>& Makers()
{
    static std::map<ControlKind, WidgetMaker> makers;
    return makers;
}

std::map<std::string, WidgetMaker>& CustomMakers()
{
    static std::map<std::string, WidgetMaker> makers;
    return makers;
}

template <class Model, class W>
WidgetMaker Maker()
{
    return [](Control& control, QWidget* parent, const DialogUnits& units) -> std::unique_ptr<ControlWidget> {
        auto* model = dynamic_cast<Model*>(&control);
        if (!model)
            return nullptr;
        return std::make_unique<W>(*model, parent, units);
    };
}

// A control nobody draws: a sunken frame naming its kind.
class PlaceholderWidget : public ControlWidget {
public:
    PlaceholderWidget(Control& control, QWidget* parent, const DialogUnits& units)
        : ControlWidget(control, new QLabel(parent), units)
    {
        auto* label = static_cast<QLabel*>(Widget());
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setText(QString::fromLatin1(res::ControlKindName(control.Kind())));
        label->setFocusPolicy(control.CanTakeFocus() ? Qt::StrongFocus : Qt::NoFocus);
    }

protected:
    void SyncContent(platform::ui::Change) override {}
};
}  // namespace

void RegisterWidgetMaker(ControlKind kind, WidgetMaker maker) { Makers()[kind] = std::move(maker); }

void RegisterCustomWidgetMaker(const std::string& className, WidgetMaker maker)
{
    CustomMakers()[className] = std::move(maker);
}

void RegisterStandardWidgets()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    using platform::ui::Button;
    auto button = Maker<Button, ButtonWidget>();
    RegisterWidgetMaker(ControlKind::PushButton, button);
    RegisterWidgetMaker(ControlKind::CheckBox, button);
    RegisterWidgetMaker(ControlKind::RadioButton, button);
    RegisterWidgetMaker(ControlKind::GroupBox, [](Control& c, QWidget* parent, const DialogUnits& units) {
        return std::make_unique<GroupBoxWidget>(c, parent, units);
    });
    RegisterWidgetMaker(ControlKind::Static, Maker<platform::ui::StaticText, LabelWidget>());
    RegisterWidgetMaker(ControlKind::Picture, Maker<platform::ui::Picture, PictureWidget>());
    RegisterWidgetMaker(ControlKind::ComboBox, Maker<platform::ui::ComboBox, ComboWidget>());
    RegisterWidgetMaker(ControlKind::Edit, Maker<platform::ui::Edit, EditWidget>());
    RegisterWidgetMaker(ControlKind::IpAddress, Maker<platform::ui::IpAddress, IpAddressWidget>());
    RegisterWidgetMaker(ControlKind::ListBox, Maker<platform::ui::ListBox, ListWidget>());
    RegisterWidgetMaker(ControlKind::CheckListBox, Maker<platform::ui::ListBox, ListWidget>());
    RegisterWidgetMaker(ControlKind::ReportList, Maker<platform::ui::ReportList, ReportWidget>());
    RegisterWidgetMaker(ControlKind::Progress, [](Control& c, QWidget* parent, const DialogUnits& units) {
        return std::make_unique<ProgressWidget>(c, parent, units);
    });
#ifdef VELMORA_QT_GRID_VIEW
    RegisterGridView();
#endif
#ifdef VELMORA_QT_TREE_VIEW
    RegisterTreeView();
#endif
}

std::unique_ptr<ControlWidget> MakeControlWidget(Control& control, QWidget* parent, const DialogUnits& units)
{
    RegisterStandardWidgets();
    std::unique_ptr<ControlWidget> made;
    if (control.Kind() == ControlKind::Custom) {
        auto it = CustomMakers().find(control.ClassName());
        if (it != CustomMakers().end())
            made = it->second(control, parent, units);
    }
    if (!made) {
        auto it = Makers().find(control.Kind());
        if (it != Makers().end())
            made = it->second(control, parent, units);
    }
    if (!made)
        made = std::make_unique<PlaceholderWidget>(control, parent, units);
    return made;
}

}  // namespace velmora::qt
