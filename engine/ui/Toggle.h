// engine/ui/Toggle.h
// An on/off switch (sound, quality, a tab of a group): a click flips it, its check mark shows
// when on, and listeners hear every change.
#pragma once

#include "engine/core/Ref.h"
#include "engine/system/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle final : public Selectable {
public:
    /// The check mark: shown when on, hidden when off.
    Ref<Graphic> graphic;
    /// Optional; set before the toggle wakes, or through setGroup.
    Ref<ToggleGroup> group;
    /// The new state; called on the main thread.
    ListenerList<bool> onValueChanged;

    ~Toggle() override;

    bool isOn() const { return m_isOn; }
    /// Listeners hear of a change only. In a group that allows no switch-off, turning the only
    /// toggle that is on off is refused.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    void setGroup(ToggleGroup* newGroup);

private:
    friend class ToggleGroup;

    void awake() override;
    void onEnable() override;
    void clicked(const PointerEvent& event) override;
    void layoutParts() override;
    void set(bool on, bool notify);

    bool m_isOn = true;
    ToggleGroup* m_registeredIn = nullptr;
};

}  // namespace engine
