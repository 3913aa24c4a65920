// engine/render/Camera.h
// A view of the scene drawn every frame while enabled: perspective or orthographic, its own clear
// (sky, a colour, or nothing), a normalised rectangle of the screen (the picture-in-picture view
// is a small one drawn on top) and per-layer cull distances. Cameras draw in ascending depth.
// The view looks along the object's +Z with +Y up.
#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class CameraClearFlags {
    SKY,          ///< the sky gradient of RenderSettings, and depth
    SOLID_COLOR,  ///< backgroundColor, and depth
    DEPTH,        ///< depth only: draws over the cameras before it
    NOTHING,
};

/// Normalised to the screen, origin at the bottom-left corner, like viewport coordinates.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  ///< unit length
};

class Camera final : public Component {
public:
    static constexpr int kLayerCount = 32;

    float fieldOfView = 60.0f;     ///< degrees, vertical
    float nearClipPlane = 0.3f;    ///< m
    float farClipPlane = 1000.0f;  ///< m
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< m, half the view's height
    CameraClearFlags clearFlags = CameraClearFlags::SKY;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;  ///< drawing order: lower first
    ViewportRect rect;
    std::uint32_t cullingMask = 0xFFFFFFFFu;  ///< bit per layer drawn
    /// m per layer; an object on that layer further than this from the camera is not drawn.
    /// 0 means the far plane.
    std::array<float, kLayerCount> layerCullDistances{};

    /// The first enabled camera on an active object tagged "MainCamera", else nullptr.
    static Camera* main();

    /// Width over height of the camera's rectangle on the current screen.
    float aspect() const;
    /// World to view for OpenGL: right-handed, looking down -Z (the game's +Z is flipped).
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspectRatio) const;
    glm::mat4 projectionMatrix() const { return projectionMatrix(aspect()); }
    /// x, y in 0..1 of the camera's rectangle (bottom-left origin), z the distance in m in front.
    glm::vec3 worldToViewportPoint(const glm::vec3& world) const;
    /// x, y in screen pixels (bottom-left origin), z the distance in m in front.
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    /// Through a screen pixel (bottom-left origin).
    Ray screenPointToRay(const glm::vec2& pixel) const;

    /// Whether an object on `layer` whose bounds centre is `distance` m away is drawn.
    bool isDrawnAt(int layer, float distance) const;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
