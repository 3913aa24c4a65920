// game/level/JustPractice.h
// A breakable prop tried out in some levels: each contact shrinks it and throws a small cube off
// the point where the other object was, for the first hundred contacts.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class JustPractice final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> positions;  ///< moved to each contact's other object
    std::int32_t i = 0;                          ///< contacts so far

    static constexpr std::int32_t kMaxDebris = 100;  ///< contacts that still throw a cube

private:
    void onCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
