// tests/game/ui/ScreenAdsTest.cpp
// The reward buttons of every screen against the ad facade: in a game started offline each one
// leads to its no-video notice, and a video watched for the HUD's free gold ends in its
// congratulations once.
#include <functional>

#include <gtest/gtest.h>

#include "game/ui/AdRewardScreens.h"
#include "game/ui/CustomizationManager.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/LevelSelectionMenuManager.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/VehicleMenuManager.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/game/ui/MenuScreenFixture.h"

namespace {

using game::SubMenuNames;

// The tests call the handlers of the reward buttons while LocalAds plays the part of the ad
// service. The screens are built first, then the ads are started, offline or not, and then a
// button is pressed. Without a video, a button in the menu leads to the main menu's NO_VIDEO_POPUP
// and one in a level to the HUD's own noVideoPopup. A video watched to its end comes back as the
// HUD's congratulations.
class ScreenAds : public test::MenuScreenFixture {
protected:
    // The hook pointer is static and would outlast this test's scene, so it is cleared for the
    // next test.
    ~ScreenAds() override { game::AdRewardHooks::instance = nullptr; }

    game::HudMenuManager& addHud() {
        noVideo = &shutObject("NoVideoPopup");
        congrats = &shutObject("CongratsPopup");
        return scene.addObject("Hud").addComponent<game::HudMenuManager>(
            [this](game::HudMenuManager& h) {
                h.noVideoPopup = noVideo;
                h.congratsPopup = congrats;
            });
    }

    // Built from the scene in the base class, which therefore exists before it and is destroyed
    // after it.
    test::LocalAds ads{scene};
    engine::SceneObject* noVideo = nullptr;
    engine::SceneObject* congrats = nullptr;
};

struct ButtonCase {
    const char* why;
    std::function<void()> press;
};

TEST_F(ScreenAds, OfflineEveryMenuRewardButtonOpensTheNoVideoNotice) {
    addMenuProfile();
    game::MainMenuManager& menu = addMainMenu();
    ads.start(false);
    const ButtonCase cases[] = {
        {"free gold", [&menu] { menu.AddCoinsByVideo(); }},
        {"the garage's video",
         [this] { scene.add<game::VehicleMenuManager>("Garage").ShowRewardedAdd(); }},
        {"a level unlocked by video",
         [this] { scene.add<game::LevelSelectionMenuManager>("Levels").UnlockLevelButtonClik(); }},
        {"a cockpit item for a video",
         [this] {
             // The cockpit object stays shut, so its handler has to work without the screen having
             // been opened.
             shutObject("Cockpit").addComponent<game::CustomizationManager>().OnRewardedAdBtn();
         }},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Closes the notice from the case before, so that each button has to open it again.
        menu.CloseSubMenu();
        c.press();
        EXPECT_TRUE(popupShown(SubMenuNames::NO_VIDEO_POPUP));
        EXPECT_FALSE(test::LocalAds::showing());
    }
}

TEST_F(ScreenAds, OfflineTheLevelsRewardButtonsOpenTheHudsNoVideoNotice) {
    addProfile();
    game::HudMenuManager& hud = addHud();
    ads.start(false);
    const std::function<void()> presses[] = {
        [&hud] { hud.showRewardedForCoins(); },
        [this] {
            // The same component as in the menu test. With a HUD in the scene instead of a main
            // menu, its notice must come from the HUD.
            shutObject("Cockpit").addComponent<game::CustomizationManager>().OnRewardedAdBtn();
        },
    };
    for (const auto& press : presses) {
        noVideo->setActive(false);
        press();
        EXPECT_TRUE(noVideo->activeSelf());
        EXPECT_FALSE(test::LocalAds::showing());
    }
}

TEST_F(ScreenAds, AVideoWatchedForTheHudsFreeGoldEndsInItsCongratulationsOnce) {
    addProfile();
    game::HudMenuManager& hud = addHud();
    ads.start();
    hud.showRewardedForCoins();
    ASSERT_TRUE(test::LocalAds::showing());
    ads.watchToTheEnd();
    EXPECT_TRUE(congrats->activeSelf());
    EXPECT_FALSE(noVideo->activeSelf());
    // With the popup shut by hand, a reward delivered a second time while the ads settle would
    // open it again and be caught.
    congrats->setActive(false);
    ads.settle();
    EXPECT_FALSE(congrats->activeSelf()) << "one video, one reward";
}

}  // namespace
