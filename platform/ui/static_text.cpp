#include "platform/ui/static_text.h"

namespace platform::ui {

bool StaticText::PersonClick()
{
    if (!HasStyle(res::cs::Notify) || !BeginPersonInput())
        return false;
    Notify(STN_CLICKED);
    return true;
}

bool StaticText::PersonDoubleClick()
{
    if (!HasStyle(res::cs::Notify) || !BeginPersonInput())
        return false;
    Notify(STN_DBLCLK);
    return true;
}

}  // namespace platform::ui
