// The test host: answers message boxes, dialogs, file and print dialogs and context
// menus from a script, in the order the test wrote it, and records everything that
// was shown. Anything unexpected, or an expectation left over at the end, fails the
// test. A dialog that ends during its own initialisation is never shown and takes
// no expectation. Timers run on a virtual clock the test advances.
//
//     ScriptedHost host;
//     host.ExpectMessageBox("To re create a project?").Answer(IDCANCEL);
//     host.ExpectDialog(161).Then([](Dialog& d) {
//         d.ChooseComboItem(1030, 1);
//         d.Click(IDOK);
//     });
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/host.h"

namespace platform::ui {
class Dialog;
class FrameWindow;
class Window;
struct MenuEntry;
}  // namespace platform::ui

namespace testsupport {

using platform::ui::Dialog;
using platform::ui::FileDialogRequest;
using platform::ui::FrameWindow;
using platform::ui::MenuEntry;
using platform::ui::MessageBoxRequest;
using platform::ui::Window;

class ScriptedHost : public platform::ui::Host {
public:
    class MessageBoxStep {
    public:
        MessageBoxStep& Answer(int answer) { m_answer = answer; return *this; }
        MessageBoxStep& Caption(std::string caption) { m_caption = std::move(caption); return *this; }
        // MB_OK, MB_YESNO, ... (the low four bits of the type).
        MessageBoxStep& Buttons(unsigned buttons) { m_buttons = buttons; return *this; }
        MessageBoxStep& Icon(unsigned icon) { m_icon = icon; return *this; }
        // 0-based index of the default button.
        MessageBoxStep& DefaultButton(int index) { m_default = index; return *this; }
        // Runs while the box is open (before it is answered).
        MessageBoxStep& While(std::function<void()> action) { m_while = std::move(action); return *this; }

    private:
        friend class ScriptedHost;
        std::string m_text;
        bool m_containing = false;
        std::optional<int> m_answer;
        std::optional<std::string> m_caption;
        std::optional<unsigned> m_buttons, m_icon;
        std::optional<int> m_default;
        std::function<void()> m_while;
    };

    class DialogStep {
    public:
        // Drives the open dialog like a person; it must end the dialog.
        DialogStep& Then(std::function<void(Dialog&)> drive) { m_drive = std::move(drive); return *this; }
        // Ends the dialog with `code` without touching its controls.
        DialogStep& EndWith(int code) { m_endWith = code; return *this; }

    private:
        friend class ScriptedHost;
        unsigned m_id = 0;
        std::function<void(Dialog&)> m_drive;
        std::optional<int> m_endWith;
    };

    class FileDialogStep {
    public:
        FileDialogStep& Answer(std::string path) { m_path = std::move(path); return *this; }
        FileDialogStep& Cancel() { m_path.reset(); return *this; }
        // Checks of the request; unset ones are not checked.
        FileDialogStep& Filter(std::string filter) { m_filter = std::move(filter); return *this; }
        FileDialogStep& DefaultExt(std::string ext) { m_ext = std::move(ext); return *this; }
        // Looks at the whole request as the dialog opens.
        FileDialogStep& Inspect(std::function<void(const FileDialogRequest&)> look)
        {
            m_inspect = std::move(look);
            return *this;
        }

    private:
        friend class ScriptedHost;
        bool m_open = true;
        std::function<void(const FileDialogRequest&)> m_inspect;
        std::optional<std::string> m_path;
        std::optional<std::string> m_filter, m_ext;
    };

    class PrintStep {
    public:
        PrintStep& Answer(bool ok) { m_ok = ok; return *this; }

    private:
        friend class ScriptedHost;
        bool m_ok = false;
    };

    class PopupStep {
    public:
        // The command chosen; 0 dismisses the menu.
        PopupStep& Choose(unsigned command) { m_command = command; return *this; }
        // Looks at the menu as it opens (states already updated).
        PopupStep& Inspect(std::function<void(const MenuEntry&)> look) { m_inspect = std::move(look); return *this; }

    private:
        friend class ScriptedHost;
        unsigned m_command = 0;
        std::function<void(const MenuEntry&)> m_inspect;
    };

    // What was shown, in order.
    struct Event {
        enum class Kind { MessageBox, Dialog, Modeless, FileDialog, PrintDialog, PopupMenu, Frame, FrameClosed, Beep };
        Kind kind;
        std::string text;     // message text, dialog caption, file dialog filter
        std::string caption;  // message caption
        unsigned type = 0;    // message type, dialog template id, beep type
        int answer = 0;
    };

    // Installs itself as the process's host (the previous one comes back at the
    // end) and starts with no control focused.
    ScriptedHost();
    ~ScriptedHost() override;
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    MessageBoxStep& ExpectMessageBox(std::string text);
    // A box whose text contains `part` (for texts that carry a system's reason).
    MessageBoxStep& ExpectMessageBoxContaining(std::string part);
    DialogStep& ExpectDialog(unsigned templateId);
    FileDialogStep& ExpectOpenFile();
    FileDialogStep& ExpectSaveFile();
    PrintStep& ExpectPrintDialog();
    PopupStep& ExpectPopupMenu();

    // Fails the test for every expectation not used yet, and forgets them.
    void VerifyAllUsed();
    std::size_t PendingExpectations() const { return m_script.size(); }

    const std::vector<Event>& Events() const { return m_events; }
    // Where the last popup menu opened, in screen pixels.
    platform::ui::Point LastPopupPoint() const { return m_popupPoint; }
    std::vector<MessageBoxRequest> MessageBoxes() const { return m_boxes; }
    std::vector<std::string> MessageTexts() const;
    int BeepCount() const { return m_beeps; }
    int PaintCount() const { return m_paints; }
    FrameWindow* Frame() const { return m_frame; }
    bool FrameWasClosed() const { return m_frameClosed; }

    // --- Timers on a virtual clock (milliseconds) ---
    std::uint64_t Now() const { return m_now; }
    // Fires every running timer once, in the order they were set.
    void FireTimers();
    // Moves the clock on, firing each timer as often as it falls due.
    void AdvanceTime(std::uint64_t milliseconds);
    bool HasTimer(const Window& window, unsigned id) const;
    std::size_t TimerCount() const { return m_timers.size(); }

    // --- Host ---
    void RunModal(Dialog& dialog) override;
    void ShowModeless(Dialog& dialog) override;
    void DestroyModeless(Dialog& dialog) override;
    void ShowFrame(FrameWindow& frame) override;
    void FrameClosed(FrameWindow& frame) override;
    void WindowDestroyed(Window& window) override;
    int MessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
    bool PrintDialog(platform::ui::PrintRequest& request) override;
    unsigned TrackPopupMenu(const MenuEntry& popup, platform::ui::Point screen, Window& owner) override;
    void SetTimer(Window& window, unsigned id, unsigned milliseconds) override;
    void KillTimer(Window& window, unsigned id) override;
    void Beep(unsigned type) override;
    void PumpPaint() override { ++m_paints; }
    void SetWaitCursor(bool) override {}
    // The mouse pointer is where the test last put it ({0, 0} at first).
    platform::ui::Point CursorPos() const override { return m_cursor; }
    void SetCursorPos(platform::ui::Point screen) { m_cursor = screen; }
    // The desktop's highlight colour: RGB(0, 120, 215) unless the test sets another.
    std::uint32_t SystemHighlightColour() const override { return m_highlight; }
    void SetSystemHighlightColour(std::uint32_t colour) { m_highlight = colour; }
    // The lock keys that are on (platform::ui::lock bits): none unless the test sets them.
    unsigned LockKeys() const override { return m_lockKeys; }
    void SetLockKeys(unsigned keys) { m_lockKeys = keys; }

private:
    struct Step {
        Event::Kind kind;
        std::unique_ptr<MessageBoxStep> box;
        std::unique_ptr<DialogStep> dialog;
        std::unique_ptr<FileDialogStep> file;
        std::unique_ptr<PrintStep> print;
        std::unique_ptr<PopupStep> popup;
    };
    struct Timer {
        Window* window;
        unsigned id;
        unsigned interval;
        std::uint64_t due;
        std::uint64_t order;
    };

    template <class T>
    T& Push(Event::Kind kind, std::unique_ptr<T> Step::*slot);
    // The next step when it is of `kind`; nullptr (and a failure) otherwise.
    std::unique_ptr<Step> Take(Event::Kind kind, const std::string& what);
    static std::string Describe(const Step& step);

    platform::ui::Host* m_previous;
    std::deque<std::unique_ptr<Step>> m_script;
    std::vector<Event> m_events;
    std::vector<MessageBoxRequest> m_boxes;
    int m_beeps = 0;
    int m_paints = 0;
    FrameWindow* m_frame = nullptr;
    bool m_frameClosed = false;
    std::vector<Timer> m_timers;
    std::uint64_t m_now = 0;
    std::uint64_t m_timerOrder = 0;
    platform::ui::Point m_cursor;
    platform::ui::Point m_popupPoint;
    std::uint32_t m_highlight = platform::ui::kDefaultHighlightColour;
    unsigned m_lockKeys = 0;
};

}  // namespace testsupport
