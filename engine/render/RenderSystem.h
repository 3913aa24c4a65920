// engine/render/RenderSystem.h
// Draws the world every frame: meshes and textures uploaded in beforeRender, then in render every
// enabled camera in depth order, the interface on top, and the picture presented in the window.
// Without a window (headless runs, tests, the level verifier) it is a null renderer: nothing is
// computed and nothing drawn. Shadows follow the quality level as it changes. A scene loaded in
// steps waits, built, while the renderer prepares what its first frame draws a few looks a frame,
// so no frame of the hand-over is long.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RgbaImage.h"

namespace engine {

class GlRenderer;
class Scene;
class Window;
class World;

class RenderSystem final : public EngineSystem {
public:
    /// `window` may be nullptr (headless); otherwise it must outlive the system. The caller adds
    /// the system to the world.
    RenderSystem(World& world, Window* window);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The render system of the running game, if one exists.
    static RenderSystem* instance() { return s_instance; }

    bool isHeadless() const { return m_renderer == nullptr; }
    /// The driver's name for the renderer (GL_RENDERER); empty headless.
    const std::string& driverName() const;
    /// Of the last frame drawn, in the window or by capture() (zeros headless).
    const RenderStats& lastFrameStats() const { return m_stats; }
    /// Whether render() shows the picture in the window (off for tests that only capture).
    void setPresenting(bool present) { m_presenting = present; }

    /// Draws the current state once more into a picture `superSize` times the screen's size and
    /// reads it back; nullopt headless or if the picture is too large for the driver.
    std::optional<RgbaImage> capture(int superSize = 1);
    /// The largest multiplier up to `wanted` at which capture() can draw the screen; 0 headless.
    int largestSuperSize(int wanted) const;

private:
    void beforeRender() override;
    void render() override;
    /// The scene manager's activation gate: false while looks of `built` are still to warm up.
    bool warmUp(Scene& built);

    static inline RenderSystem* s_instance = nullptr;

    World& m_world;
    Window* m_window;
    std::unique_ptr<GlRenderer> m_renderer;
    RenderStats m_stats;
    int m_qualityListener = -1;
    bool m_presenting = true;
};

}  // namespace engine
