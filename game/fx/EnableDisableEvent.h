// game/fx/EnableDisableEvent.h
// Tells whoever the scene wires to it that its object was shown or hidden: a sound as a panel
// opens, a counter that starts with a screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/system/ListenerList.h"

namespace game {

/// The calls a scene wires to an event, made in the order they were added.
using MyEvent = engine::ListenerList<>;

class EnableDisableEvent final : public engine::Component {
public:
    MyEvent OnEnableEvent;
    MyEvent OnDisableEvent;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
