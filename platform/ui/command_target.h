// Commands (menu, toolbar, accelerator) carry numeric ids. A command target maps
// ids to handlers and to update handlers that set the enabled state, check mark and
// text of the command's menu item or button:
//
//     CMainFrame::CMainFrame() {
//         MapCommand(ID_TOOL_DOWNLOAD, &CMainFrame::OnDownload);
//         MapUpdate(ID_TOOL_DOWNLOAD, &CMainFrame::OnUpdateDownload);
//     }
//
// Commands are routed view first, then the main window, then the application
// (platform/ui/command_route.h).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform::ui {

struct CommandState {
    unsigned id = 0;
    bool enabled = true;
    std::optional<bool> checked;      // unset: left as it is
    std::optional<std::string> text;  // unset: left as it is

    void Enable(bool on = true) { enabled = on; }
    void SetCheck(bool on = true) { checked = on; }
    void SetText(std::string value) { text = std::move(value); }
};

class CommandTarget {
public:
    CommandTarget() = default;
    CommandTarget(const CommandTarget&) = delete;
    CommandTarget& operator=(const CommandTarget&) = delete;
    virtual ~CommandTarget() = default;

    // Runs the handler of `id`; false when this target has none.
    virtual bool OnCommand(unsigned id);
    // Runs the update handler of `id`; false when this target has none (state is
    // then untouched).
    virtual bool OnUpdateCommand(unsigned id, CommandState& state);
    // Whether OnCommand would handle `id`.
    virtual bool HandlesCommand(unsigned id) const;

protected:
    template <class D>
    void MapCommand(unsigned id, void (D::*handler)())
    {
        D* self = static_cast<D*>(this);
        m_commands[id] = [self, handler](unsigned) { (self->*handler)(); };
    }
    // One handler for the ids first..last, given the id.
    template <class D>
    void MapCommandRange(unsigned first, unsigned last, void (D::*handler)(unsigned))
    {
        D* self = static_cast<D*>(this);
        for (unsigned id = first; id <= last; ++id)
            m_commands[id] = [self, handler](unsigned cmd) { (self->*handler)(cmd); };
    }
    template <class D>
    void MapUpdate(unsigned id, void (D::*handler)(CommandState&))
    {
        D* self = static_cast<D*>(this);
        m_updates[id] = [self, handler](CommandState& s) { (self->*handler)(s); };
    }
    void MapCommand(unsigned id, std::function<void(unsigned)> handler) { m_commands[id] = std::move(handler); }
    void MapUpdate(unsigned id, std::function<void(CommandState&)> handler) { m_updates[id] = std::move(handler); }

private:
    std::map<unsigned, std::function<void(unsigned)>> m_commands;
    std::map<unsigned, std::function<void(CommandState&)>> m_updates;
};

}  // namespace platform::ui
