// The program's message boxes. Opening one takes the focus: the focused control's
// kill-focus runs first, nested inside the caller.
#pragma once

#include <string>

#include "platform/ui/ui_constants.h"

namespace platform::ui {

class Window;

// The application's title (string 57344), the caption of the program's messages.
std::string AppTitle();

// The framework's message box: caption the application's title; without an icon in
// `type` an OK or OK/Cancel box gets the exclamation icon, a Yes/No (Cancel) box the
// question icon.
int AfxMessageBox(const std::string& text, unsigned type = MB_OK);
int AfxMessageBox(unsigned stringId, unsigned type = MB_OK);

// A message box with the given caption (empty: the application's title), icon only
// as given.
int ShowMessageBox(Window* owner, const std::string& text, const std::string& caption, unsigned type);

// Beep through the host.
void MessageBeep(unsigned type = MB_OK);

}  // namespace platform::ui
