// The base of every control model: number, kind, text, enabled, visible, focus,
// position in dialog units, and the window that owns it. Every change is reported to
// the control's observers (and through the owner to the window's observers), so a
// backend can mirror it into a widget.
//
// Controls of kinds the platform does not know (the tree, the grid) derive from
// Control in their own files; a window creates them through
// Window::CreateControl or RegisterControlFactory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/geometry.h"
#include "platform/ui/observer_list.h"
#include "platform/ui/ui_constants.h"
#include "res/dialog_template.h"

namespace platform::ui {

class Window;
using res::ControlKind;

// What changed in a control. Subclasses use Items, Selection, Check, Value and
// Content for their own state.
enum class Change {
    Text,
    Enabled,
    Visible,
    Focus,
    Geometry,
    Style,
    Items,      // the list of entries (combo, list, report list, tree, grid rows)
    Selection,  // the selected entry or range
    Check,      // check state of a button or of list entries
    Value,      // progress position, IP address fields, ...
    Content,    // anything else of the subclass
};

// A notification from a control to its window: (control id, code) plus details.
struct Notification {
    int id = 0;
    int code = 0;
    class Control* control = nullptr;
    long long param = 0;   // meaning depends on the code (item index, row, ...)
    long long param2 = 0;  // (column, ...)
};

// The code of a control kind that sends no focus notification.
inline constexpr int kNoNotification = 0x7fffffff;

class Control {
public:
    Control(Window& owner, const res::ControlTemplate& tmpl);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    int Id() const { return m_id; }
    ControlKind Kind() const { return m_kind; }
    Window& Owner() const { return *m_owner; }
    std::uint32_t Style() const { return m_style; }
    bool HasStyle(std::uint32_t flags) const { return (m_style & flags) == flags; }
    void ModifyStyle(std::uint32_t remove, std::uint32_t add);
    const std::string& ClassName() const { return m_className; }

    const std::string& Text() const { return m_text; }
    // The window text, set by code (SetWindowText).
    virtual void SetText(const std::string& text);
    // Texts the control is given later, while its window is open (a label's line that
    // a running task fills in, a button that names what its next press does): the
    // window is laid out with room for each of them, as for the text the control has
    // when it is shown. Set before the window is shown.
    void SetTextsToFit(std::vector<std::string> texts) { m_textsToFit = std::move(texts); }
    const std::vector<std::string>& TextsToFit() const { return m_textsToFit; }

    bool IsEnabled() const { return m_enabled; }
    void Enable(bool enable = true);
    bool IsVisible() const { return m_visible; }
    // Hiding the focused control takes its focus; its kill-focus notification comes
    // after the handler that hid it has returned.
    void Show(bool show = true);

    bool HasFocus() const { return m_focus; }
    // Gives this control the focus, by code: the old control's kill-focus runs first.
    void SetFocus();
    // Whether a click or key gives this control the focus (not labels, frames,
    // pictures, progress bars).
    virtual bool CanTakeFocus() const { return true; }
    virtual int SetFocusCode() const { return NM_SETFOCUS; }
    virtual int KillFocusCode() const { return NM_KILLFOCUS; }
    // Whether the control is a text field that copies, cuts, pastes and undoes by
    // itself, so those keys reach it and not an accelerator.
    virtual bool KeepsTextEditingKeys() const { return false; }

    const Rect& Position() const { return m_position; }
    void Move(const Rect& position);

    using Observer = ObserverList<Control&, Change>::Observer;
    int Subscribe(Observer observer) { return m_observers.Subscribe(std::move(observer)); }
    void Unsubscribe(int token) { m_observers.Unsubscribe(token); }

    // Something a person does to the control starts here: false when the control
    // (or its window) is disabled or hidden; otherwise the control takes the focus
    // when it can (the old control's kill-focus runs to its end first) and true is
    // returned. The caller then sends its notification.
    bool BeginPersonInput();
    // Sends a notification to the owner window, through its table.
    void Notify(int code, long long param = 0, long long param2 = 0);

    // Whether the control still exists (for hosts and the focus after a modal box).
    std::weak_ptr<int> LifeToken() const { return m_life; }

protected:
    void Changed(Change what);

private:
    friend class FocusManager;

    Window* m_owner;
    ControlKind m_kind;
    int m_id;
    std::uint32_t m_style;
    std::string m_className;
    std::string m_text;
    std::vector<std::string> m_textsToFit;
    bool m_enabled;
    bool m_visible;
    bool m_focus = false;
    Rect m_position;
    ObserverList<Control&, Change> m_observers;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

// A control that never takes the focus and sends no focus notifications: labels,
// pictures, progress bars.
class PassiveControl : public Control {
public:
    using Control::Control;
    bool CanTakeFocus() const override { return false; }
    int SetFocusCode() const override { return kNoNotification; }
    int KillFocusCode() const override { return kNoNotification; }
};

}  // namespace platform::ui
