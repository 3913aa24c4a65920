// app/ProfileCommands.h
// `carpark profile show | import` and `carpark promo show`: the save files as JSON, and a profile
// written from JSON. Output goes to standard output, errors to standard error.
#pragma once

#include "app/CommandLine.h"

namespace app {

int showProfile(const CommandLine& commandLine);
int importProfile(const CommandLine& commandLine);
int showPromo(const CommandLine& commandLine);

}  // namespace app
