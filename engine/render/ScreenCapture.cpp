// engine/render/ScreenCapture.cpp
#include "engine/render/ScreenCapture.h"

#include <system_error>

#define STB_IMAGE_WRITE_STATIC  // private copy: other modules may embed their own
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// Works only while a RenderSystem exists; a headless one also ends in nullopt, through capture()
// itself.
std::optional<RgbaImage> ScreenCapture::captureAsImage(int superSize) {
    RenderSystem* system = RenderSystem::instance();
    if (!system) {
        return std::nullopt;
    }
    return system->capture(superSize);
}

int ScreenCapture::largestSuperSize(int wanted) {
    const RenderSystem* system = RenderSystem::instance();
    return system ? system->largestSuperSize(wanted) : 0;
}

bool ScreenCapture::captureScreenshot(const std::filesystem::path& file, int superSize) {
    const std::optional<RgbaImage> image = captureAsImage(superSize);
    if (!image) {
        Log::warn("ScreenCapture: nothing to capture without a window");
        return false;
    }
    return writePng(*image, file);
}

bool ScreenCapture::writePng(const RgbaImage& image, const std::filesystem::path& file,
                             std::string* error) {
    // Shared way out for failures: the reason is logged first, since moving it into the caller's
    // string empties it.
    const auto fail = [&](std::string reason) {
        Log::error("ScreenCapture: " + reason);
        if (error) {
            *error = std::move(reason);
        }
        return false;
    };
    // The encoder reads width * height * 4 bytes without knowing the buffer's length, so a picture
    // whose fields disagree with its pixels must stop here. The cast makes the product 64-bit on
    // 64-bit systems.
    if (image.empty() ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return fail("no picture to write to " + file.string());
    }
    std::error_code ec;
    // A bare file name has no parent to create. The error code is not checked, as a folder that
    // could not be made shows up when the write below fails.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    // The suffix is appended, so shot.png is written as shot.png.part in the same folder, which
    // keeps the rename within one file system.
    std::filesystem::path temporary = file;
    temporary += ".part";
    if (!stbi_write_png(temporary.c_str(), image.width, image.height, 4, image.pixels.data(),
                        image.width * 4)) {
        std::filesystem::remove(temporary, ec);
        return fail("cannot write " + file.string());
    }
    // The final name appears only once the whole PNG is on disk; until then an older file of that
    // name stays as it was.
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return fail("cannot write " + file.string() + ": " + ec.message());
    }
    return true;
}

}  // namespace engine
