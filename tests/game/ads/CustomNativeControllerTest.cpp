// tests/game/ads/CustomNativeControllerTest.cpp
// The native-ad place: open, it takes the banner away and shows the medium rectangle when one is
// loaded, else the game's own card to players who did not buy the removal of ads; closed, the
// banner comes back and the medium rectangle goes.
#include "game/ads/CustomNativeController.h"

#include <gtest/gtest.h>

#include "game/core/MConstants.h"
#include "platform/ads/BannerView.h"
#include "tests/game/ads/AdsFixture.h"

namespace {

class NativeAdPlace : public test::AdsFixture {
protected:
    ~NativeAdPlace() override { game::MConstants::ISNATIVE_AD_LOADED = false; }
};

struct PlaceCase {
    const char* why;
    bool nativeLoaded;
    bool purchased;
    bool cardShown;
};

const PlaceCase kCases[] = {
    {"a loaded medium rectangle", true, false, false},
    {"a loaded one shows to buyers too", true, true, false},
    {"none loaded: the game's card", false, false, true},
    {"none loaded, ads bought: nothing", false, true, false},
};

TEST_F(NativeAdPlace, ShowsTheAdOrTheGamesCardAndGivesTheBannerBackOnClosing) {
    game::PlayerDataSerializeable& data = addProfile();
    game::AdsManager& ads = startAds();
    ASSERT_TRUE(game::MConstants::ISNATIVE_AD_LOADED) << "the start-up loads it";
    ASSERT_TRUE(adapter->nativeBannerView);
    for (const PlaceCase& c : kCases) {
        SCOPED_TRACE(c.why);
        data.adspurchased = c.purchased;
        game::MConstants::ISNATIVE_AD_LOADED = c.nativeLoaded;
        ads.RequestBanner();
        engine::SceneObject& place = scene.addObject("NativeAd");
        place.setActive(false);
        engine::SceneObject& card = scene.addObject("CustomNativeAd", &place);
        card.setActive(false);
        place.addComponent<game::CustomNativeController>(
            [&card](game::CustomNativeController& n) { n.CustomNativeAd = card; });

        place.setActive(true);
        EXPECT_FALSE(adapter->bannerView && adapter->bannerView->isShowing());
        EXPECT_EQ(card.activeSelf(), c.cardShown);
        EXPECT_EQ(adapter->nativeBannerView->isShowing(), c.nativeLoaded);

        place.setActive(false);
        EXPECT_FALSE(adapter->nativeBannerView->isShowing());
        EXPECT_EQ(adapter->bannerView && adapter->bannerView->isShowing(), !c.purchased)
            << "the banner is back unless ads were bought";
        scene.world().destroy(place);
        scene.runFrames(1);
    }
}

}  // namespace
