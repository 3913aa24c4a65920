// game/level/TriggerStayCallBack.h
// One of a parking bay's three side sensors: while the player's car body is inside it, it marks
// its side on the bay and lets the bay check for completion.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ModernFinish;

enum class TriggerSide { Right = 0, Left = 1, Front = 2 };

class TriggerStayCallBack final : public engine::Component {
public:
    TriggerSide triggerSide = TriggerSide::Right;
    bool triggerType = false;                      ///< the car has been inside; nothing reads it
    engine::Ref<game::ModernFinish> ModernFinish;  ///< the bay this sensor belongs to

private:
    void start() override;
    void onTriggerStay(engine::Collider& other) override;
};

}  // namespace game
