#include "platform/qt/widget_factory.h"

#include <QLabel>
#include <string>

#include "platform/qt/button_widget.h"
#include "platform/qt/combo_widget.h"
#include "platform/qt/edit_widget.h"
#include "platform/qt/grid_view.h"
#include "platform/qt/label_widget.h"
#include "platform/qt/list_widget.h"
#include "platform/qt/report_widget.h"
#include "platform/qt/tree_view.h"

namespace velmora::qt {

using platform::ui::Control;
using res::ControlKind;

namespace {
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
    RegisterGridView();
    RegisterTreeView();
}

std::unique_ptr<ControlWidget> MakeControlWidget(Control& control, QWidget* parent, const DialogUnits& units)
{
    RegisterStandardWidgets();
    std::unique_ptr<ControlWidget> made;
    if (control.Kind() == ControlKind::Custom) {
        if (const WidgetMaker* maker = FindCustomWidgetMaker(control.ClassName()))
            made = (*maker)(control, parent, units);
    }
    if (!made) {
        if (const WidgetMaker* maker = FindWidgetMaker(control.Kind()))
            made = (*maker)(control, parent, units);
    }
    if (!made)
        made = std::make_unique<PlaceholderWidget>(control, parent, units);
    return made;
}

}  // namespace velmora::qt
