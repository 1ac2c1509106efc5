#include "platform/qt/widget_makers.h"

#include <map>

namespace velmora::qt {

namespace {
std::map<res::ControlKind, WidgetMaker>& Makers()
{
    static std::map<res::ControlKind, WidgetMaker> makers;
    return makers;
}

std::map<std::string, WidgetMaker>& CustomMakers()
{
    static std::map<std::string, WidgetMaker> makers;
    return makers;
}
}  // namespace

void RegisterWidgetMaker(res::ControlKind kind, WidgetMaker maker) { Makers()[kind] = std::move(maker); }

void RegisterCustomWidgetMaker(const std::string& className, WidgetMaker maker)
{
    CustomMakers()[className] = std::move(maker);
}

const WidgetMaker* FindWidgetMaker(res::ControlKind kind)
{
    auto it = Makers().find(kind);
    return it != Makers().end() ? &it->second : nullptr;
}

const WidgetMaker* FindCustomWidgetMaker(const std::string& className)
{
    auto it = CustomMakers().find(className);
    return it != CustomMakers().end() ? &it->second : nullptr;
}

}  // namespace velmora::qt
