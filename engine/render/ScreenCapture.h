// engine/render/ScreenCapture.h
// Screenshots: the current frame read back at a size multiplier, written as PNG files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/RgbaImage.h"

namespace engine {

class ScreenCapture {
public:
    /// The current frame at `superSize` times the screen's size; nullopt headless.
    static std::optional<RgbaImage> captureAsImage(int superSize = 1);
    /// The largest multiplier up to `wanted` the driver can capture the screen at; 0 headless.
    static int largestSuperSize(int wanted);
    /// Captures and writes a PNG; false (logged) if there is nothing to capture or it cannot
    /// be written.
    static bool captureScreenshot(const std::filesystem::path& file, int superSize = 1);
    /// Writes an 8-bit RGBA PNG through a temporary file, so a failed write leaves no half file.
    /// The reason of a failure goes to `error` (and the log).
    [[nodiscard]] static bool writePng(const RgbaImage& image, const std::filesystem::path& file,
                                       std::string* error = nullptr);
};

}  // namespace engine
