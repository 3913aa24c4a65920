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

class CheckPointController final : public engine::Component {
public:
    /// The scene's controller; set in awake, cleared in onDestroy.
    static inline CheckPointController* instance = nullptr;

    engine::Ref<engine::SceneObject> targetCheckPoint;  ///< the arrow's target
    engine::Ref<engine::AudioSource> pickAudioSource;   ///< pickup sound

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
