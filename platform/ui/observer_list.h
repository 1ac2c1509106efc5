// A list of change observers that may subscribe and unsubscribe while they are
// being called. Used by every model the Qt backend mirrors.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform::ui {

template <class... Args>
class ObserverList {
public:
    using Observer = std::function<void(Args...)>;

    // Returns a token for Unsubscribe (never 0).
    int Subscribe(Observer observer)
    {
        m_entries.push_back({++m_lastToken, std::move(observer)});
        return m_lastToken;
    }

    void Unsubscribe(int token)
    {
        for (auto& e : m_entries)
            if (e.token == token)
                e.token = 0;  // removed after the current round
        if (m_depth == 0)
            Compact();
    }

    void Notify(Args... args)
    {
        ++m_depth;
        // Observers added during the round are not called in it.
        const std::size_t count = m_entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (m_entries[i].token == 0)
                continue;
            Observer copy = m_entries[i].observer;  // the entry may move while it runs
            copy(args...);
        }
        if (--m_depth == 0)
            Compact();
    }

    bool Empty() const { return m_entries.empty(); }

private:
    void Compact()
    {
        std::erase_if(m_entries, [](const Entry& e) { return e.token == 0; });
    }

    struct Entry {
        int token;
        Observer observer;
    };
    std::vector<Entry> m_entries;
    int m_lastToken = 0;
    int m_depth = 0;
};

}  // namespace platform::ui
