// engine/core/Component.cpp
#include "engine/core/Component.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    m_owner->world().setComponentEnabled(*this, enabled);
}

void Component::invoke(std::string name, float delay, std::function<void()> fn) {
    // Once the component is destroyed the request is dropped without a log. The 0.0 passed as the
    // rate asks for a single call.
    if (!m_destroyed) {
        m_owner->world().scheduler().invoke(this, std::move(name), delay, 0.0, std::move(fn));
    }
}

void Component::invokeRepeating(std::string name, float delay, float rate,
                                std::function<void()> fn) {
    if (m_destroyed) {
        return;
    }
    // A rate of 0 or below only warns; the call is still scheduled below. The message is built
    // first because name is moved from afterwards.
    if (rate <= 0.0f) {
        Log::warn("invokeRepeating \"" + name + "\" on \"" + m_owner->name() +
                  "\": the repeat rate must be above 0; called once");
    }
    m_owner->world().scheduler().invoke(this, std::move(name), delay, rate, std::move(fn));
}

void Component::cancel(std::string_view name) {
    m_owner->world().scheduler().cancel(this, name);
}

void Component::cancelAllInvokes() {
    m_owner->world().scheduler().cancelAll(this);
}

bool Component::isInvoking(std::string_view name) const {
    return m_owner->world().scheduler().isInvoking(this, name);
}

bool Component::isInvoking() const {
    return m_owner->world().scheduler().isInvoking(this);
}

// Both refusals return an empty handle, but only the inactive object is logged. m_enabled is not
// checked, so a disabled component on an active object can still start one.
RoutineHandle Component::startRoutine(Routine routine) {
    if (m_destroyed) {
        return {};
    }
    if (!m_owner->activeInHierarchy()) {
        Log::warn("Routine couldn't be started because the object \"" + m_owner->name() +
                  "\" is inactive");
        return {};
    }
    return m_owner->world().routines().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    // Only the handle picks the routine; this component is not passed along, unlike in
    // stopAllRoutines, which selects by owner.
    m_owner->world().routines().stop(handle);
}

void Component::stopAllRoutines() {
    m_owner->world().routines().stopAll(this);
}

}  // namespace engine
