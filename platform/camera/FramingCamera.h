// platform/camera/FramingCamera.h
// A camera rig that keeps a set of targets in view: it keeps its own viewing direction, aims at
// the middle of the targets' bounds and backs off until the sphere round them fits the view's
// narrower angle with `padding` to spare, gliding there with a smooth critically damped motion
// rather than jumping. Needs an engine::Camera on its object.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace platform {

class FramingCamera final : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> targets;  ///< kept in view; gone ones skipped
    float padding = 1.15f;      ///< the framed sphere's radius times this
    float extraRadius = 12.0f;  ///< m each target reaches beyond its own position
    float smoothTime = 0.6f;    ///< s to cover most of the way to a new framing
    float minDistance = 20.0f;  ///< m from the middle at the least

    /// Where the camera should stand to frame the targets now, for the aspect `aspect`
    /// (width over height); its own position when there is no target.
    glm::vec3 framedPosition(float aspect) const;

private:
    void lateUpdate() override;

    glm::vec3 m_velocity{0.0f};
};

}  // namespace platform
