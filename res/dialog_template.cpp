#include "res/dialog_template.h"

#include "res/resource_registry.h"

namespace res {

namespace {
using Registry = ResourceRegistry<DialogTemplate>;
}

const char* ControlKindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Static: return "static";
    case ControlKind::Picture: return "picture";
    case ControlKind::PushButton: return "button";
    case ControlKind::CheckBox: return "check box";
    case ControlKind::RadioButton: return "radio button";
    case ControlKind::GroupBox: return "group box";
    case ControlKind::ComboBox: return "combo box";
    case ControlKind::Edit: return "edit";
    case ControlKind::ListBox: return "list box";
    case ControlKind::CheckListBox: return "check list box";
    case ControlKind::ReportList: return "report list";
    case ControlKind::Progress: return "progress";
    case ControlKind::IpAddress: return "IP address";
    case ControlKind::Tree: return "tree";
    case ControlKind::Grid: return "grid";
    case ControlKind::Custom: return "custom";
    }
    return "?";
}

const ControlTemplate* DialogTemplate::FindControl(int controlId) const
{
    for (const ControlTemplate& c : controls)
        if (c.id == controlId && controlId != kStaticId)
            return &c;
    return nullptr;
}

const DialogTemplate* FindDialogTemplate(unsigned id) { return FindDialogTemplate(id, CurrentLanguage()); }

const DialogTemplate* FindDialogTemplate(unsigned id, Language language)
{
    return Registry::Instance().Find(id, language);
}

bool HasDialogTemplate(unsigned id, Language language) { return Registry::Instance().Has(id, language); }

DialogRegistration::DialogRegistration(DialogTemplate dialog)
{
    const unsigned id = dialog.id;
    const Language language = dialog.language;
    Registry::Instance().Add(id, language, std::move(dialog));
}

}  // namespace res
