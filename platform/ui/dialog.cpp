#include "platform/ui/dialog.h"

#include "platform/ui/button.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/host.h"
#include "platform/ui/message_box.h"

namespace platform::ui {

Dialog::Dialog(unsigned templateId, Window* parent) : Window(templateId, parent)
{
    // The platform's own entries; a dialog maps these ids again to replace them.
    MapNotify(IDOK, BN_CLICKED, [this](const Notification&) { OnOK(); });
    MapNotify(IDCANCEL, BN_CLICKED, [this](const Notification&) { OnCancel(); });
}

Dialog::~Dialog() = default;

int Dialog::DoModal()
{
    if (m_ranModal)
        DestroyControls();
    m_ranModal = true;
    CreateControls();
    m_modal = true;
    m_ended = false;
    m_result = 0;
    const FocusManager::Saved saved = FocusManager::TakeForModal();
    InitDialog();
    Show(true);
    GetHost().RunModal(*this);
    if (!m_ended)
        EndDialog(IDCANCEL);
    Show(false);
    // The dialog is finished: its focused control loses the focus without a word.
    FocusManager::WindowDestroyed(*this);
    FocusManager::RestoreAfterModal(saved);
    m_modal = false;
    return m_result;
}

void Dialog::InitDialog()
{
    FocusManager::RunHandler([this] {
        // True lets the platform give the focus to the first tab stop, even when the
        // dialog gave it elsewhere itself; false keeps the dialog's own choice.
        const bool platformFocus = OnInitDialog();
        if (platformFocus && !m_ended)
            if (Control* first = FirstTabStop())
                first->SetFocus();
    });
}

void Dialog::EndDialog(int result)
{
    m_result = result;
    m_ended = true;
    NotifyObservers({WindowChange::Ended});
}

bool Dialog::Create()
{
    CreateControls();
    m_ended = false;
    InitDialog();
    Show(true);
    GetHost().ShowModeless(*this);
    return true;
}

void Dialog::DestroyWindow()
{
    FocusManager::WindowDestroyed(*this);
    Show(false);
    if (HasHost())
        GetHost().DestroyModeless(*this);
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    DataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

int Dialog::GetDefID() const
{
    if (m_defId)
        return m_defId;
    for (const auto& c : Controls())
        if (const auto* button = dynamic_cast<const Button*>(c.get()); button && button->IsDefault())
            return button->Id();
    return IDOK;
}

void Dialog::SetDefID(int id)
{
    for (const auto& c : Controls())
        if (auto* button = dynamic_cast<Button*>(c.get()); button && button->IsPushButton())
            button->SetDefault(button->Id() == id);
    m_defId = id;
}

Control* Dialog::FirstTabStop() const
{
    for (const auto& c : Controls())
        if (c->HasStyle(res::cs::TabStop) && c->IsVisible() && c->IsEnabled() && c->CanTakeFocus())
            return c.get();
    return nullptr;
}

bool Dialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void Dialog::OnOK()
{
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

void Dialog::DoDataExchange(DataExchange&) {}

bool Dialog::OnEnterKey()
{
    Control* focus = GetFocusedControl();
    if (focus && focus->HasStyle(res::cs::Multiline | res::cs::WantReturn))
        return false;  // the edit keeps its Enter
    // A focused push button is pressed itself; otherwise the default button, and the
    // focus stays where it is.
    auto* button = dynamic_cast<Button*>(focus);
    const int id = button && button->IsPushButton() ? button->Id() : GetDefID();
    Control* target = FindControl(id);
    if (target && (!target->IsEnabled() || !target->IsVisible())) {
        MessageBeep(MB_OK);
        return true;
    }
    Dispatch(Notification{id, BN_CLICKED, target});
    return true;
}

bool Dialog::OnEscapeKey()
{
    Control* cancel = FindControl(IDCANCEL);
    if (cancel && !cancel->IsEnabled()) {
        MessageBeep(MB_OK);
        return true;
    }
    Dispatch(Notification{IDCANCEL, BN_CLICKED, cancel});
    return true;
}

void Dialog::OnCloseBox()
{
    Control* cancel = FindControl(IDCANCEL);
    if (cancel && !cancel->IsEnabled())
        return;
    Dispatch(Notification{IDCANCEL, BN_CLICKED, cancel});
}

}  // namespace platform::ui
