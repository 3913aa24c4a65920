// tests/content/IconsTest.cpp
// Every picture of the game is there by name, has soft (anti-aliased) edges, a clear border so
// filtering never smears its edge, and premultiplied pixels as the renderer expects; all share
// one atlas, so the renderer can draw a screen of them at once, but for the cockpit's, which
// share one of their own.
#include "content/Icons.h"

#include <memory>
#include <string>

#include <glm/common.hpp>
#include <gtest/gtest.h>

#include "content/CockpitPictures.h"
#include "engine/ui/SpriteLibrary.h"

namespace {

bool isCockpitPicture(const std::string& name) {
    for (const char* frame : {content::kCockpitTab, content::kCockpitTabLit, content::kCockpitSlot,
                              content::kCockpitSlotLit}) {
        if (name == frame) {
            return true;
        }
    }
    for (int part = 0; part <= static_cast<int>(content::CockpitPart::REVERSE); ++part) {
        for (int item = 0; item < content::kCockpitItems; ++item) {
            if (name == content::cockpitPicture(static_cast<content::CockpitPart>(part), item)) {
                return true;
            }
        }
    }
    return false;
}

TEST(Icons, HasTheMenusPictures) {
    content::registerIcons();
    for (const char* name :
         {"Panel", "Circle", "Ring",  "Arrow",  "Lock",  "Coin",    "Star",     "Bar",
          "Check", "Gear",   "Home",  "Pause",  "Play",  "Retry",   "Settings", "SteeringWheel",
          "Pedal", "Cart",   "Car",   "Trophy", "Close", "SoundOn", "SoundOff", "Video",
          "Back",  "Plus",   "Clock", "Cash",   "Gift"}) {
        EXPECT_TRUE(engine::SpriteLibrary::has(name)) << name;
    }
}

TEST(Icons, EveryPictureIsSmoothEdgedPremultipliedAndClearAtItsBorder) {
    content::registerIcons();
    const auto white = engine::SpriteLibrary::white();
    const auto cockpit =
        engine::SpriteLibrary::get(content::cockpitPicture(content::CockpitPart::STEERING, 0));
    ASSERT_TRUE(cockpit);
    for (const std::string& name : engine::SpriteLibrary::names()) {
        if (name == "White") {
            continue;  // the solid block plain rectangles use: no edge by design
        }
        SCOPED_TRACE(name);
        const auto sprite = engine::SpriteLibrary::get(name);
        ASSERT_TRUE(sprite && sprite->texture);
        const std::shared_ptr<engine::UiImage> atlas =
            isCockpitPicture(name) ? cockpit->texture : white->texture;
        EXPECT_EQ(sprite->texture, atlas) << "one atlas for the cockpit's, one for all others";
        const engine::UiImage& image = *sprite->texture;
        const glm::ivec2 lo = glm::round(sprite->uvMin * glm::vec2(image.width(), image.height()));
        const glm::ivec2 hi = glm::round(sprite->uvMax * glm::vec2(image.width(), image.height()));
        ASSERT_EQ(glm::vec2(hi - lo), sprite->size);
        int opaque = 0;
        int partial = 0;
        bool premultiplied = true;
        bool clearBorder = true;
        for (int y = lo.y; y < hi.y; ++y) {
            for (int x = lo.x; x < hi.x; ++x) {
                const glm::vec4 p = image.pixel(x, y);
                opaque += p.a > 0.99f;
                partial += p.a > 0.02f && p.a < 0.98f;
                premultiplied =
                    premultiplied && p.r <= p.a + 1e-3f && p.g <= p.a + 1e-3f && p.b <= p.a + 1e-3f;
                const bool border = x == lo.x || y == lo.y || x == hi.x - 1 || y == hi.y - 1;
                clearBorder = clearBorder && (!border || p.a < 0.5f);
            }
        }
        EXPECT_GT(opaque, 50);
        EXPECT_GT(partial, 20) << "a hard edge would have almost no partly covered pixels";
        EXPECT_TRUE(premultiplied);
        EXPECT_TRUE(clearBorder);
    }
}

}  // namespace
