// engine/system/ListenerList.h
// The change listeners of the application settings (quality level, screen orientation): added
// with an id, removed by it, and safe to add or remove from inside a notification.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Main thread only.
template <typename... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    /// Returns the id for remove(); ids are never reused.
    int add(Listener listener) {
        const int id = m_nextId++;
        m_entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

    void remove(int id) {
        std::erase_if(m_entries, [id](const Entry& e) { return e.id == id; });
    }

    /// Calls every listener present when it starts, in the order they were added, except those
    /// removed meanwhile (a listener may remove itself or another).
    void notify(Args... args) const {
        const std::vector<Entry> snapshot = m_entries;
        for (const Entry& entry : snapshot) {
            const bool stillListening =
                std::any_of(m_entries.begin(), m_entries.end(),
                            [&entry](const Entry& e) { return e.id == entry.id; });
            if (stillListening && *entry.listener) {
                (*entry.listener)(args...);
            }
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> listener;  ///< shared, so a snapshot outlives a removal
    };

    std::vector<Entry> m_entries;
    int m_nextId = 1;
};

}  // namespace engine
