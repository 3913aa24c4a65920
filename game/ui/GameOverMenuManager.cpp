// game/ui/GameOverMenuManager.cpp
// [SECTION] Rewards and counters
// [SECTION] Opening the screen
// [SECTION] Buttons and scene loads
// [SECTION] Rewarded videos and rate-us
// [SECTION] Clock texts
#include "game/ui/GameOverMenuManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/BuiltLevels.h"
#include "game/core/MConstants.h"
#include "game/core/ModeCounters.h"
#include "game/core/PlayerDataController.h"
#include "game/ui/AdRewardScreens.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/OutboundLink.h"

namespace game {

namespace {

using Mode = MConstants::GAME_MODES;

constexpr float kLevelLoadDelay = 2.0f;    // s of scaled time, behind the loading overlay
constexpr float kMenuLoadDelay = 3.0f;     // s of scaled time
constexpr std::int32_t kRateUsEvery = 5;   // levels between two rate-us prompts
constexpr float kAdDelay = 1.0f;           // s of scaled time the ad overlay shows first
constexpr std::int32_t kFirstAdLevel = 3;  // levels 1 and 2 end without an interstitial

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

void setLabel(const engine::Ref<engine::Text>& label, std::int32_t value) {
    if (label) {
        label->text = std::to_string(value);
    }
}

void showHudLoading() {
    if (auto* hud = HudMenuManager::instance; hud && hud->loading) {
        hud->loading->setActive(true);
    }
}

// The scene whose levels are in play: the profile's environment's ("" for none).
std::string sceneInPlay(const PlayerDataSerializeable& data) {
    return MConstants::sceneForEnvironment(data.CurrentEnvironment).value_or("");
}

// A uniform draw with both bounds included.
std::int32_t drawInclusive(std::int32_t min, std::int32_t max) {
    return engine::Random::range(min, max + 1);
}

// Every second opening of the screen from level 3 on starts with an interstitial, when one is
// loaded and ads are not switched off in the build.
bool interstitialFirst() {
    const AdsManager* ads = AdsManager::instance;
    return MConstants::CurrentLevelNumber >= kFirstAdLevel && PlayerDataController::Instance &&
           ads && ads->isGamePlayAdReadyToShow() && MConstants::AdsCount % 2 == 1;
}

bool rewardedVideoReady() {
    const AdsManager* ads = AdsManager::instance;
    return ads && ads->isAdReady();
}

bool isNewestLevelOfAnyMode(const PlayerDataSerializeable& data, std::int32_t level) {
    return level == data.LastUnlockedFarmLevel || level == data.LastUnlockedModernLevel ||
           level == data.LastUnlockedClimbingLevel ||
           level == data.lastUnlockedAmusementparkingLevel;
}

void loadScene(std::string_view name) {
    engine::SceneManager::instance().loadScene(name);
}

}  // namespace

// [SECTION] Rewards and counters

RewardRange winRewardRange(std::int32_t levelNumber) {
    if (levelNumber <= 5) {
        return {1500, 1699};
    }
    if (levelNumber <= 10) {
        return {2000, 2199};
    }
    if (levelNumber <= 15) {
        return {3000, 3299};
    }
    if (levelNumber <= 20) {
        return {4000, 4399};
    }
    return {4600, 4799};
}

// [SECTION] Opening the screen

void GameOverMenuManager::awake() {
    Instance = this;
}

void GameOverMenuManager::onDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void GameOverMenuManager::onEnable() {
    MConstants::AdsCount += 1;
    const bool adFirst = interstitialFirst();
    setShown(ViewAdvertisment, adFirst);
    setShown(GameOverMenu, !adFirst);
    if (adFirst) {
        invoke("ShowAd", kAdDelay, [this] { ShowAd(); });
    }

    cashBonus = drawInclusive(500, 999);
    xpBonus = drawInclusive(200, 299);
    const bool win = MConstants::isPlayerWin;
    const std::int32_t level = MConstants::CurrentLevelNumber;
    // Doubling is offered only after a win and with a video to pay for it, as skipping is.
    setShown(Reward2xButton, win && rewardedVideoReady());
    if (win) {
        const RewardRange range = winRewardRange(level);
        rewardGold = drawInclusive(range.min, range.max);
        // The level-complete analytics events wait for the analytics forwarder.
        setShown(CompleteUI, true);
        setShown(FailUI, false);
        setLabel(goldReward, rewardGold);
    } else {
        setShown(CompleteUI, false);
        setShown(FailUI, true);
        rewardGold = 0;
        // The level-fail analytics events wait for the analytics forwarder.
        setShown(winImage, false);
    }

    auto* controller = PlayerDataController::Instance;
    if (!controller) {
        return;  // the result is shown, but nothing is paid or saved
    }
    PlayerDataSerializeable& data = controller->playerData;
    const std::int32_t lastLevel = lastBuiltLevel(sceneInPlay(data));
    setShown(nextButton, level < lastLevel);
    const ModeCounters counters = countersOf(MConstants::CurrentGameMode, data);
    if (counters.lastUnlocked && win && level == *counters.lastUnlocked) {
        // The counters stop at the last built level: past it, Play would start an empty one.
        if (level < lastLevel) {
            *counters.lastUnlocked += 1;
            *counters.currentSelected += 1;
        }
        if (!data.isRateUSDone && *counters.rateUs % kRateUsEvery == 0) {
            setShown(RateUsUI, true);
        }
    }
    setShown(skipButton, rewardedVideoReady() && !win && isNewestLevelOfAnyMode(data, level) &&
                             MConstants::CurrentGameMode != Mode::DRAW_N_PLAY &&
                             level < MConstants::MAX_LEVELS && level < lastLevel);

    data.PlayerGold += rewardGold;
    data.PlayerCash += cashBonus;
    data.xpoints += xpBonus;
    controller->Save();
    coverBanner(true);
}

// [SECTION] Buttons and scene loads

void GameOverMenuManager::NextLevel() {
    const PlayerDataController* controller = PlayerDataController::Instance;
    const std::int32_t lastLevel = std::min(
        MConstants::MAX_LEVELS,
        controller ? lastBuiltLevel(sceneInPlay(controller->playerData)) : MConstants::MAX_LEVELS);
    if (MConstants::CurrentLevelNumber >= lastLevel) {
        Continue();  // after the last level there is no level to load
        return;
    }
    MConstants::CurrentLevelNumber += 1;
    RetryNext();
}

void GameOverMenuManager::Retry() {
    showHudLoading();
    MConstants::isRetry = true;  // the spawner replays the same vehicle, floor and prop
    invoke("LoadLevelScene", kLevelLoadDelay, [this] { LoadLevelScene(); });
}

void GameOverMenuManager::RetryNext() {
    showHudLoading();
    invoke("LoadLevelScene", kLevelLoadDelay, [this] { LoadLevelScene(); });
}

void GameOverMenuManager::LoadLevelScene() {
    auto* controller = PlayerDataController::Instance;
    if (!controller) {
        engine::Log::warn("GameOverMenuManager: no profile, so no environment to load");
        return;
    }
    if (auto scene = MConstants::sceneForEnvironment(controller->playerData.CurrentEnvironment)) {
        loadScene(*scene);
    }
}

void GameOverMenuManager::Continue() {
    showHudLoading();
    invoke("LoadUIScene", kMenuLoadDelay, [this] { LoadUIScene(); });
}

void GameOverMenuManager::LoadUIScene() {
    loadScene("UIScene");
}

void GameOverMenuManager::ShowAd() {
    if (AdsManager* ads = AdsManager::instance) {
        ads->ShowPlacementAd();
    }
    setShown(ViewAdvertisment, false);
    setShown(GameOverMenu, true);
}

// [SECTION] Rewarded videos and rate-us

void GameOverMenuManager::DoubleReward() {
    askForRewardedVideo(&AdsManager::isDoubleCoin);  // paid in doubleCoins
}

void GameOverMenuManager::doubleCoins() {
    setShown(Reward2xMenu, true);
    setLabel(CurrentGoldReward, rewardGold);
    setLabel(DoubleGoldReward, rewardGold * 2);
    setLabel(goldReward, rewardGold * 2);
    if (auto* controller = PlayerDataController::Instance) {
        controller->playerData.PlayerGold += rewardGold;  // the second half of the doubled reward
        controller->Save();
    }
    setShown(Reward2xButton, false);
}

void GameOverMenuManager::skipButtonClick() {
    setShown(SkipUI, true);
}

void GameOverMenuManager::skipLevelNoClick() {
    setShown(SkipUI, false);
}

void GameOverMenuManager::SkipLevelButtonClik() {
    askForRewardedVideo(&AdsManager::isSkipLevel);  // paid in skipLevelYesClick
}

void GameOverMenuManager::skipLevelYesClick() {
    MConstants::CurrentGameMode = Mode::AMU;
    if (auto* controller = PlayerDataController::Instance) {
        PlayerDataSerializeable& data = controller->playerData;
        data.LastUnlockedModernLevel += 1;
        data.currentSelectModernLevel += 1;
        MConstants::CurrentLevelNumber = data.currentSelectModernLevel;
        controller->Save();
    }
    showHudLoading();
    RetryNext();
}

void GameOverMenuManager::RateUSURL() {
    setShown(RateUsUI, false);
    if (auto* controller = PlayerDataController::Instance) {
        controller->playerData.isRateUSDone = true;  // saved with the next save
    }
    openOutboundLink(MConstants::RATE_US);
}

void GameOverMenuManager::NeverShoRateUS() {
    setShown(RateUsUI, false);
    if (auto* controller = PlayerDataController::Instance) {
        controller->playerData.isRateUSDone = true;
    }
}

void GameOverMenuManager::closeRateUs() {
    setShown(RateUsUI, false);
}

// [SECTION] Clock texts

namespace {

// A whole number with at least `digits` digits, as the patterns "0", "00", "#0", "#00" print it.
std::string padded(float value, int digits) {
    const long long whole = static_cast<long long>(value);
    std::string text = std::to_string(std::llabs(whole));
    if (static_cast<int>(text.size()) < digits) {
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    }
    return whole < 0 ? "-" + text : text;
}

struct ClockPattern {
    const char* name;
    bool minutes;        // the first field is minutes, then seconds; otherwise seconds only
    int leadDigits;      // least digits of the first field
    int fractionDigits;  // 0: no fraction field
};

constexpr std::array<ClockPattern, 13> kClockPatterns{{
    {"0:00.0", true, 1, 1},
    {"0:00.00", true, 1, 2},
    {"0:00.000", true, 1, 3},
    {"#0:00.0", true, 1, 1},
    {"#0:00.00", true, 1, 2},
    {"#0:00.000", true, 1, 3},
    {"#0:00", true, 1, 0},
    {"#00:00", true, 2, 0},
    {"00.0", false, 2, 1},
    {"00.00", false, 2, 2},
    {"00.000", false, 2, 3},
    {"#0.0", false, 1, 1},
    {"#00.000", false, 2, 3},
}};

}  // namespace

std::string GameOverMenuManager::FloatToTime(float toConvert, const char* format) {
    if (format == nullptr) {
        return "error";
    }
    const std::string_view name(format);
    for (const ClockPattern& p : kClockPatterns) {
        if (name != p.name) {
            continue;
        }
        // Single-precision throughout, so 1.3 s shows its tenth as 3, not 2.
        const float minutes = std::floor(toConvert / 60.0f);
        const float seconds = std::fmod(std::floor(toConvert), 60.0f);
        std::string text;
        if (p.minutes) {
            text = padded(minutes, p.leadDigits) + ":" + padded(seconds, 2);
        } else {
            text = padded(seconds, p.leadDigits);
        }
        if (p.fractionDigits > 0) {
            const float k = std::pow(10.0f, static_cast<float>(p.fractionDigits));
            const float fraction = std::floor(std::fmod(toConvert * k, k));
            // Seconds-only patterns separate seconds and fraction with a colon.
            text += (p.minutes ? "." : ":") + padded(fraction, p.fractionDigits);
        }
        return text;
    }
    return "error";
}

}  // namespace game
