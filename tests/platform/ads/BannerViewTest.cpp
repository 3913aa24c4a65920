// tests/platform/ads/BannerViewTest.cpp
#include "platform/ads/BannerView.h"

#include <gtest/gtest.h>

#include "engine/system/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/AdBannerLayer.h"
#include "platform/ads/AdOverlay.h"
#include "tests/platform/ads/AdNetworkFixture.h"

namespace {

using platform::AdPosition;
using platform::AdSize;
using platform::BannerView;

// Follows a banner from loading to a press and checks the widget that the current banner layer
// holds for it. The network's answers arrive in later frames, so each test loads, pumps frames and
// only then reads the widget or the recorded events. The screen's dpi is shared by the whole
// process, so the destructor puts the default back, even after a failed assertion.
class Banners : public test::AdNetworkFixture {
protected:
    ~Banners() override { engine::Screen::setDpi(engine::Screen::kDefaultDpi); }

    engine::RectTransform& widget(const BannerView& view) {
        engine::RectTransform* rt = platform::AdBannerLayer::current()->widgetOf(view);
        EXPECT_NE(rt, nullptr);
        return *rt;
    }
};

TEST_F(Banners, ShowOnceLoadedAtTheirPlaceInTheScreensPixels) {
    engine::Screen::setDpi(320.0f);  // two pixels a unit
    auto view = BannerView::create("unit/banner", AdSize::mediumRectangle(), AdPosition::TOP);
    int paid = 0;
    view->onPaidEvent.attach([&](const platform::AdValue&) { ++paid; });
    view->loadAd({});
    // Not loaded yet: the answer comes in a frame, however soon the network has it.
    EXPECT_FALSE(widget(*view).owner().activeSelf());
    pump(2);
    engine::RectTransform& rt = widget(*view);
    EXPECT_TRUE(rt.owner().activeSelf());
    // A medium rectangle is 300 by 250 units, which at two pixels a unit makes 600 by 500.
    EXPECT_EQ(rt.sizeDelta, glm::vec2(600.0f, 500.0f));
    EXPECT_EQ(view->getWidthInPixels(), 600.0f);
    view->setPosition(AdPosition::BOTTOM_LEFT);
    scene.runFrames(1);
    // Bottom left means the (0, 0) corner of the screen, and the move is read one frame after it
    // was asked for.
    EXPECT_EQ(rt.anchorMin, glm::vec2(0.0f, 0.0f));
    view->hide();
    scene.runFrames(1);
    EXPECT_FALSE(rt.owner().activeSelf());
    view->show();
    pump(2);
    EXPECT_TRUE(rt.owner().activeSelf());
    EXPECT_EQ(paid, 1);  // one load, one impression, however often it is shown
}

TEST_F(Banners, APressOpensTheGamesPageOverTheGame) {
    auto view = BannerView::create("unit/banner", AdSize::banner(), AdPosition::BOTTOM);
    std::vector<std::string> events;
    view->onAdOpening.attach([&] { events.push_back("opening"); });
    view->onAdClosed.attach([&] { events.push_back("closed"); });
    view->loadAd({});
    pump(2);
    widget(*view).owner().getComponent<engine::Button>()->onClick.notify();  // the player's press
    pump();
    // The next line closes the overlay, so the test must stop here if none is up.
    ASSERT_TRUE(platform::AdOverlay::current()->showing());
    platform::AdOverlay::current()->close();
    pump();
    // Comparing the whole list checks the order and also fails on a repeated event.
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
}

}  // namespace
