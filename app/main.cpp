// app/main.cpp
// The carpark executable: command line, then the game window or a headless run.
#include <cstdio>

#include "app/CommandLine.h"
#include "app/Commands.h"

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::parseCommandLine(argc, argv);
    std::fputs(parsed.output.c_str(), stdout);
    std::fputs(parsed.error.c_str(), stderr);
    if (!parsed.commandLine) {
        return parsed.exitCode;
    }
    return app::runCommand(*parsed.commandLine);
}
