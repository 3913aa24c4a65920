// app/Commands.h
// Runs a parsed command line: applies the common options, then the command.
#pragma once

#include <optional>

#include "app/CommandLine.h"

namespace app {

/// The process exit status.
int runCommand(const CommandLine& commandLine);

/// What the connectivity probe answers for this command line; nullopt: it asks the network.
/// Forced by --offline or --ads-online (then nothing is sent). Otherwise only the game and a
/// level or script in a window ask; a headless run, a screenshot and the level verifier are
/// automation, repeatable and off the network: offline.
std::optional<bool> probeAnswer(const CommandLine& commandLine);

}  // namespace app
