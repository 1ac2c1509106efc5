#include "platform/ui/message_box.h"

#include "platform/ui/focus_manager.h"
#include "platform/ui/host.h"
#include "res/string_table.h"

namespace platform::ui {

std::string AppTitle()
{
    std::string title = res::LoadString(AFX_IDS_APP_TITLE);
    return title.empty() ? std::string("Velmora") : title;
}

int ShowMessageBox(Window* owner, const std::string& text, const std::string& caption, unsigned type)
{
    MessageBoxRequest request;
    request.text = text;
    request.caption = caption.empty() ? AppTitle() : caption;
    request.type = type;
    request.owner = owner;
    // The box takes the focus: the focused control's kill-focus runs here, first.
    const FocusManager::Saved saved = FocusManager::TakeForModal();
    const int answer = GetHost().MessageBox(request);
    FocusManager::RestoreAfterModal(saved);
    return answer;
}

int AfxMessageBox(const std::string& text, unsigned type)
{
    if ((type & MB_ICONMASK) == 0) {
        switch (type & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL: type |= MB_ICONEXCLAMATION; break;
        case MB_YESNO:
        case MB_YESNOCANCEL: type |= MB_ICONQUESTION; break;
        default: break;
        }
    }
    return ShowMessageBox(nullptr, text, std::string(), type);
}

int AfxMessageBox(unsigned stringId, unsigned type) { return AfxMessageBox(res::LoadString(stringId), type); }

void MessageBeep(unsigned type)
{
    if (HasHost())
        GetHost().Beep(type);
}

}  // namespace platform::ui
