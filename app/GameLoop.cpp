// app/GameLoop.cpp
#include "app/GameLoop.h"

#include <chrono>
#include <optional>

#include "content/FloorKinds.h"
#include "content/SoundClips.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/ui/SpriteLibrary.h"

namespace app {

namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::unique_ptr<GameLoop> GameLoop::open(const GameLoopOptions& options, std::string* error) {
    std::unique_ptr<engine::Window> window;
    if (options.window) {
        // The interface's pictures are painted while the window and the driver start.
        engine::SpriteLibrary::paintAhead();
        window = engine::Window::open(*options.window, error);
        if (!window) {
            return nullptr;
        }
    }
    return std::unique_ptr<GameLoop>(new GameLoop(options, std::move(window)));
}

GameLoop::GameLoop(const GameLoopOptions& options, std::unique_ptr<engine::Window> window)
    : m_window(std::move(window)),
      m_ui(m_world),
      m_physics(m_world),
      m_render(m_world, m_window.get()),
      m_systems{&m_input, &m_ui, &m_physics, &m_render, &m_audio},
      m_realTime(options.realTime && m_window),
      m_soundToOpen(m_window && options.sound),
      m_lastFrame(steadySeconds()) {
    m_ui.draws = m_window != nullptr;  // headless, nothing reads the interface's draw list
    for (engine::EngineSystem* s : m_systems) {
        m_world.addSystem(*s);
    }
    if (m_window) {
        content::FloorKinds::paintAhead();  // off the main thread, before any scene draws one
    }
}

GameLoop::~GameLoop() {
    // Out of the world before they end, so the world never holds a system that has ended.
    for (auto it = m_systems.rbegin(); it != m_systems.rend(); ++it) {
        m_world.removeSystem(**it);
    }
}

double GameLoop::frame() {
    double delta = engine::HeadlessRunner::kDefaultFrameDelta;
    if (m_window) {
        m_timer.begin();  // headless, nobody shows the frame times
        m_window->pumpEvents();
        if (const std::optional<bool> paused = m_window->takeApplicationPause()) {
            m_world.sendApplicationPause(*paused);  // the player left the game, or came back
        }
    }
    if (m_realTime) {
        const double now = steadySeconds();
        delta = now - m_lastFrame;
        m_lastFrame = now;
    }
    m_world.frame(delta);
    if (m_window) {
        m_timer.end();
    }
    if (m_soundToOpen && m_shown) {
        openSound();
    }
    return delta;
}

double GameLoop::frameUnshown() {
    m_render.setPresenting(false);
    m_shown = false;
    const double delta = frame();
    m_shown = true;
    m_render.setPresenting(true);
    return delta;
}

void GameLoop::openSound() {
    // After the first picture: starting the sound device (or finding there is none) takes
    // 40-100 ms that the window would otherwise wait for. What the first frames played goes on
    // from where the null device had it.
    m_soundToOpen = false;
    if (m_audio.openDevice()) {
        content::SoundClips::makeAhead();  // off the main thread, before any scene plays one
    }
}

}  // namespace app
