// tests/game/ads/AdsFixture.h
// The ad object as the game makes it (dispatcher, probe, mediation start-up, adapter, facade) over
// the local ad network with instant loads that always fill, a profile in a fresh folder, and
// screens that only note what the facade asks of them.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "engine/system/Application.h"
#include "game/ads/AdConstants.h"
#include "game/ads/AdRewardHooks.h"
#include "game/ads/AdmobAdListener.h"
#include "game/ads/AdsManager.h"
#include "game/ads/InternetCheck.h"
#include "game/ads/MediationInitialization.h"
#include "game/core/PlayerDataController.h"
#include "game/core/ProfileObjects.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/MainThreadDispatcher.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"

namespace test {

/// The screens' side, as a notebook.
struct NotedScreens final : game::AdRewardHooks {
    std::vector<game::AdReward> paid;
    int noVideoNotices = 0;

    void payReward(game::AdReward reward) override { paid.push_back(reward); }
    void showNoVideoNotice() override { ++noVideoNotices; }
};

/// The local network and the ad object for a test's scene; everything it set goes back to
/// program start as it ends.
class LocalAds {
public:
    static constexpr double kRewardedSeconds = 1.0;  ///< s a rewarded ad runs before it pays

    explicit LocalAds(TestScene& scene) : m_scene(scene) {
        game::AdsManager::resetToProgramStart();
        game::AdConstants::reset();
        platform::AdNetwork::shared().reset();
        platform::AdNetworkConditions conditions;
        conditions.interstitialSeconds = 0.0;  // closable at once
        conditions.rewardedSeconds = kRewardedSeconds;
        platform::AdNetwork::shared().setConditions(conditions);
    }
    ~LocalAds() {
        platform::AdNetwork::shared().reset();
        platform::MainThreadDispatcher::clear();
        game::InternetCheck::forcedResult.reset();
        game::AdsManager::resetToProgramStart();
        game::AdConstants::reset();
    }
    LocalAds(const LocalAds&) = delete;
    LocalAds& operator=(const LocalAds&) = delete;

    /// The ad object, started online or offline, and a few frames for its first loads.
    game::AdsManager& start(bool online = true) {
        game::InternetCheck::forcedResult = online;
        engine::SceneObject& object = m_scene.addObject("AdsManager");
        object.addComponent<platform::MainThreadDispatcher>();
        object.addComponent<game::InternetCheck>();
        object.addComponent<game::MediationInitialization>();
        adapter = &object.addComponent<game::AdmobAdListener>();
        facade = &object.addComponent<game::AdsManager>();
        settle();
        return *facade;
    }

    /// Lets the network answer and the main thread take the answers, for `frames` frames.
    void settle(int frames = 6) {
        for (int i = 0; i < frames; ++i) {
            platform::AdNetwork::shared().settle();
            m_scene.runFrames(1);
        }
    }

    static bool showing() {
        const platform::AdOverlay* overlay = platform::AdOverlay::current();
        return overlay && overlay->showing();
    }

    /// The player closes the ad on screen; then its close is handled.
    void close() {
        ASSERT_TRUE(showing());
        platform::AdOverlay::current()->close();
        settle();
        m_scene.advance(0.7);  // past the adapter's 0.1 s and 0.5 s waits after a close
        settle();
    }

    /// A rewarded ad on screen runs to its end and is closed.
    void watchToTheEnd() {
        ASSERT_TRUE(showing());
        m_scene.advance(kRewardedSeconds + 0.1);
        settle();
        close();
    }

    game::AdmobAdListener* adapter = nullptr;
    game::AdsManager* facade = nullptr;

private:
    TestScene& m_scene;
};

class AdsFixture : public ::testing::Test {
protected:
    static constexpr double kRewardedSeconds = LocalAds::kRewardedSeconds;

    AdsFixture() {
        engine::Application::setPersistentDataPath(folder.path());
        game::AdRewardHooks::instance = &screens;
    }
    ~AdsFixture() override {
        game::AdRewardHooks::instance = nullptr;
        engine::Application::setPersistentDataPath({});
    }

    /// The profile owner (the default profile, saved at once) and its profile.
    game::PlayerDataSerializeable& addProfile() {
        scene.world().instantiate(game::playerDataTemplate(game::ProfileDefaults{}));
        return game::PlayerDataController::Instance->playerData;
    }

    game::AdsManager& startAds(bool online = true) {
        game::AdsManager& facade = network.start(online);
        adapter = network.adapter;
        return facade;
    }
    void settle() { network.settle(); }
    static bool adShowing() { return LocalAds::showing(); }
    void closeAd() { network.close(); }
    void watchToTheEnd() { network.watchToTheEnd(); }

    TempFolder folder;
    TestScene scene;
    LocalAds network{scene};
    NotedScreens screens;
    game::AdmobAdListener* adapter = nullptr;
};

}  // namespace test
