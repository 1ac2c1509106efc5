// Dialog data exchange: moves values between a window's members and its controls in
// one DoDataExchange, in both directions.
#pragma once

#include <string>

#include "platform/ui/window.h"

namespace platform::ui {

class DataExchange {
public:
    DataExchange(Window& window, bool saveAndValidate) : m_window(window), m_save(saveAndValidate) {}
    Window& GetWindow() const { return m_window; }
    bool Saving() const { return m_save; }
    // A value was refused: UpdateData returns false.
    void Fail() { m_failed = true; }
    bool Failed() const { return m_failed; }

private:
    Window& m_window;
    bool m_save;
    bool m_failed = false;
};

// Binds a member pointer to the control (both directions).
template <class T>
void DDX_Control(DataExchange& dx, int id, T*& control)
{
    control = &dx.GetWindow().template Get<T>(id);
}
// The text of any control.
void DDX_Text(DataExchange& dx, int id, std::string& value);
// A combo box's selected index (-1 none).
void DDX_CBIndex(DataExchange& dx, int id, int& index);
// A combo box's text: saving reads the text, loading selects the entry starting with it.
void DDX_CBString(DataExchange& dx, int id, std::string& value);
// A check box's state.
void DDX_Check(DataExchange& dx, int id, int& state);
// The index of the checked radio button in the group starting at `id` (-1 none).
void DDX_Radio(DataExchange& dx, int id, int& index);

}  // namespace platform::ui
