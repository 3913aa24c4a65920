// game/level/TriggerEvent.cpp
#include "game/level/TriggerEvent.h"

#include "engine/physics/Collider.h"

namespace game {

void MyEvent::addListener(std::function<void()> listener) {
    // An empty std::function is dropped here, since calling one throws std::bad_function_call and
    // would keep invoke from reaching the listeners after it.
    if (listener) {
        m_listeners.push_back(std::move(listener));
    }
}

void MyEvent::invoke() const {
    const std::vector<std::function<void()>> listeners = m_listeners;  // a listener may add one
    for (const auto& listener : listeners) {
        listener();
    }
}

void TriggerEvent::onTriggerEnter(engine::Collider& other) {
    // The tag test applies only when Tag is set.
    if (!Tag.empty() && !other.hasTag(Tag)) {
        return;
    }
    OnTriggerEvent.invoke();
}

}  // namespace game
