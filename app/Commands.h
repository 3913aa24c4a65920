// app/Commands.h
// Runs a parsed command line: applies the common options, then the command.
#pragma once

#include "app/CommandLine.h"

namespace app {

/// The process exit status.
int runCommand(const CommandLine& commandLine);

}  // namespace app
