// tests/game/ads/AdObjectFixture.h
// The ad object as the menu's template makes it (dispatcher, facade, adapter, mediation start-up,
// probe), on a local network that answers at once, with a profile owner, an analytics sink that
// writes down what it hears, and the probe's answer forced unless a test probes for real.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/system/Application.h"
#include "game/ads/AdAnalysisSink.h"
#include "game/ads/AdConstants.h"
#include "game/ads/AdmobAdListener.h"
#include "game/ads/AdsManager.h"
#include "game/ads/InternetCheck.h"
#include "game/ads/MediationInitialization.h"
#include "game/core/MConstants.h"
#include "game/core/PlayerDataController.h"
#include "game/core/ProfileObjects.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/MainThreadDispatcher.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"

namespace test {

// Prepares the state the ad code shares, builds the ad object and steps it frame by frame. Much of
// that state is static, so the constructor sets it and the destructor clears it, or one test would
// leak into the next. A test first sets members such as testMode, then calls build(), then pump(),
// which carries the network's answers to the main thread. RecordingSink stands in for analytics
// and keeps what it is told, in order, for the test to compare.
struct RecordingSink final : game::AdAnalysisSink {
    std::vector<std::string> shown;
    std::vector<std::vector<game::AdEventParameter>> paid;
    std::vector<std::string> custom;  ///< "name key=value"

    void AdAnalysis(const std::string& label) override { shown.push_back(label); }
    void paidAdImpression(const std::vector<game::AdEventParameter>& parameters) override {
        paid.push_back(parameters);
    }
    void customEvent(const std::string& name,
                     const std::vector<game::AdEventParameter>& parameters) override {
        // One entry for each parameter: an event with two parameters adds two strings, and one
        // with none leaves no trace here.
        for (const game::AdEventParameter& p : parameters) {
            custom.push_back(name + " " + p.key + "=" + p.value);
        }
    }
};

class AdObjectFixture : public ::testing::Test {
protected:
    AdObjectFixture() {
        engine::Application::setPersistentDataPath(folder.path());
        platform::AdNetwork::shared().reset();
        platform::MainThreadDispatcher::clear();
        game::AdConstants::reset();
        game::MConstants::ISNATIVE_AD_LOADED = false;
        game::InternetCheck::forcedResult = true;
        game::AdAnalysisSink::instance = &sink;
        scene.world().addSystem(input);
        // Tests choose their watching times around these lengths: 1.1 s outlasts an interstitial,
        // while 1.0 s is only half of a rewarded ad.
        platform::AdNetworkConditions conditions;
        conditions.interstitialSeconds = 1.0;
        conditions.rewardedSeconds = 2.0;
        platform::AdNetwork::shared().setConditions(conditions);
    }
    // gtest calls this before the destructor, so the network is shut down before the dispatcher's
    // queue and the static state are cleared.
    void TearDown() override { platform::AdNetwork::shared().shutdown(); }
    ~AdObjectFixture() override {
        // The world holds a system that is a member declared after the scene, and so destroyed
        // before it; it must be taken out first.
        scene.world().removeSystem(input);
        platform::MainThreadDispatcher::clear();
        game::InternetCheck::forcedResult.reset();
        game::AdAnalysisSink::instance = nullptr;
        game::AdConstants::reset();
        game::AdsManager::boolReset();
        game::AdsManager::rewardedVideoCallback = nullptr;
        engine::Input::reset();
        engine::Application::setPersistentDataPath({});
    }

    /// Builds the ad object; `configure` adjusts the adapter and start-up before they wake.
    void build(bool withProfile = true, bool shouldInitializeMediation = true) {
        // A test may build more than once, so the profile owner is made only if there is none yet.
        if (withProfile && !game::PlayerDataController::Instance) {
            scene.world().instantiate(game::playerDataTemplate(game::ProfileDefaults{}));
        }
        engine::SceneObject& object = scene.addObject("AdObject");
        object.addComponent<platform::MainThreadDispatcher>();
        facade = &object.addComponent<game::AdsManager>(
            [this](game::AdsManager& ads) { ads.testMode = testMode; });
        adapter = &object.addComponent<game::AdmobAdListener>([](game::AdmobAdListener& a) {
            // Each format gets its own id, so a test can tell from a view which field it was
            // loaded with.
            a.gp_admobAppId = "app";
            a.gp_admobBanner = "unit/banner";
            a.gp_admobStatic = "unit/static";
            a.gp_admobInterstitial = "unit/video";
            a.gp_admobRewarded = "unit/rewarded";
            a.gb_admobNativeBanner = "unit/native";
            a.gb_admobAppOpen = "unit/app-open";
        });
        mediation = &object.addComponent<game::MediationInitialization>(
            [shouldInitializeMediation](game::MediationInitialization& m) {
                m.shouldInitializeMediation = shouldInitializeMediation;
            });
        probe = &object.addComponent<game::InternetCheck>([this](game::InternetCheck& p) {
            p.probeAddress = probeAddress;
            p.maxInternetCheckTimer = probeTimeout;
        });
    }
    /// The worker raises what is due and the dispatcher hands it over, for `frames` frames.
    void pump(int frames = 4) {
        for (int i = 0; i < frames; ++i) {
            // Settling comes first so that the frame finds the answers waiting. Whatever that
            // frame requests is settled on the next pass, which is why a chain of load, answer and
            // follow-up needs several.
            platform::AdNetwork::shared().settle();
            scene.runFrames(1);
        }
    }
    platform::AdOverlay* overlay() const { return platform::AdOverlay::current(); }
    /// Runs `seconds` of the overlay's real time, then closes it as the player would.
    void watchAndClose(double seconds) {
        scene.advance(seconds);
        // Delivers what fell due while watching, such as a reward, before the close. The longer
        // pump afterwards lets the close be handled and a replacement load. An overlay must exist,
        // as it is used without a check.
        pump(1);
        overlay()->close();
        pump();
    }

    // Declared before the scene so that it is destroyed after it.
    TempFolder folder;
    TestScene scene;
    engine::InputSystem input;
    RecordingSink sink;
    // Read by build(), as are the probe's address and timeout; a later change does not reach an
    // object already built.
    bool testMode = false;
    std::string probeAddress;
    std::int32_t probeTimeout = 6;  ///< s
    // The four pointers are null until build() and belong to the scene's object: they dangle once
    // it is destroyed, until the next build() replaces them.
    game::AdsManager* facade = nullptr;
    game::AdmobAdListener* adapter = nullptr;
    game::MediationInitialization* mediation = nullptr;
    game::InternetCheck* probe = nullptr;
};

}  // namespace test
