// tests/game/ui/BannerClearanceTest.cpp
// A screen ends above the banner's band while the bottom backdrop shows, and reaches the
// window's bottom again once it goes.
#include "game/ui/BannerClearance.h"

#include <gtest/gtest.h>

#include "game/ads/BgManager.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

TEST(BannerClearance, TheScreensBottomStaysAboveTheBottomBannerWhileItShows) {
    test::UiFixture f;  // canvas units are window px, 1280 x 720
    engine::Image& band = f.image("Bottom", {480.0f, 0.0f}, {320.0f, 70.0f});
    f.scene.addObject("BgManager").addComponent<game::BgManager>([&](game::BgManager& b) {
        b.rectTransformBottom = *band.getComponent<engine::RectTransform>();
    });
    auto& screen = engine::RectTransform::create("MAIN_MENU", *f.canvasObject);
    screen.stretch();
    screen.owner().addComponent<game::BannerClearance>(
        [](game::BannerClearance& c) { c.margin = 10.0f; });

    f.scene.runFrames(3);
    EXPECT_NEAR(screen.rect().y + screen.rect().height, 720.0f - 80.0f, 0.5f) << "above the band";
    EXPECT_NEAR(screen.rect().y, 0.0f, 0.5f) << "its top stays";

    band.owner().setActive(false);
    f.scene.runFrames(3);
    EXPECT_NEAR(screen.rect().y + screen.rect().height, 720.0f, 0.5f) << "down again";
}

}  // namespace
