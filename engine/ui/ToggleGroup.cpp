// engine/ui/ToggleGroup.cpp
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// Holds raw pointers to the toggles registered with it and switches the others off when one turns
// on. A toggle's m_registeredIn and group point back here, so the destructor clears both and none
// is left with a dead group.
ToggleGroup::~ToggleGroup() {
    for (Toggle* t : m_toggles) {
        t->m_registeredIn = nullptr;
        t->group.reset();
    }
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : m_toggles) {
        if (t->isOn() && t->isActiveAndEnabled()) {
            on.push_back(t);
        }
    }
    return on;
}

void ToggleGroup::setAllTogglesOff() {
    const bool allowed = allowSwitchOff;
    // setIsOn refuses to turn the last toggle off while this is false, so it is lifted for the
    // loop and restored after it.
    allowSwitchOff = true;
    // A copy, because listeners run inside setIsOn and may register or unregister toggles, which
    // would invalidate iterators into m_toggles.
    for (Toggle* t : std::vector<Toggle*>(m_toggles)) {
        t->setIsOn(false);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::registerToggle(Toggle& toggle) {
    if (std::find(m_toggles.begin(), m_toggles.end(), &toggle) == m_toggles.end()) {
        m_toggles.push_back(&toggle);
    }
}

void ToggleGroup::unregisterToggle(Toggle& toggle) {
    std::erase(m_toggles, &toggle);
}

void ToggleGroup::notifyOn(Toggle& toggle) {
    for (Toggle* other : std::vector<Toggle*>(m_toggles)) {
        if (other != &toggle && other->isOn()) {
            other->m_isOn = false;  // past the group check: the group itself switches it off
            other->onValueChanged.notify(false);
        }
    }
}

}  // namespace engine
