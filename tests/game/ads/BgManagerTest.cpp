// tests/game/ads/BgManagerTest.cpp
#include "game/ads/BgManager.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/system/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestScene.h"

namespace {

// Checks how large the backdrop behind an ad is and which of the four is active. The size is the
// ad's own plus a margin scaled by the screen's density, and a call for a new position also hides
// what no longer applies. Banner and native ads are placed by separate calls, so the tests mix the
// two to see what each leaves alone.
struct DensityCase {
    const char* why;
    float dpi;
    std::int32_t extraWidth, extraHeight;  ///< px added to the banner's 320 x 50
};

// The scale is dpi / 160, rounded, and the margin is 50 x 20 times that. The two halves pin the
// rounding: 400 / 160 = 2.5 must give 2, where rounding up would give 150 x 60, and 240 / 160 =
// 1.5 must give 2, where cutting off would give 50 x 20.
const DensityCase kDensityCases[] = {
    {"480 dpi: three pixels a unit", 480.0f, 150, 60},
    {"240 dpi: 1.5 rounds to 2", 240.0f, 100, 40},
    {"400 dpi: 2.5 rounds to 2, halves to even", 400.0f, 100, 40},
    {"a desktop's 96 dpi: 0.6 rounds to 1", 96.0f, 50, 20},
};

class BannerBackdrop : public ::testing::Test {
protected:
    BannerBackdrop() {
        auto rect = [this](const char* name) {
            return &scene.addObject(name).addComponent<engine::RectTransform>();
        };
        top = rect("Top");
        topRight = rect("TopRight");
        bottom = rect("Bottom");
        bottomLeft = rect("BottomLeft");
        bg =
            &scene.addObject("BgManager").addComponent<game::BgManager>([this](game::BgManager& b) {
                b.rectTransformTop = top;
                b.rectTransformTopRight = topRight;
                b.rectTransformBottom = bottom;
                b.rectTransformBottomLeftNative = bottomLeft;
            });
    }
    // The density is static and outlives the fixture, so a later test would inherit it.
    ~BannerBackdrop() override { engine::Screen::setDpi(engine::Screen::kDefaultDpi); }

    test::TestScene scene;
    engine::RectTransform* top = nullptr;
    engine::RectTransform* topRight = nullptr;
    engine::RectTransform* bottom = nullptr;
    engine::RectTransform* bottomLeft = nullptr;
    game::BgManager* bg = nullptr;
};

TEST_F(BannerBackdrop, IsTheBannerPlusItsMarginInThisScreensPixels) {
    for (const DensityCase& c : kDensityCases) {
        SCOPED_TRACE(c.why);
        engine::Screen::setDpi(c.dpi);
        bg->SetPosition(320.0f, 50.0f, game::BgManager::kBottom);
        EXPECT_TRUE(bottom->owner().activeSelf());
        // At 480 dpi this is 470 x 110. The same backdrop serves each row, so the size must be set
        // afresh and not added to the last one.
        EXPECT_EQ(bottom->sizeDelta, glm::vec2(320.0f + static_cast<float>(c.extraWidth),
                                               50.0f + static_cast<float>(c.extraHeight)));
    }
}

TEST_F(BannerBackdrop, ShowsOnlyTheBackdropOfTheAdsPosition) {
    engine::Screen::setDpi(160.0f);
    // Placed before the banner, so that the next call could wrongly hide it. At scale 1 its margin
    // is 50 x 10, less high than a banner's 20, hence 350 x 260 below.
    bg->SetNativePosition(300.0f, 250.0f, game::BgManager::kBottomLeft);
    bg->SetPosition(320.0f, 50.0f, game::BgManager::kTop);
    EXPECT_TRUE(top->owner().activeSelf());
    EXPECT_FALSE(topRight->owner().activeSelf());
    EXPECT_FALSE(bottom->owner().activeSelf());
    EXPECT_TRUE(bottomLeft->owner().activeSelf());  // the native ad's, which HideBg leaves
    EXPECT_EQ(bottomLeft->sizeDelta, glm::vec2(350.0f, 260.0f));
    bg->SetPosition(320.0f, 50.0f, 2);  // not a position the ad network uses
    EXPECT_FALSE(top->owner().activeSelf());
    bg->SetNativePosition(300.0f, 250.0f, game::BgManager::kBottom);  // no native ad there
    EXPECT_FALSE(bottomLeft->owner().activeSelf());
    EXPECT_FALSE(bottom->owner().activeSelf());
}

TEST_F(BannerBackdrop, ShowsNoneOnceAdsAreRemoved) {
    // One backdrop is active before the switch is set: later calls must hide it too, not just show
    // no new one.
    bg->SetPosition(320.0f, 50.0f, game::BgManager::kTop);
    bg->removeAdsSwitch = true;
    bg->SetPosition(320.0f, 50.0f, game::BgManager::kBottom);
    bg->SetNativePosition(320.0f, 50.0f, game::BgManager::kTopRight);
    for (const engine::RectTransform* r : {top, topRight, bottom, bottomLeft}) {
        EXPECT_FALSE(r->owner().activeSelf()) << r->owner().name();
    }
}

}  // namespace
