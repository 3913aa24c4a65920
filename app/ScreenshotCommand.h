// app/ScreenshotCommand.h
// `carpark screenshot --scene NAME --out FILE.png [--size WxH] [--frames N]`: opens a window of
// that size, loads the scene, runs N frames and writes what the last one shows as a PNG.
#pragma once

#include "app/CommandLine.h"

namespace app {

/// The process exit status: 0 written; 1 no display, unknown scene or the file not written.
int runScreenshot(const CommandLine& commandLine);

}  // namespace app
