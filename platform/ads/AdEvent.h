// platform/ads/AdEvent.h
// One event of an ad object: a handler the game attaches on the main thread and the network
// raises on its worker. Attaching, clearing and raising hold one lock, so once clear() returns no
// raise is still inside the old handler: an ad destroyed by its owner never calls into it again.
#pragma once

#include <functional>
#include <mutex>
#include <utility>

namespace platform {

template <class... Args>
class AdEvent final {
public:
    using Handler = std::function<void(Args...)>;

    void attach(Handler handler) {
        std::lock_guard lock(m_mutex);
        m_handler = std::move(handler);
    }
    void clear() { attach({}); }
    /// Any thread. Recursive: a handler may attach or raise on the same ad.
    void raise(Args... args) {
        std::lock_guard lock(m_mutex);
        if (m_handler) {
            m_handler(args...);
        }
    }

private:
    std::recursive_mutex m_mutex;
    Handler m_handler;
};

}  // namespace platform
