// A table of resources of one sort (dialog templates, menus, ...) keyed by number and
// language. Each resource file registers its entries from a static object, so the
// table is a function-local static and does not depend on the order of start-up.
#pragma once

#include <map>
#include <utility>

#include "res/string_table.h"

namespace res {

template <class T>
class ResourceRegistry {
public:
    static ResourceRegistry& Instance()
    {
        static ResourceRegistry registry;
        return registry;
    }

    // A later entry with the same number and language replaces the earlier one.
    void Add(unsigned id, Language language, T value)
    {
        m_entries.insert_or_assign(Key{id, language}, std::move(value));
    }

    // The entry in `language`, else the English one, else nothing.
    const T* Find(unsigned id, Language language) const
    {
        auto it = m_entries.find(Key{id, language});
        if (it == m_entries.end() && language != Language::English)
            it = m_entries.find(Key{id, Language::English});
        return it == m_entries.end() ? nullptr : &it->second;
    }

    bool Has(unsigned id, Language language) const
    {
        return m_entries.find(Key{id, language}) != m_entries.end();
    }

private:
    using Key = std::pair<unsigned, Language>;
    std::map<Key, T> m_entries;  // node-based: pointers stay valid
};

}  // namespace res
