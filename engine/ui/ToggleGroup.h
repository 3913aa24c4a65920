// engine/ui/ToggleGroup.h
// Makes its toggles exclusive (tabs, a choice of controls): turning one on turns the others off.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup final : public Component {
public:
    /// Whether the toggle that is on may be turned off, leaving none on.
    bool allowSwitchOff = false;

    ~ToggleGroup() override;

    /// The active toggles of the group that are on.
    std::vector<Toggle*> activeToggles() const;
    bool anyTogglesOn() const { return !activeToggles().empty(); }
    /// Turns every toggle off (listeners hear of it), even when switching off is not allowed.
    void setAllTogglesOff();

private:
    friend class Toggle;

    void registerToggle(Toggle& toggle);
    void unregisterToggle(Toggle& toggle);
    /// `toggle` was turned on: the others go off.
    void notifyOn(Toggle& toggle);

    std::vector<Toggle*> m_toggles;
};

}  // namespace engine
