// game/ui/MainMenuManager.h
// The menu scene's driver. Navigation: one main panel at a time with a history for the back
// action, at most one popup over it, the sound, quality and control settings applied on opening,
// the level start of the chosen mode, the outbound links and the cross-promotion offer. Wallet:
// the animated gold display, rewards, coin packs, remove-ads, gold into cash and the
// affordability gates in front of the vehicle unlock and upgrade popups.
//
// The menu creates the ad object (the facade with the ad network's pieces) when none exists, asks
// for the banner as it starts and for the app-open ad when the player comes back. The analytics
// forwarder is not part of the game yet; every step that would call it is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/core/PromoDataSrialized.h"
#include "game/ui/MenuNames.h"
#include "game/ui/OutOfCashMenu.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
class Toggle;
struct Sprite;
}  // namespace engine

namespace game {

class MainMenuManager final : public engine::Component {
public:
    /// The menu of the loaded menu scene; set in awake, cleared in onDestroy.
    static inline MainMenuManager* Instance = nullptr;

    // [SECTION] Scene settings: navigation
    std::vector<engine::Ref<engine::SceneObject>> menusList;     ///< in MenuNames order
    std::vector<engine::Ref<engine::SceneObject>> subMenusList;  ///< in SubMenuNames order
    /// Copied when the menu wakes without a profile owner; the copy loads or creates the profile.
    engine::Template PlayerData;
    /// Copied when the menu wakes without an ad facade: the facade and the ad network's pieces.
    engine::Template adsManager;
    engine::Ref<engine::Image> promoImage;
    /// One picture per promoted game, at position Id - 1.
    std::vector<std::shared_ptr<const engine::Sprite>> promoSpriteList;
    engine::Ref<engine::Toggle> toggleSound;
    /// Share subject and outbound pages; left empty, awake takes them from the active
    /// GameSettings (studio name, social page, video page).
    std::string subject;
    std::string facebookPage;
    std::string youtubePage;

    // [SECTION] Scene settings: wallet
    engine::Ref<engine::Text> PlayerGoldText;
    engine::Ref<engine::AudioSource> CoinSound;  ///< looped while the counter runs
    float coinsAnimationTime = 1.5f;             ///< 1/s: the counter covers a change in 1 / this s
    std::int32_t amounttoconvert = 0;  ///< gold taken by one conversion (paid twice in cash)
    engine::Ref<engine::Button> Removeads;
    engine::Ref<engine::SceneObject> RemoveadsDrivebutton;

    // [SECTION] Navigation state
    std::vector<MenuNames> menusStack;  ///< every panel shown since enabling, oldest first
    MenuNames currentMenuName = MenuNames::MAIN_MENU;
    MenuNames previousMenuName = MenuNames::MAIN_MENU;
    SubMenuNames currentSubMenu = SubMenuNames::SETTING_MENU;
    bool isSubMenuVisible = false;
    std::string env;  ///< level scene chosen by openGameModesMenu
    /// The cross-promotion entry shown in promoImage; none before the first pick.
    std::optional<PromoDataSerializeableScript> promo;
    /// "Free Download Zelvio " followed by the store page; built in awake.
    std::string body;
    /// Hears the notice of shareText ("Invitation copied to the clipboard: ..."), for a toast.
    std::function<void(const std::string&)> onShared;

    // [SECTION] Wallet state
    bool _startAddingCoins = false;
    float currentNumber = 0.0f;   ///< gold the display shows now
    float initialNumber = 0.0f;   ///< gold before the change being counted
    float _desiredNumber = 0.0f;  ///< gold after the change being counted
    float CurrentAmount = 0.0f;   ///< gold before the last change

    // [SECTION] Navigation
    void showMenu(MenuNames menuName);
    void showSubMenu(SubMenuNames menuName);
    void CloseSubMenu();
    /// Closes the popup, or goes back one panel, or offers to exit.
    void handleBackMenu();
    void BackToStartMenu();
    void openSettings();
    void openPrivacy();
    void showExit();
    void QuitGame();
    void StartMenuDrive();
    /// The last step before a level: the vehicle unlock gate, then the loading popup and, 4 s of
    /// scaled time later, the asynchronous load of the mode's scene, at one of its built levels.
    void openGameModesMenu();
    void LoadLevelScene();

    // [SECTION] Outbound links and cross-promotion
    void RateUs();
    void MoreGames();
    void FB();
    void YoutubeSub();
    /// Hands subject and body to the share sheet and passes its notice to onShared.
    void shareText();
    void ShowLeaderBoard();
    void PromoteGame();
    void refreshPromoData();

    // [SECTION] Sound, quality and controls
    /// Applies a sound state and the stored quality level, without saving.
    void ToggleSound(bool isOn);
    /// Applies and saves the state of toggleSound.
    void ToggleSound();
    /// 0 touch buttons, 1 tilt, 2 steering wheel; any other value changes nothing.
    void ChangeController(std::int32_t index);

    // [SECTION] Wallet
    void RefreshData();
    /// Applies a gold change (may be negative), saves, and counts the display to the new value.
    void SetCoinsText(std::int32_t desiredNumber);
    void RewardCoins(std::int32_t Reward);
    void AddReward();
    void AddCoinsByVideo();
    void AdGold();
    /// A store purchase succeeded: pack 1 grants 10,000 gold, pack 2 20,000, and opens its popup.
    void CoinsPurchaser(std::int32_t number);
    /// The pack's popup closed: counts the display up by the pack's gold, which CoinsPurchaser
    /// has already granted and saved (a purchase pays once).
    void PurchasedCoins(std::int32_t number);
    /// The remove-ads purchase succeeded: opens its confirmation popup.
    void adsremover();
    /// Grants the remove-ads entitlement.
    void RemoveAds();
    void converterGold_To_Cash();
    void GoldtoCash();
    void openCarUnlockPopup();
    void openCarUpGradePopup();
    /// A gate found too little money: the out-of-cash notice, measured against this price.
    void refuse(std::int32_t price, OutOfCashMenu::Currency currency);
    /// Debug: 100,000 gold, every mode's levels and every vehicle unlocked.
    void UnlockAll();

private:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    /// Counts the display from `from` to `to` gold on the following frames.
    void startCounter(float from, float to);
    void setGoldText(std::int32_t gold);
    /// The garage panel was hidden for another one.
    void garageClosed();
    void switchCoinSound(bool on);
};

}  // namespace game
