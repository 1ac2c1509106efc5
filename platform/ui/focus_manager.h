// The keyboard focus of the process and the order of focus notifications:
//  1. moving the focus delivers the old control's kill-focus, to its end, before the
//     new control gets the focus (and before a click or selection handler runs);
//  2. a message box or modal dialog takes the focus: the focused control's kill-focus
//     runs first, nested inside the caller; the focus goes back afterwards when the
//     control is still there, visible and enabled;
//  3. a control hidden by a handler while it has the focus gets its kill-focus after
//     that handler returns;
//  4. (combo boxes) selection changes are reported for a person's choice only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform::ui {

class Control;
class Window;

class FocusManager {
public:
    // The control with the keyboard focus, nullptr when none has it.
    static Control* Current();
    // Moves the focus (nullptr: to no control). Does nothing when `control` has it.
    static void MoveTo(Control* control);

    // Rule 2: taken before a modal box opens, given back after it closed.
    struct Saved {
        std::weak_ptr<int> life;
        Control* control = nullptr;
    };
    static Saved TakeForModal();
    static void RestoreAfterModal(const Saved& saved);

    // Runs a handler of the program. Kill-focus notifications of controls hidden
    // while it runs are delivered when it returns (rule 3).
    static void RunHandler(const std::function<void()>& handler);
    static int HandlerDepth();

    // Called by controls.
    static void ControlHidden(Control& control);
    static void ControlDisabled(Control& control);
    static void ControlDestroyed(Control& control);
    static void WindowDestroyed(Window& window);

    // Forgets the focus and anything pending, without notifications (for tests).
    static void Reset();
};

}  // namespace platform::ui
