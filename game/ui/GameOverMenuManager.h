// game/ui/GameOverMenuManager.h
// The level-end screen: on opening it pays the rewards, advances the mode's level counters after
// a win on the newest level, offers the skip and rate-us prompts and saves; its buttons lead to
// the next level, a retry, the main menu, a doubled reward or a skip.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class GameOverMenuManager final : public engine::Component {
public:
    /// The screen of the current level scene; set in awake, cleared in onDestroy.
    static inline GameOverMenuManager* Instance = nullptr;

    // [SECTION] Scene settings
    engine::Ref<engine::SceneObject> SkipUI;
    engine::Ref<engine::SceneObject> skipButton;
    /// Optional: the win panel's next level, hidden after the scene's last built level.
    engine::Ref<engine::SceneObject> nextButton;
    engine::Ref<engine::SceneObject> CompleteUI;
    engine::Ref<engine::SceneObject> FailUI;
    engine::Ref<engine::SceneObject> RateUsUI;
    engine::Ref<engine::SceneObject> winImage;
    engine::Ref<engine::Text> goldReward;
    engine::Ref<engine::SceneObject> GameOverMenu;
    engine::Ref<engine::SceneObject> ViewAdvertisment;
    engine::Ref<engine::SceneObject> Reward2xButton;
    engine::Ref<engine::SceneObject> Reward2xMenu;
    engine::Ref<engine::Text> CurrentGoldReward;
    engine::Ref<engine::Text> DoubleGoldReward;

    // [SECTION] Set on opening
    std::int32_t rewardGold = 0;  ///< coins won in this level end
    std::int32_t cashBonus = 0;   ///< cash paid in this level end, win or loss
    std::int32_t xpBonus = 0;     ///< experience paid in this level end, win or loss

    // [SECTION] Buttons and callbacks
    void NextLevel();
    void Retry();
    void Continue();
    void DoubleReward();
    void doubleCoins();
    void skipButtonClick();
    void skipLevelNoClick();
    void SkipLevelButtonClik();
    void skipLevelYesClick();
    void RateUSURL();
    void NeverShoRateUS();
    void closeRateUs();
    void RetryNext();
    void LoadLevelScene();
    void LoadUIScene();
    void ShowAd();

    /// Seconds as a clock time in one of the named patterns ("#0:00", "0:00.0", ...); "error"
    /// for a null or unknown pattern.
    static std::string FloatToTime(float toConvert, const char* format);

private:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
};

/// The coins a win of `levelNumber` pays: the bounds of the uniform draw, both included.
struct RewardRange {
    std::int32_t min = 0;
    std::int32_t max = 0;
};
RewardRange winRewardRange(std::int32_t levelNumber);

}  // namespace game
