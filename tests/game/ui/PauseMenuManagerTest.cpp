// tests/game/ui/PauseMenuManagerTest.cpp
// The pause screen: opening it makes the game crawl and go quiet; resuming brings back speed and
// (if the player has it on) sound; restart reloads the level at once, home waits 3 s.
#include "game/ui/PauseMenuManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/time/Time.h"
#include "game/ui/HudMenuManager.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/game/ui/LevelScreenFixture.h"

namespace {

using game::MConstants;
using game::PauseMenuManager;

// Each test builds a level scene with a loading panel, a HUD and a shut pause menu, then opens the
// menu and calls one of its buttons' methods. The outcome is read from state outside the menu: the
// time scale, the listener volume, MConstants::isRetry and the name of the active scene. openPause
// is the short way in. A test that must set a field on the menu before it opens calls addPause and
// activates the object itself.
class Pause : public test::LevelScreenFixture {
protected:
    PauseMenuManager& addPause() {
        loading = &scene.addObject("Loading");
        loading->setActive(false);
        // The HUD alone is given the loading panel. Retry and Continue are later expected to show
        // this same object, although the pause menu never receives it directly.
        scene.addObject("Hud").addComponent<game::HudMenuManager>(
            [this](game::HudMenuManager& h) { h.loading = loading; });
        engine::SceneObject& menu = scene.addObject("PauseMenu");
        // The object is switched off before the component goes on, so a test can still set fields
        // such as ViewAdvertisment before setActive(true) opens the menu.
        menu.setActive(false);
        return menu.addComponent<PauseMenuManager>();
    }
    PauseMenuManager& openPause() {
        PauseMenuManager& pause = addPause();
        pause.owner().setActive(true);  // the HUD's pause button
        return pause;
    }

    engine::SceneObject* loading = nullptr;
};

TEST_F(Pause, OpeningNearlyStopsTimeAndMutes) {
    openPause();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.001f) << "not 0: the game barely moves";
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
}

struct ResumeCase {
    const char* why;
    bool profile;
    bool soundOn;
    float volume;
};

const ResumeCase kResumeCases[] = {
    {"sound on in the profile comes back", true, true, 1.0f},
    {"sound off in the profile stays off", true, false, 0.0f},
    {"without a profile the sound stays off", false, false, 0.0f},
};

TEST_F(Pause, ResumeRestoresTimeAndTheSoundThePlayerChose) {
    for (const ResumeCase& c : kResumeCases) {
        SCOPED_TRACE(c.why);
        if (c.profile) {
            addProfile().isSoundOn = c.soundOn;
        }
        PauseMenuManager& pause = openPause();
        pause.Resume();
        EXPECT_FALSE(pause.owner().activeSelf());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.volume);
        // The cases share one scene, so each removes its menu before the next builds another.
        scene.world().destroy(pause.owner());
        // The last case needs a scene without a profile, so the owner made by the case before it
        // has to go. In that last case there is none to remove.
        if (auto* controller = game::PlayerDataController::Instance) {
            scene.world().destroy(controller->owner());
        }
        // Gives the destroyed objects a frame to go before the next case adds its own.
        scene.runFrames(1);
    }
}

TEST_F(Pause, RetryReloadsTheLevelAtOnceAsAReplay) {
    addProfile().CurrentEnvironment = 2;
    PauseMenuManager& pause = openPause();
    // The reference tests false once the menu is destroyed, which shows that the level scene was
    // unloaded. After that, `pause` itself must not be touched.
    const engine::Ref<PauseMenuManager> levelScene = &pause;
    pause.Retry();
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_TRUE(MConstants::isRetry);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the next scene starts at normal speed";
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    scene.runFrames(1);
    EXPECT_FALSE(levelScene);
    EXPECT_EQ(activeSceneName(), "Climb_Parking_Env");
}

TEST_F(Pause, HomeLoadsTheMenuSceneAfterThreeSeconds) {
    addProfile();
    PauseMenuManager& pause = openPause();
    const engine::Ref<PauseMenuManager> levelScene = &pause;
    pause.Continue();
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the wait runs at normal speed";
    EXPECT_FALSE(MConstants::isRetry);
    // The checks at 2.9 s and 3.1 s bracket the 3 s wait without resting on the exact frame in
    // which it ends.
    scene.advance(2.9f);
    EXPECT_TRUE(levelScene);
    scene.advance(0.2f);
    EXPECT_FALSE(levelScene);
    EXPECT_EQ(activeSceneName(), "UIScene");
}

// The interstitial of the pause comes after half a second of real time, though the paused
// game's own time barely moves.
TEST_F(Pause, WithAnInterstitialLoadedItShowsAfterHalfASecondOfRealTime) {
    test::LocalAds ads(scene);
    ads.start();
    PauseMenuManager& pause = addPause();
    engine::SceneObject& advert = scene.addObject("ViewAdvertisment");
    advert.setActive(false);
    pause.ViewAdvertisment = advert;
    pause.owner().setActive(true);
    EXPECT_TRUE(advert.activeSelf()) << "the notice first";
    // Checks at 0.4 s and 0.6 s bracket the half second. At a time scale of 0.001 those 0.6 s are
    // only 0.0006 s of game time, so a wait counted in game time would still be running.
    scene.advance(0.4);
    EXPECT_FALSE(test::LocalAds::showing());
    scene.advance(0.2);
    EXPECT_TRUE(test::LocalAds::showing());
    EXPECT_FALSE(advert.activeSelf());
    ads.close();
}

}  // namespace
