// app/GameCommand.h
// `carpark` with no subcommand: the game in its window from the splash, with sound and frames
// in real time, until the window closes. `carpark script` starts it the same way.
#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameLoop.h"

namespace app {

/// The game as the player starts it: its window (none headless: null renderer, no sound
/// device, a fixed frame delta), every scene registered and its first frame run, at whose end
/// the splash (build index 0) became the active scene. nullptr, with the reason in `error`, when
/// the window does not open.
std::unique_ptr<GameLoop> startGame(bool headless, std::string* error);

/// The process exit status: 0 when the window closed; 1 no window. (--headless is refused with
/// the command line: the game needs a window; scripts run headless.)
int runGame(const CommandLine& commandLine);

}  // namespace app
