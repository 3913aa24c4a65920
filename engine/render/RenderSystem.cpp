// engine/render/RenderSystem.cpp
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Quality.h"
#include "engine/system/Screen.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

namespace {

// s a frame the warm-up may take while the old scene still shows: with that frame's own drawing
// it stays under the 50 ms a frame may take at a hand-over, on two cores too.
constexpr double kWarmUpBudget = 0.02;

}  // namespace

// Headless construction stops after registering the instance: without a renderer no listener or
// gate is set, and the other methods test m_renderer to return early.
RenderSystem::RenderSystem(World& world, Window* window) : m_world(world), m_window(window) {
    s_instance = this;
    if (!m_window) {
        return;
    }
    m_renderer = std::make_unique<GlRenderer>(Quality::level());
    Quality::setDefaultLevel(defaultQualityLevel(m_renderer->isSoftware()));
    m_qualityListener =
        Quality::onChanged([this](int level) { m_renderer->setQualityLevel(level); });
    // The gate holds `this`, so the destructor has to clear it before the renderer goes.
    m_world.scenes().setActivationGate([this](Scene& built) { return warmUp(built); });
}

RenderSystem::~RenderSystem() {
    if (m_qualityListener >= 0) {
        Quality::removeOnChanged(m_qualityListener);
    }
    if (m_renderer) {
        m_world.scenes().setActivationGate({});
    }
    // A system constructed later may have taken over the instance; destroying the older one must
    // not clear it.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

const std::string& RenderSystem::driverName() const {
    static const std::string kNone;
    return m_renderer ? m_renderer->driverName() : kNone;
}

// Runs only through the gate, which is set only when a renderer exists, hence no null check. The
// list is gathered afresh on each call, so renderers enabled or disabled between two frames are
// respected.
bool RenderSystem::warmUp(Scene& built) {
    std::vector<MeshRenderer*> renderers;
    for (const SceneObject* root : built.rootObjects()) {
        for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>()) {
            if (r->enabled()) {
                renderers.push_back(r);
            }
        }
    }
    return m_renderer->warmUp(renderers, kWarmUpBudget);
}

void RenderSystem::beforeRender() {
    if (!m_renderer) {
        return;
    }
    // Counters restart here, and render() adds its draws to the same stats, so the two must run as
    // a pair.
    m_stats = RenderStats{};
    m_renderer->prepare(m_world, m_stats);
}

void RenderSystem::render() {
    if (!m_renderer || !m_presenting) {
        return;
    }
    const PixelRect area = m_window->viewArea();
    const UiDrawList& ui = currentUiDrawList();
    m_renderer->drawToWindow(m_world, m_window->width(), m_window->height(),
                             {0, area.x, area.y, area.width, area.height}, &ui, m_stats);
    m_window->swapBuffers();
}

// Does its own prepare() because it may be called outside the frame loop. It counts into local
// stats and then replaces the last frame's, so the numbers of the two never add up.
std::optional<RgbaImage> RenderSystem::capture(int superSize) {
    if (!m_renderer) {
        return std::nullopt;
    }
    const int k = std::max(1, superSize);
    RenderStats stats;
    m_renderer->prepare(m_world, stats);
    const UiDrawList& ui = currentUiDrawList();
    RgbaImage image =
        m_renderer->drawToImage(m_world, Screen::width() * k, Screen::height() * k, &ui, stats);
    m_stats = stats;
    // An empty image is how the renderer reports a picture it could not make.
    if (image.empty()) {
        return std::nullopt;
    }
    return image;
}

int RenderSystem::largestSuperSize(int wanted) const {
    if (!m_renderer) {
        return 0;
    }
    const int largest = m_renderer->largestPicture();
    const int side = std::max({Screen::width(), Screen::height(), 1});
    // The longer side decides: a limit of 16384 on a 1920x1080 screen gives 8, cut to 4 if 4 is
    // wanted. A screen above the limit divides to 0 and is raised to 1.
    return std::clamp(largest / side, 1, std::max(1, wanted));
}

}  // namespace engine
