// app/GameLoop.h
// The frame loop every command that runs the game shares: a world, its window (none headless),
// the engine's systems in the game's order, and the pacing of its frames (a fixed delta
// headless; in the window each frame as long as the last one took).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/time/FrameTimer.h"
#include "engine/ui/UiSystem.h"

namespace app {

struct GameLoopOptions {
    /// The window to open; none for a headless run (null renderer, no sound device).
    std::optional<engine::WindowOptions> window;
    /// In the window, frames last as long as they took; otherwise (and always headless) each
    /// frame is a fixed engine::HeadlessRunner::kDefaultFrameDelta.
    bool realTime = true;
    /// In the window, opens the sound device, after the first frame shown.
    bool sound = true;
};

class GameLoop {
public:
    /// Opens the window if asked for: nullptr, with the reason in `error`, when it cannot.
    static std::unique_ptr<GameLoop> open(const GameLoopOptions& options, std::string* error);
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    engine::World& world() { return m_world; }
    engine::UiSystem& ui() { return m_ui; }
    /// nullptr headless.
    engine::Window* window() const { return m_window.get(); }
    bool headless() const { return !m_window; }

    /// Runs one frame (after the window's events), with a window timed into
    /// engine::FrameTimer::last(); returns its delta, s of real time.
    double frame();
    /// A frame the window does not show: the one that builds the first scene, so that the first
    /// picture in the window is that scene's.
    double frameUnshown();

private:
    GameLoop(const GameLoopOptions& options, std::unique_ptr<engine::Window> window);
    void openSound();

    engine::World m_world;  // first: the systems and the window go before it
    std::unique_ptr<engine::Window> m_window;
    engine::InputSystem m_input;
    engine::UiSystem m_ui;
    engine::PhysicsSystem m_physics;
    engine::RenderSystem m_render;
    engine::AudioSystem m_audio;
    std::vector<engine::EngineSystem*> m_systems;  ///< in the world, in frame order
    bool m_realTime;
    bool m_soundToOpen;        ///< the sound device is still to open, after the first frame shown
    bool m_shown = true;       ///< the frame running is shown (not frameUnshown's)
    double m_lastFrame = 0.0;  ///< s on the steady clock
    engine::FrameTimer m_timer;
};

}  // namespace app
