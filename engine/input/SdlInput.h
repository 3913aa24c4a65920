// engine/input/SdlInput.h
// Turns the window's SDL events into input events, and opens and closes game controllers as they
// are plugged in and out. The window's event pump calls this for every event.
#pragma once

union SDL_Event;

namespace engine {

/// Main thread. Installs the gamepad rumble as the application's vibrator on first use.
void feedSdlEvent(const SDL_Event& event);

/// Closes every opened controller (window shutdown).
void closeSdlControllers();

}  // namespace engine
