// game/fx/ScreenShotTaker.cpp
#include "game/fx/ScreenShotTaker.h"

#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/system/Application.h"
#include "engine/time/Time.h"

namespace game {

// Polls three keys each frame to slow time, restore it or save a screenshot. A shot first settles
// the enlargement the driver allows, then builds a time-stamped path and hands both to the capture
// call.
std::string ScreenShotTaker::ScreenShotName() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct instead of a shared static one.
    localtime_r(&now, &local);
    char stamp[32];
    // The stamp takes 19 characters and a terminator for a four-digit year, well within the 32
    // bytes.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    // In a folder of their own: glued onto the data folder's name they would land beside it.
    const std::filesystem::path folder = engine::Application::persistentDataPath() / "screenshots";
    return (folder / (std::string(stamp) + ".png")).string();
}

void ScreenShotTaker::update() {
    using engine::Input;
    // One action per frame at most: freezing wins over running, and running over a shot.
    if (Input::getKeyDown(kFreezeKey)) {
        engine::Time::setTimeScale(kFrozenTimeScale);
    } else if (Input::getKeyDown(kRunKey)) {
        engine::Time::setTimeScale(1.0f);
    } else if (Input::getKeyDown(kShotKey)) {
        takeShot();
    }
}

void ScreenShotTaker::takeShot() {
    const int superSize = engine::ScreenCapture::largestSuperSize(kSuperSize);
    // Zero means nothing can be captured, so no name is built.
    if (superSize == 0) {
        engine::Log::warn("ScreenShotTaker: no window to capture");
        return;
    }
    const std::string file = ScreenShotName();
    // A smaller factor still gives a picture, so this is logged as information and the capture
    // goes on.
    if (superSize < kSuperSize) {
        engine::Log::info("ScreenShotTaker: the driver draws at most " + std::to_string(superSize) +
                          " times the window's size; captured at that");
    }
    if (engine::ScreenCapture::captureScreenshot(file, superSize)) {
        engine::Log::info("ScreenShotTaker: saved " + file);
    }
}

}  // namespace game
