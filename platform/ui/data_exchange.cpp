#include "platform/ui/data_exchange.h"

#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"

namespace platform::ui {

void DDX_Text(DataExchange& dx, int id, std::string& value)
{
    Control& control = dx.GetWindow().Get<Control>(id);
    if (dx.Saving())
        value = control.Text();
    else
        control.SetText(value);
}

void DDX_CBIndex(DataExchange& dx, int id, int& index)
{
    ComboBox& combo = dx.GetWindow().GetCombo(id);
    if (dx.Saving())
        index = combo.GetCurSel();
    else
        combo.SetCurSel(index);
}

void DDX_CBString(DataExchange& dx, int id, std::string& value)
{
    ComboBox& combo = dx.GetWindow().GetCombo(id);
    if (dx.Saving()) {
        value = combo.Text();
        return;
    }
    if (combo.SelectString(-1, value) == CB_ERR && combo.IsEditable())
        combo.SetText(value);
}

void DDX_Check(DataExchange& dx, int id, int& state)
{
    Button& button = dx.GetWindow().GetButton(id);
    if (dx.Saving())
        state = button.GetCheck();
    else
        button.SetCheck(state);
}

void DDX_Radio(DataExchange& dx, int id, int& index)
{
    const auto& controls = dx.GetWindow().Controls();
    std::size_t at = 0;
    while (at < controls.size() && controls[at]->Id() != id)
        ++at;
    if (dx.Saving())
        index = -1;
    for (int n = 0; at < controls.size(); ++at, ++n) {
        auto* radio = dynamic_cast<Button*>(controls[at].get());
        if (!radio || radio->Kind() != ControlKind::RadioButton ||
            (n > 0 && radio->HasStyle(res::cs::Group)))
            break;
        if (dx.Saving()) {
            if (radio->GetCheck() && index < 0)
                index = n;
        } else {
            radio->SetCheck(n == index ? 1 : 0);
        }
    }
}

}  // namespace platform::ui
