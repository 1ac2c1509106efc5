// The main window's status bar: panes by id (ID_SEPARATOR for the message pane),
// each with its text and width. An indicator pane (Caps, Num, Scroll Lock) holds its
// text always and shows it only while it is on.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/observer_list.h"

namespace platform::ui {

struct StatusPane {
    unsigned id = 0;
    std::string text;
    int width = 0;  // pixels; 0 for the stretching message pane
    bool on = true;  // the text shows; an indicator pane is off until its key is on

    // What the pane shows now.
    std::string Shown() const { return on ? text : std::string(); }
};

class StatusBar {
public:
    // The panes by id; the message pane (id 0) starts with the idle prompt.
    void SetIndicators(const std::vector<unsigned>& ids);
    const std::vector<StatusPane>& Panes() const { return m_panes; }
    bool SetPaneText(std::size_t index, const std::string& text);
    std::string GetPaneText(std::size_t index) const;
    void SetPaneWidth(std::size_t index, int width);
    void SetPaneOn(std::size_t index, bool on);
    bool Visible() const { return m_visible; }
    void Show(bool show);

    using Observer = ObserverList<StatusBar&>::Observer;
    int Subscribe(Observer observer) { return m_observers.Subscribe(std::move(observer)); }
    void Unsubscribe(int token) { m_observers.Unsubscribe(token); }

private:
    std::vector<StatusPane> m_panes;
    bool m_visible = true;
    ObserverList<StatusBar&> m_observers;
};

}  // namespace platform::ui
