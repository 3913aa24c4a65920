// engine/render/GlRenderer.h
// The OpenGL 3.3 side of the renderer, used only by RenderSystem: GPU copies of meshes and
// textures, the shaders, the shadow map, and drawing a frame's cameras and interface into a
// target. Needs a current context; OpenGL types stay inside its .cpp.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/RenderStats.h"
#include "engine/render/RgbaImage.h"

namespace engine {

class MeshRenderer;
class World;
struct UiDrawList;

/// Where a frame goes: a framebuffer (0 = the window) and the rectangle in it, bottom-left origin.
struct FrameTarget {
    unsigned framebuffer = 0;
    int x = 0;
    int y = 0;
    int width = 0;   ///< px
    int height = 0;  ///< px
};

class GlRenderer {
public:
    /// At a quality preset (engine::Quality's levels), drawn as the driver can afford.
    explicit GlRenderer(int qualityLevel);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// GL_RENDERER of the context.
    const std::string& driverName() const;
    /// Whether the driver is a software rasteriser.
    bool isSoftware() const;
    void setQualityLevel(int level);
    /// Uploads new and changed meshes and textures of the world's enabled renderers.
    void prepare(const World& world, RenderStats& stats);
    /// Draws every enabled camera of the world in depth order, then the interface on top.
    void drawFrame(const World& world, const FrameTarget& target, const UiDrawList* ui,
                   RenderStats& stats);
    /// Draws a frame into the window of `width` x `height` px, in its `area`, with the bars
    /// around it cleared: the scene through an offscreen target (multisampled or drawn smaller
    /// as the quality asks, scaled up smoothly), the interface at full size over it.
    void drawToWindow(const World& world, int width, int height, const FrameTarget& area,
                      const UiDrawList* ui, RenderStats& stats);
    /// Draws each look of `renderers` (a scene not shown yet) once where nothing is seen, and
    /// the shadow pass, so that the driver has built what their first frame draws (a software
    /// rasteriser builds a pipeline per look, tens of ms each) and their meshes and textures are
    /// uploaded. Stops once about `budget` s are spent; true when every look is ready.
    bool warmUp(std::span<MeshRenderer* const> renderers, double budget);
    /// Draws a frame into an offscreen picture of `width` x `height` px and reads it back.
    RgbaImage drawToImage(const World& world, int width, int height, const UiDrawList* ui,
                          RenderStats& stats);
    /// px: the widest and tallest picture drawToImage can draw with this driver.
    int largestPicture() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
