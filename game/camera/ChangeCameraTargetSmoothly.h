// game/camera/ChangeCameraTargetSmoothly.h
// A follow camera for a track built piece by piece: it keeps a fixed offset to its target and,
// when the target changes, glides from where it stands to that offset along a drawn curve
// instead of jumping. The glide's progress is written after update, so the position a frame
// writes uses the offset of the previous glide step. Main thread.
#pragma once

#include <glm/vec3.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace game {

class ChangeCameraTargetSmoothly final : public engine::Component {
public:
    /// The scene's follow camera, or nullptr. Set in awake, cleared in onDestroy.
    static inline ChangeCameraTargetSmoothly* instance = nullptr;

    // [SECTION] Scene settings
    float reframeTime = 1.0f;  ///< s of scaled time a glide takes
    /// Glide progress over normalised time 0 to 1: 0 the old offset, 1 the standard offset.
    /// Not clamped: a curve over 1 overshoots the offset.
    engine::AnimationCurve reframeCurve = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
    engine::Ref<engine::SceneObject> target;  ///< the first target; unset: none yet

    // [SECTION] State
    /// Standard offset, camera minus target: taken before the first frame from the first
    /// target, or, without one, at the first SetTarget.
    glm::vec3 targetOffset{0.0f};
    glm::vec3 currentOffSet{0.0f};  ///< the offset applied now; the standard one at the start

    /// Follows `Target` from now on, gliding from the present position to the standard offset;
    /// a glide under way is dropped and the new one starts from where the camera is.
    void SetTarget(engine::SceneObject& Target);

private:
    void awake() override { instance = this; }
    void start() override;
    void update() override;
    void onDestroy() override;
    engine::Routine glide();
    glm::vec3 offsetAt(const glm::vec3& from, float progress) const;

    bool m_offsetTaken = false;
};

}  // namespace game
