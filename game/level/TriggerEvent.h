// game/level/TriggerEvent.h
// A general-purpose trigger volume: anything entering it (or only objects with the given tag)
// fires the callbacks the scene wired to it, such as setting off an explosive prop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

/// A scene-configured list of argument-less callbacks, called in the order they were added.
class MyEvent {
public:
    void addListener(std::function<void()> listener);
    void removeAllListeners() { m_listeners.clear(); }
    bool empty() const { return m_listeners.empty(); }
    /// Calls every listener; one added or removed meanwhile takes effect from the next call.
    void invoke() const;

private:
    std::vector<std::function<void()>> m_listeners;
};

class TriggerEvent final : public engine::Component {
public:
    std::string Tag;  ///< empty: any collider fires the event
    MyEvent OnTriggerEvent;

private:
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
