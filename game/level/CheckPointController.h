// game/level/CheckPointController.h
// The checkpoint chain's scene-wide end: where the direction arrow points, the pickup sound,
// and (amusement parking) the object the last checkpoint links to.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class CheckPoint;

class CheckPointController final : public engine::Component {
public:
    /// The scene's controller; set in awake, cleared in onDestroy.
    static inline CheckPointController* instance = nullptr;

    /// The arrow's target: the next checkpoint or bay to reach.
    engine::Ref<engine::SceneObject> targetCheckPoint;
    /// The level's goal the start point announces (its bay or finish): the arrow's target once
    /// no checkpoint is left before it.
    engine::Ref<engine::SceneObject> levelTarget;
    engine::Ref<engine::AudioSource> pickAudioSource;  ///< pickup sound

    /// Aims the arrow past `reached`: at the checkpoint it reveals, else at the level's goal
    /// when that is still ahead, else at nothing.
    void aimPast(const CheckPoint& reached);

    void PlayPickSound();
    /// Stores a reset object (for scene events).
    void setResetPoint(engine::SceneObject* resetPoint);
    engine::SceneObject* resetPoint() const { return m_resetPoint.get(); }

private:
    void awake() override;
    void onDestroy() override;

    engine::Ref<engine::SceneObject> m_resetPoint;
};

}  // namespace game
