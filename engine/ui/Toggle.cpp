// engine/ui/Toggle.cpp
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// Keeps an on/off state in step with the group the toggle is registered in. Clicks and both
// setters go through set, which may refuse the change and tells the group before the listeners.
// m_registeredIn records the actual registration, which setGroup moves and the destructor ends.
Toggle::~Toggle() {
    if (m_registeredIn) {
        m_registeredIn->unregisterToggle(*this);
    }
}

// Turns a group assigned directly to the field into a registration.
void Toggle::awake() {
    setGroup(group.get());
}

void Toggle::onEnable() {
    // Joining a group with one on already: only one may stay on.
    if (m_isOn && m_registeredIn) {
        m_registeredIn->notifyOn(*this);
    }
}

void Toggle::setGroup(ToggleGroup* newGroup) {
    if (m_registeredIn == newGroup) {
        return;
    }
    if (m_registeredIn) {
        m_registeredIn->unregisterToggle(*this);
    }
    group = newGroup;
    m_registeredIn = newGroup;
    if (newGroup) {
        newGroup->registerToggle(*this);
        if (m_isOn && isActiveAndEnabled()) {
            newGroup->notifyOn(*this);
        }
    }
}

void Toggle::setIsOn(bool on) {
    set(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    set(on, false);
}

void Toggle::set(bool on, bool notify) {
    if (on == m_isOn) {
        return;
    }
    // Refused silently: neither state nor listeners change. With two toggles on, one may still go
    // off.
    if (!on && m_registeredIn && !m_registeredIn->allowSwitchOff && isActiveAndEnabled() &&
        m_registeredIn->activeToggles().size() == 1) {
        return;  // the group must keep one on
    }
    // Stored before the group is told, so the group already finds this toggle on.
    m_isOn = on;
    if (on && m_registeredIn && isActiveAndEnabled()) {
        m_registeredIn->notifyOn(*this);
    }
    if (notify) {
        onValueChanged.notify(on);
    }
}

void Toggle::clicked(const PointerEvent& /*event*/) {
    setIsOn(!m_isOn);
}

void Toggle::layoutParts() {
    if (Graphic* check = graphic.get()) {
        check->m_fadeAlpha = m_isOn ? 1.0f : 0.0f;
    }
}

}  // namespace engine
