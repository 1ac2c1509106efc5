#include "platform/ui/window.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/button.h"
#include "platform/ui/check_list_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/host.h"
#include "platform/ui/ip_address.h"
#include "platform/ui/list_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/picture.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/report_list.h"
#include "platform/ui/static_text.h"
#include "res/accelerator_table.h"

namespace platform::ui {

namespace {
std::vector<std::pair<ControlKind, ControlFactory>>& Factories()
{
    static std::vector<std::pair<ControlKind, ControlFactory>> factories;
    return factories;
}
}  // namespace

void RegisterControlFactory(ControlKind kind, ControlFactory factory)
{
    Factories().emplace_back(kind, std::move(factory));
}

Window::Window(unsigned templateId, Window* parent) : m_templateId(templateId), m_parent(parent) {}

Window::~Window()
{
    NotifyObservers({WindowChange::Destroyed});
    FocusManager::WindowDestroyed(*this);
    if (HasHost()) {
        for (const auto& [id, ms] : m_timers)
            GetHost().KillTimer(*this, id);
        GetHost().WindowDestroyed(*this);
    }
    m_controls.clear();
}

const res::DialogTemplate* Window::Template() const
{
    return m_templateId ? res::FindDialogTemplate(m_templateId) : nullptr;
}

void Window::CreateControls()
{
    if (m_created)
        return;
    m_created = true;
    const res::DialogTemplate* tmpl = Template();
    if (!tmpl)
        return;
    if (m_caption.empty())
        SetCaption(tmpl->caption);
    SetGeometry(Rect{tmpl->x, tmpl->y, tmpl->cx, tmpl->cy});
    for (const res::ControlTemplate& ct : tmpl->controls)
        if (auto control = CreateControl(ct))
            AddControl(std::move(control));
}

std::unique_ptr<Control> Window::CreateControl(const res::ControlTemplate& tmpl)
{
    for (auto& [kind, factory] : Factories())
        if (kind == tmpl.kind)
            if (auto control = factory(*this, tmpl))
                return control;
    switch (tmpl.kind) {
    case ControlKind::Static: return std::make_unique<StaticText>(*this, tmpl);
    case ControlKind::Picture: return std::make_unique<Picture>(*this, tmpl);
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox: return std::make_unique<Button>(*this, tmpl);
    case ControlKind::ComboBox: return std::make_unique<ComboBox>(*this, tmpl);
    case ControlKind::Edit: return std::make_unique<Edit>(*this, tmpl);
    case ControlKind::ListBox: return std::make_unique<ListBox>(*this, tmpl);
    case ControlKind::CheckListBox: return std::make_unique<CheckListBox>(*this, tmpl);
    case ControlKind::ReportList: return std::make_unique<ReportList>(*this, tmpl);
    case ControlKind::Progress: return std::make_unique<ProgressBar>(*this, tmpl);
    case ControlKind::IpAddress: return std::make_unique<IpAddress>(*this, tmpl);
    case ControlKind::Tree:
    case ControlKind::Grid:
    case ControlKind::Custom: break;
    }
    // A kind nobody registered: a plain control keeps its place, text and state.
    return std::make_unique<Control>(*this, tmpl);
}

void Window::DestroyControls()
{
    FocusManager::WindowDestroyed(*this);
    m_controls.clear();
    m_created = false;
    NotifyObservers({WindowChange::ControlsDestroyed});
}

Control& Window::AddControl(std::unique_ptr<Control> control)
{
    Control& added = *control;
    m_controls.push_back(std::move(control));
    NotifyObservers({WindowChange::ControlAdded, &added});
    return added;
}

Control* Window::FindControl(int id) const
{
    if (id == res::kStaticId)
        return nullptr;
    for (const auto& c : m_controls)
        if (c->Id() == id)
            return c.get();
    return nullptr;
}

void Window::ThrowMissing(int id) const
{
    throw std::out_of_range("window " + std::to_string(m_templateId) + " has no control " +
                            std::to_string(id) + " of the requested kind");
}

Button& Window::GetButton(int id) const { return Get<Button>(id); }
ComboBox& Window::GetCombo(int id) const { return Get<ComboBox>(id); }
Edit& Window::GetEdit(int id) const { return Get<Edit>(id); }
StaticText& Window::GetStatic(int id) const { return Get<StaticText>(id); }
ListBox& Window::GetListBox(int id) const { return Get<ListBox>(id); }
CheckListBox& Window::GetCheckListBox(int id) const { return Get<CheckListBox>(id); }
ReportList& Window::GetReportList(int id) const { return Get<ReportList>(id); }
ProgressBar& Window::GetProgress(int id) const { return Get<ProgressBar>(id); }
IpAddress& Window::GetIpAddress(int id) const { return Get<IpAddress>(id); }
Picture& Window::GetPicture(int id) const { return Get<Picture>(id); }

std::string Window::GetItemText(int id) const { return Get<Control>(id).Text(); }
void Window::SetItemText(int id, const std::string& text) { Get<Control>(id).SetText(text); }

void Window::SetCaption(const std::string& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    NotifyObservers({WindowChange::Caption});
}

void Window::PlaceOnScreen(const Rect& pixels)
{
    m_screenPlacement = pixels;
    NotifyObservers({WindowChange::Geometry});
}

bool Window::IsPopup() const
{
    const res::DialogTemplate* tmpl = Template();
    return tmpl && (tmpl->style & res::ds::Popup) != 0;
}

void Window::SetGeometry(const Rect& geometry)
{
    if (geometry == m_geometry)
        return;
    m_geometry = geometry;
    NotifyObservers({WindowChange::Geometry});
}

void Window::Show(bool show)
{
    if (show == m_visible)
        return;
    m_visible = show;
    NotifyObservers({WindowChange::Visible});
}

void Window::EnableWindow(bool enable)
{
    if (enable == m_enabled)
        return;
    m_enabled = enable;
    NotifyObservers({WindowChange::Enabled});
}

namespace {
// a * b / c rounded to the nearest integer, halves away from zero (c > 0).
int MulDivRound(long a, long b, long c)
{
    const long long n = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(n >= 0 ? (n + half) / c : (n - half) / c);
}
}  // namespace

void Window::SetDialogBaseUnits(int x, int y)
{
    m_baseUnitX = std::max(1, x);
    m_baseUnitY = std::max(1, y);
}

int Window::PixelsToDialogUnitsX(long pixels) const { return MulDivRound(pixels, 4, m_baseUnitX); }
int Window::PixelsToDialogUnitsY(long pixels) const { return MulDivRound(pixels, 8, m_baseUnitY); }
int Window::DialogUnitsToPixelsX(long units) const { return MulDivRound(units, m_baseUnitX, 4); }
int Window::DialogUnitsToPixelsY(long units) const { return MulDivRound(units, m_baseUnitY, 8); }

void Window::MapNotify(int id, int code, std::function<void(const Notification&)> handler)
{
    m_notify[{id, code}] = std::move(handler);
}

bool Window::HasNotifyHandler(int id, int code) const { return m_notify.count({id, code}) != 0; }

void Window::Dispatch(const Notification& notification)
{
    auto it = m_notify.find({notification.id, notification.code});
    if (it != m_notify.end()) {
        auto handler = it->second;  // the table may change while the handler runs
        FocusManager::RunHandler([&] { handler(notification); });
        return;
    }
    if (notification.code == BN_CLICKED && notification.id > 0)
        OnCommand(static_cast<unsigned>(notification.id));
}

void Window::SetTimer(unsigned id, unsigned milliseconds)
{
    m_timers[id] = milliseconds;
    GetHost().SetTimer(*this, id, milliseconds);
}

void Window::KillTimer(unsigned id)
{
    if (m_timers.erase(id) && HasHost())
        GetHost().KillTimer(*this, id);
}

void Window::FireTimer(unsigned id)
{
    if (!HasTimer(id))
        return;
    FocusManager::RunHandler([&] { OnTimer(id); });
}

void Window::OnTimer(unsigned) {}

bool Window::Click(int id)
{
    Control* control = FindControl(id);
    if (!control)
        return false;
    if (auto* button = dynamic_cast<Button*>(control))
        return button->PersonClick();
    if (auto* label = dynamic_cast<StaticText*>(control))
        return label->PersonClick();
    return control->BeginPersonInput();
}

bool Window::DoubleClick(int id)
{
    Control* control = FindControl(id);
    if (auto* button = dynamic_cast<Button*>(control))
        return button->PersonDoubleClick();
    if (auto* label = dynamic_cast<StaticText*>(control))
        return label->PersonDoubleClick();
    return false;
}

bool Window::ChooseComboItem(int id, int index)
{
    auto* combo = Find<ComboBox>(id);
    return combo && combo->PersonChoose(index);
}

bool Window::TypeText(int id, const std::string& text)
{
    Control* control = FindControl(id);
    if (auto* edit = dynamic_cast<Edit*>(control))
        return edit->PersonType(text);
    if (auto* combo = dynamic_cast<ComboBox*>(control))
        return combo->PersonType(text);
    if (auto* ip = dynamic_cast<IpAddress*>(control))
        return ip->PersonType(text);
    return false;
}

bool Window::SetFocus(int id)
{
    Control* control = FindControl(id);
    return control && control->CanTakeFocus() && control->BeginPersonInput();
}

namespace {

// The keys with which a text field copies, cuts, pastes and undoes.
bool IsTextEditingKey(unsigned key, std::uint8_t modifiers)
{
    if (modifiers == res::mod::Ctrl)
        return key == 'C' || key == 'X' || key == 'V' || key == 'Z' || key == res::key::Insert;
    if (modifiers == res::mod::Shift)
        return key == res::key::Insert || key == res::key::Delete;
    return false;
}

}  // namespace

bool Window::PressKey(unsigned key, std::uint8_t modifiers)
{
    if (IsTextEditingKey(key, modifiers))
        if (Control* focus = FocusManager::Current(); focus && focus->KeepsTextEditingKeys())
            return false;
    for (Window* w = this; w; w = w->Parent())
        if (w->PreTranslateKey(key, modifiers))
            return true;
    if (!m_enabled)
        return false;
    if (key == res::key::Tab && (modifiers & ~res::mod::Shift) == 0) {
        MoveFocusToNextTabStop((modifiers & res::mod::Shift) != 0);
        return true;
    }
    if (modifiers != res::mod::None)
        return false;
    if (key == res::key::Return)
        return OnEnterKey();
    if (key == res::key::Escape)
        return OnEscapeKey();
    return false;
}

bool Window::PressEnter() { return PressKey(res::key::Return); }
bool Window::PressEscape() { return PressKey(res::key::Escape); }
void Window::CloseBox() { OnCloseBox(); }

bool Window::PreTranslateKey(unsigned, std::uint8_t) { return false; }
bool Window::PreTranslateMessage(unsigned) { return false; }
std::optional<std::uint32_t> Window::OnCtlColor(const Control&) const { return std::nullopt; }

bool Window::PressMouseButton(int id, unsigned message)
{
    if (!FindControl(id))
        return false;
    for (Window* w = this; w; w = w->Parent())
        if (w->PreTranslateMessage(message))
            return true;
    return false;
}
bool Window::OnEnterKey() { return false; }
bool Window::OnEscapeKey() { return false; }
void Window::OnCloseBox() {}

Control* Window::GetFocusedControl() const
{
    Control* focus = FocusManager::Current();
    return focus && &focus->Owner() == this ? focus : nullptr;
}

void Window::MoveFocusToNextTabStop(bool backwards)
{
    std::vector<Control*> stops;
    for (const auto& c : m_controls)
        if (c->HasStyle(res::cs::TabStop) && c->IsVisible() && c->IsEnabled() && c->CanTakeFocus())
            stops.push_back(c.get());
    if (stops.empty())
        return;
    auto it = std::find(stops.begin(), stops.end(), GetFocusedControl());
    std::size_t next = 0;
    if (it != stops.end()) {
        const std::size_t at = static_cast<std::size_t>(it - stops.begin());
        next = backwards ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
    } else if (backwards) {
        next = stops.size() - 1;
    }
    FocusManager::MoveTo(stops[next]);
}

int Window::MessageBox(const std::string& text, const std::string& caption, unsigned type)
{
    return ShowMessageBox(this, text, caption, type);
}

void Window::ControlChanged(Control& control, Change what)
{
    NotifyObservers({WindowChange::ControlChanged, &control, what});
}

}  // namespace platform::ui
