// game/level/CreateCheckPoint.h
// A level-building tool: drops a copy of a checkpoint template at a marker, under the level's
// checkpoint parent. Nothing in play calls it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class CreateCheckPoint final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> parent;        ///< receives the copies
    engine::Template clone;                         ///< the checkpoint to copy
    engine::Ref<engine::SceneObject> transformPos;  ///< where the copy goes

    /// Builds one copy at transformPos's position under parent; returns it, or nullptr (logged)
    /// when the template or the marker is missing.
    engine::SceneObject* createObject();
};

}  // namespace game
