#include "platform/ui/command_target.h"

#include "platform/ui/command_route.h"
#include "platform/ui/focus_manager.h"

namespace platform::ui {

bool CommandTarget::OnCommand(unsigned id)
{
    auto it = m_commands.find(id);
    if (it == m_commands.end())
        return false;
    auto handler = it->second;  // the table may change while the handler runs
    FocusManager::RunHandler([&] { handler(id); });
    return true;
}

bool CommandTarget::OnUpdateCommand(unsigned id, CommandState& state)
{
    auto it = m_updates.find(id);
    if (it == m_updates.end())
        return false;
    auto handler = it->second;
    handler(state);
    return true;
}

bool CommandTarget::HandlesCommand(unsigned id) const { return m_commands.count(id) != 0; }

namespace {
CommandTarget* g_application = nullptr;
}

CommandTarget* GetApplicationTarget() { return g_application; }
void SetApplicationTarget(CommandTarget* target) { g_application = target; }

bool RouteCommand(const CommandChain& chain, unsigned id)
{
    for (CommandTarget* target : chain)
        if (target && target->OnCommand(id))
            return true;
    return false;
}

CommandState QueryCommand(const CommandChain& chain, unsigned id)
{
    CommandState state;
    state.id = id;
    for (CommandTarget* target : chain)
        if (target && target->OnUpdateCommand(id, state))
            return state;
    state.enabled = false;
    for (CommandTarget* target : chain)
        if (target && target->HandlesCommand(id)) {
            state.enabled = true;
            break;
        }
    return state;
}

}  // namespace platform::ui
