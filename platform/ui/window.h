// A window of the program: a dialog, a form view or the main window. It owns its
// controls (built from its template in res/), maps (control id, notification code)
// to member functions - the shape of a message map, without macros - keeps its
// timers, and takes a person's input through the same entry points for tests and the
// Qt backend: Click, ChooseComboItem, TypeText, SetFocus, PressKey, PressEnter,
// PressEscape, CloseBox.
//
//     CDDevice::CDDevice() : Dialog(161) {
//         MapNotify(1032, BN_CLICKED, &CDDevice::OnCancelButton);
//     }
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/command_target.h"
#include "platform/ui/control.h"
#include "platform/ui/geometry.h"
#include "platform/ui/observer_list.h"
#include "platform/ui/ui_constants.h"
#include "res/dialog_template.h"

namespace platform::ui {

class Button;
class CheckListBox;
class ComboBox;
class Edit;
class IpAddress;
class ListBox;
class Picture;
class ProgressBar;
class ReportList;
class StaticText;

enum class WindowChange {
    Caption,
    Geometry,
    Visible,
    Enabled,
    ControlAdded,
    ControlsDestroyed,  // all controls are gone (a dialog run again builds new ones)
    ControlChanged,  // see WindowEvent::controlChange
    Ended,           // a dialog's EndDialog
    Destroyed,
};

struct WindowEvent {
    WindowChange what;
    Control* control = nullptr;           // ControlAdded, ControlChanged
    Change controlChange = Change::Text;  // ControlChanged
};

// Makes the control of a template entry; registered for kinds the platform does not
// build itself (tree, grid, custom classes). Returns nullptr to decline.
using ControlFactory = std::function<std::unique_ptr<Control>(Window&, const res::ControlTemplate&)>;
void RegisterControlFactory(ControlKind kind, ControlFactory factory);

// Pixels of a dialog base unit before the host measures the window's font.
inline constexpr int kDefaultDialogBaseUnitX = 6;
inline constexpr int kDefaultDialogBaseUnitY = 13;

class Window : public CommandTarget {
public:
    // templateId 0: a window without a template (the main window).
    explicit Window(unsigned templateId = 0, Window* parent = nullptr);
    ~Window() override;

    unsigned TemplateId() const { return m_templateId; }
    // The template in the running language (nullptr without one).
    const res::DialogTemplate* Template() const;
    Window* Parent() const { return m_parent; }
    void SetParent(Window* parent) { m_parent = parent; }

    // Builds the controls of the template, once; the caption and size come from it
    // too. Dialogs and views call it when they are created.
    void CreateControls();
    bool ControlsCreated() const { return m_created; }
    // Makes the control of one template entry. The default asks the registered
    // factories, then builds the platform's own kinds; a window overrides it to
    // place a control class of its own.
    virtual std::unique_ptr<Control> CreateControl(const res::ControlTemplate& tmpl);
    // Adds a control made by the caller (also after CreateControls).
    Control& AddControl(std::unique_ptr<Control> control);

    Control* FindControl(int id) const;
    template <class T>
    T* Find(int id) const
    {
        return dynamic_cast<T*>(FindControl(id));
    }
    // The control `id` as T; throws std::out_of_range when there is none of that type.
    template <class T>
    T& Get(int id) const
    {
        if (T* c = Find<T>(id))
            return *c;
        ThrowMissing(id);
    }
    Button& GetButton(int id) const;
    ComboBox& GetCombo(int id) const;
    Edit& GetEdit(int id) const;
    StaticText& GetStatic(int id) const;
    ListBox& GetListBox(int id) const;
    CheckListBox& GetCheckListBox(int id) const;
    ReportList& GetReportList(int id) const;
    ProgressBar& GetProgress(int id) const;
    IpAddress& GetIpAddress(int id) const;
    Picture& GetPicture(int id) const;
    const std::vector<std::unique_ptr<Control>>& Controls() const { return m_controls; }

    // Text of a control (GetDlgItemText / SetDlgItemText).
    std::string GetItemText(int id) const;
    void SetItemText(int id, const std::string& text);

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    // Dialog units for dialogs and views, pixels for the main window.
    const Rect& Geometry() const { return m_geometry; }
    void SetGeometry(const Rect& geometry);
    // A window placed on the screen in pixels (the top left corner of its outside
    // and its outside size), as a popup at the mouse pointer is; the host puts it
    // there instead of where its template says. Announced as WindowChange::Geometry.
    void PlaceOnScreen(const Rect& pixels);
    const std::optional<Rect>& ScreenPlacement() const { return m_screenPlacement; }
    // Whether the template is a popup (res::ds::Popup): no caption and no frame, and
    // showing it takes neither the activation nor the focus.
    bool IsPopup() const;
    bool IsVisible() const { return m_visible; }
    void Show(bool show = true);
    bool IsEnabled() const { return m_enabled; }
    void EnableWindow(bool enable = true);

    // --- Dialog units -----------------------------------------------------------
    // Pixels of one dialog base unit across and down as the window is drawn, from its
    // dialog font (4 horizontal and 8 vertical dialog units make one base unit). The
    // host sets them when it lays the window out from its template; until then 6 by
    // 13, an 8-point font on a 96-dpi desktop. Values below 1 count as 1.
    void SetDialogBaseUnits(int x, int y);
    int DialogBaseUnitX() const { return m_baseUnitX; }
    int DialogBaseUnitY() const { return m_baseUnitY; }
    // Pixels of this window to its dialog units and back, rounded to the nearest.
    int PixelsToDialogUnitsX(long pixels) const;
    int PixelsToDialogUnitsY(long pixels) const;
    int DialogUnitsToPixelsX(long units) const;
    int DialogUnitsToPixelsY(long units) const;

    // --- Notifications ------------------------------------------------------
    template <class D>
    void MapNotify(int id, int code, void (D::*handler)())
    {
        D* self = static_cast<D*>(this);
        MapNotify(id, code, [self, handler](const Notification&) { (self->*handler)(); });
    }
    template <class D>
    void MapNotify(int id, int code, void (D::*handler)(const Notification&))
    {
        D* self = static_cast<D*>(this);
        MapNotify(id, code, [self, handler](const Notification& n) { (self->*handler)(n); });
    }
    void MapNotify(int id, int code, std::function<void(const Notification&)> handler);
    bool HasNotifyHandler(int id, int code) const;
    // Delivers a notification to its handler. A button click (BN_CLICKED) without a
    // handler is tried as a command of this window. Runs as a handler: kill-focus of
    // controls hidden meanwhile comes when it returns.
    void Dispatch(const Notification& notification);

    // --- Timers ---------------------------------------------------------------
    void SetTimer(unsigned id, unsigned milliseconds);
    void KillTimer(unsigned id);
    bool HasTimer(unsigned id) const { return m_timers.count(id) != 0; }
    const std::map<unsigned, unsigned>& Timers() const { return m_timers; }
    // Called by the host when timer `id` is due.
    void FireTimer(unsigned id);

    // --- A person's input -------------------------------------------------------
    // Each returns false when the input could not reach its control (none with that
    // id, disabled, hidden, or of another kind).
    bool Click(int id);
    bool DoubleClick(int id);
    bool ChooseComboItem(int id, int index);
    bool TypeText(int id, const std::string& text);
    bool SetFocus(int id);
    // Keys: first PreTranslateKey, then Tab, Enter and Escape as dialogs handle them.
    // A focused text field keeps the keys of its own clipboard and undo (Ctrl+C, X,
    // V, Z; Ctrl+Insert, Shift+Insert, Shift+Delete): false, before any accelerator.
    bool PressKey(unsigned key, std::uint8_t modifiers = 0);
    // A mouse message (WM_RBUTTONDOWN) a person's press sends to control `id`: this
    // window's PreTranslateMessage, then its parents', see it before the control
    // does. True when one used it up (the control gets nothing).
    bool PressMouseButton(int id, unsigned message);
    bool PressEnter();
    bool PressEscape();
    // The close box of the window's caption.
    void CloseBox();

    // The focused control when it is one of this window's.
    Control* GetFocusedControl() const;

    // A message box owned by this window (caption: the application's title when
    // empty). Takes the focus first (see FocusManager).
    int MessageBox(const std::string& text, const std::string& caption = {}, unsigned type = MB_OK);

    // --- Observers --------------------------------------------------------------
    using Observer = ObserverList<Window&, const WindowEvent&>::Observer;
    int Subscribe(Observer observer) { return m_observers.Subscribe(std::move(observer)); }
    void Unsubscribe(int token) { m_observers.Unsubscribe(token); }

    // Called by controls.
    void ControlChanged(Control& control, Change what);

    // Returns true when the key was used up (the main view's Enter filter). Asked
    // for this window, then for its parents, before the key does anything else.
    virtual bool PreTranslateKey(unsigned key, std::uint8_t modifiers);
    // Every mouse message for the window or one of its controls before it is
    // dispatched; true uses it up. The default lets it pass.
    virtual bool PreTranslateMessage(unsigned message);
    // The background colour (0x00BBGGRR) a static control is painted on, asked each
    // time it is drawn; nothing keeps the platform's.
    virtual std::optional<std::uint32_t> OnCtlColor(const Control& control) const;

protected:
    virtual void OnTimer(unsigned id);
    // Enter, Escape and the close box; dialogs send IDOK / IDCANCEL.
    virtual bool OnEnterKey();
    virtual bool OnEscapeKey();
    virtual void OnCloseBox();

    void NotifyObservers(const WindowEvent& event) { m_observers.Notify(*this, event); }
    // Destroys the controls, so that CreateControls builds them anew.
    void DestroyControls();
    void MoveFocusToNextTabStop(bool backwards);

private:
    [[noreturn]] void ThrowMissing(int id) const;

    unsigned m_templateId;
    Window* m_parent;
    bool m_created = false;
    std::string m_caption;
    Rect m_geometry;
    std::optional<Rect> m_screenPlacement;
    bool m_visible = false;
    bool m_enabled = true;
    int m_baseUnitX = kDefaultDialogBaseUnitX;
    int m_baseUnitY = kDefaultDialogBaseUnitY;
    std::vector<std::unique_ptr<Control>> m_controls;
    std::map<std::pair<int, int>, std::function<void(const Notification&)>> m_notify;
    std::map<unsigned, unsigned> m_timers;  // id -> milliseconds
    ObserverList<Window&, const WindowEvent&> m_observers;
};

}  // namespace platform::ui
