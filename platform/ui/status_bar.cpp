#include "platform/ui/status_bar.h"

#include "platform/ui/ui_constants.h"
#include "res/string_table.h"

namespace platform::ui {

void StatusBar::SetIndicators(const std::vector<unsigned>& ids)
{
    m_panes.clear();
    for (unsigned id : ids) {
        StatusPane pane;
        pane.id = id;
        pane.text = res::LoadString(id == ID_SEPARATOR ? AFX_IDS_IDLEMESSAGE : id);
        pane.on = id != ID_INDICATOR_CAPS && id != ID_INDICATOR_NUM && id != ID_INDICATOR_SCRL;
        m_panes.push_back(std::move(pane));
    }
    m_observers.Notify(*this);
}

bool StatusBar::SetPaneText(std::size_t index, const std::string& text)
{
    if (index >= m_panes.size())
        return false;
    if (m_panes[index].text != text) {
        m_panes[index].text = text;
        m_observers.Notify(*this);
    }
    return true;
}

std::string StatusBar::GetPaneText(std::size_t index) const
{
    return index < m_panes.size() ? m_panes[index].text : std::string();
}

void StatusBar::SetPaneWidth(std::size_t index, int width)
{
    if (index >= m_panes.size() || m_panes[index].width == width)
        return;
    m_panes[index].width = width;
    m_observers.Notify(*this);
}

void StatusBar::SetPaneOn(std::size_t index, bool on)
{
    if (index >= m_panes.size() || m_panes[index].on == on)
        return;
    m_panes[index].on = on;
    m_observers.Notify(*this);
}

void StatusBar::Show(bool show)
{
    if (show == m_visible)
        return;
    m_visible = show;
    m_observers.Notify(*this);
}

}  // namespace platform::ui
