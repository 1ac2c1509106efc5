#include "res/toolbar_template.h"

#include "res/resource_registry.h"
#include "res/string_table.h"

namespace res {

const ToolbarTemplate* FindToolbar(unsigned id)
{
    return ResourceRegistry<ToolbarTemplate>::Instance().Find(id, Language::English);
}

ToolbarRegistration::ToolbarRegistration(ToolbarTemplate toolbar)
{
    const unsigned id = toolbar.id;
    ResourceRegistry<ToolbarTemplate>::Instance().Add(id, Language::English, std::move(toolbar));
}

std::string CommandPrompt(unsigned command)
{
    const std::string text = LoadString(command);
    return text.substr(0, text.find('\n'));
}

std::string CommandTooltip(unsigned command)
{
    const std::string text = LoadString(command);
    const auto nl = text.find('\n');
    return nl == std::string::npos ? std::string() : text.substr(nl + 1);
}

}  // namespace res
