// The services the program asks of its surroundings: modal dialogs, message boxes,
// file and print dialogs, context menus, timers, beep and painting while a long
// handler runs. The Qt host (platform/qt) shows real windows; the scripted host
// (tests/support) answers from a test's script and records what was shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/geometry.h"
#include "platform/ui/ui_constants.h"

namespace platform::ui {

class Dialog;
class FrameWindow;
class Window;
struct MenuEntry;

// The highlight colour of a desktop that tells none: RGB(0, 120, 215).
inline constexpr std::uint32_t kDefaultHighlightColour = 0xD77800;

// The lock keys that are on (Host::LockKeys).
namespace lock {
inline constexpr unsigned Caps = 1;
inline constexpr unsigned Num = 2;
inline constexpr unsigned Scroll = 4;
}  // namespace lock

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    unsigned type = MB_OK;  // MB_* buttons | icon | default button
    Window* owner = nullptr;

    unsigned Buttons() const { return type & MB_TYPEMASK; }
    unsigned Icon() const { return type & MB_ICONMASK; }
    // 0-based index of the default button.
    int DefaultButton() const { return static_cast<int>((type & MB_DEFMASK) >> 8); }
    // The answers of the buttons, in order (MB_YESNO: IDYES, IDNO).
    std::vector<int> Answers() const;
};

struct FileDialogRequest {
    bool open = true;             // false: save
    std::string title;            // empty: the platform's
    std::string filter;           // "Config File(*.chg)|*.chg||"
    std::string defaultExt;       // "chg": added when the typed name has none
    std::string fileName;         // initial name
    std::string initialDir;
    bool overwritePrompt = true;  // save
    bool fileMustExist = true;    // open
    Window* owner = nullptr;

    // The filter's (name, patterns) pairs.
    std::vector<std::pair<std::string, std::string>> Filters() const;
};

struct PrintRequest {
    bool setupOnly = true;  // Print Setup
    std::string printer;
    bool landscape = false;
};

class Host {
public:
    virtual ~Host() = default;

    // Shows `dialog` (already initialised) and returns when it has ended
    // (dialog.IsEnded()); at once when it ended during its initialisation.
    virtual void RunModal(Dialog& dialog) = 0;
    virtual void ShowModeless(Dialog& dialog) = 0;
    virtual void DestroyModeless(Dialog& dialog) = 0;
    virtual void ShowFrame(FrameWindow& frame) = 0;
    // The main window has closed: the program's loop ends.
    virtual void FrameClosed(FrameWindow& frame) = 0;
    virtual void WindowDestroyed(Window& window) = 0;

    // Returns IDOK, IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY or IDIGNORE.
    virtual int MessageBox(const MessageBoxRequest& request) = 0;
    // The chosen path, nothing when cancelled.
    virtual std::optional<std::string> FileDialog(const FileDialogRequest& request) = 0;
    virtual bool PrintDialog(PrintRequest& request) = 0;
    // Lets the person choose from `popup` (states already updated); returns the
    // command, 0 when the menu was dismissed.
    virtual unsigned TrackPopupMenu(const MenuEntry& popup, Point screen, Window& owner) = 0;

    // Window::FireTimer(id) every `milliseconds` until KillTimer.
    virtual void SetTimer(Window& window, unsigned id, unsigned milliseconds) = 0;
    virtual void KillTimer(Window& window, unsigned id) = 0;

    // MB_OK or an MB_ICON* sound.
    virtual void Beep(unsigned type) = 0;
    // Paints pending changes while a long handler runs.
    virtual void PumpPaint() = 0;
    virtual void SetWaitCursor(bool wait) = 0;

    // Where the mouse pointer is on the screen, in pixels.
    virtual Point CursorPos() const { return {}; }
    // The desktop's colour of selected and highlighted things (0x00BBGGRR).
    virtual std::uint32_t SystemHighlightColour() const { return kDefaultHighlightColour; }
    // The lock keys that are on (lock::Caps | lock::Num | lock::Scroll); none where
    // the session gives no way to read them.
    virtual unsigned LockKeys() const { return 0; }
};

// The host of the process. Throws std::logic_error when none is set.
Host& GetHost();
bool HasHost();
// Returns the previous host.
Host* SetHost(Host* host);

}  // namespace platform::ui
