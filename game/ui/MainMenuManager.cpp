// game/ui/MainMenuManager.cpp
// [SECTION] Start-up
// [SECTION] Navigation
// [SECTION] Level start
// [SECTION] Outbound links and cross-promotion
// [SECTION] Sound, quality and controls
// [SECTION] Wallet: display and counter
// [SECTION] Wallet: rewards, purchases, conversion, gates
#include "game/ui/MainMenuManager.h"

#include <cstddef>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/AdsManager.h"
#include "game/core/BuiltLevels.h"
#include "game/core/GameSettings.h"
#include "game/core/MConstants.h"
#include "game/core/PlayerDataController.h"
#include "game/core/PlayerPreferences.h"
#include "game/core/PromoDataController.h"
#include "game/ui/AdRewardScreens.h"
#include "game/ui/OutOfCashMenu.h"
#include "game/ui/OutboundLink.h"
#include "game/ui/OwnVehicle.h"
#include "platform/share/ShareSheet.h"
#include "platform/vehicle/VehicleSettings.h"

namespace game {

namespace {

// Drives the menu scene: which panel and popup are visible, when a level may start, and how gold
// changes reach the profile and the display. Panels opened through showMenu are recorded in
// menusStack, which handleBackMenu unwinds; popups stay out of that history and are tracked by
// currentSubMenu and isSubMenuVisible. A level start passes the vehicle gate, stores the scene in
// env and loads it after a delay. SetCoinsText saves a gold change at once, and update only
// animates the number towards it. The profile and ad objects are created in awake if they are
// missing, since the later steps look them up.
constexpr float kLevelLoadDelay = 4.0f;  // s of scaled time: the loading bar fills in as long
constexpr std::int32_t kPack1Gold = 10000;
constexpr std::int32_t kPack2Gold = 20000;
constexpr std::int32_t kCashPerGold = 2;
constexpr std::int32_t kUnlockAllGold = 100000;
// The remove-ads button once bought: white, alpha 70 of 255.
constexpr glm::vec4 kBoughtTint{1.0f, 1.0f, 1.0f, 70.0f / 255.0f};

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

// A position every scene list must fill; a hole is a scene configuration error, logged.
engine::SceneObject* at(const std::vector<engine::Ref<engine::SceneObject>>& list,
                        std::int32_t position, const char* listName) {
    // A negative position turns into a huge index here, so it is tested separately. The range
    // tests stand before list[index] because the last test already reads the element.
    const auto index = static_cast<std::size_t>(position);
    if (position < 0 || index >= list.size() || !list[index]) {
        engine::Log::error(std::string("MainMenuManager: no object at position ") +
                           std::to_string(position) + " of " + listName);
        return nullptr;
    }
    return list[index].get();
}

void setPanel(const MainMenuManager& menu, MenuNames name, bool shown) {
    if (auto* panel = at(menu.menusList, static_cast<std::int32_t>(name), "menusList")) {
        panel->setActive(shown);
    }
}

void setPopup(const MainMenuManager& menu, SubMenuNames name, bool shown) {
    if (auto* popup = at(menu.subMenusList, static_cast<std::int32_t>(name), "subMenusList")) {
        popup->setActive(shown);
    }
}

PlayerDataSerializeable* profile() {
    auto* controller = PlayerDataController::Instance;
    return controller ? &controller->playerData : nullptr;
}

void save() {
    if (auto* controller = PlayerDataController::Instance) {
        controller->Save();
    }
}

// The profile's selected vehicle; none (logged) when the number is outside the list.
const PlayerCar* selectedVehicle(const PlayerDataSerializeable& data) {
    // Vehicle numbers start at 1: number 3 is CarsList[2], and number 0 gives index -1 and so no
    // vehicle.
    const std::int32_t index = data.CurrentSelectedVehicle - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= data.CarsList.size()) {
        engine::Log::warn("MainMenuManager: no vehicle " +
                          std::to_string(data.CurrentSelectedVehicle) + " in the profile");
        return nullptr;
    }
    return &data.CarsList[static_cast<std::size_t>(index)];
}

std::int32_t packGold(std::int32_t number) {
    switch (number) {
        case 1:
            return kPack1Gold;
        case 2:
            return kPack2Gold;
        default:
            // Zero stands for an unknown pack; CoinsPurchaser and PurchasedCoins both test for it
            // before they grant or count anything.
            return 0;
    }
}

void tint(engine::Graphic* graphic) {
    if (graphic) {
        graphic->color = kBoughtTint;
    }
}

}  // namespace

// [SECTION] Start-up

void MainMenuManager::awake() {
    Instance = this;
    AdRewardScreens::publish();
    const GameSettings& settings = GameSettings::active();
    if (subject.empty()) {
        subject = settings.studioName;
    }
    if (facebookPage.empty()) {
        facebookPage = settings.socialPage;
    }
    if (youtubePage.empty()) {
        youtubePage = settings.videoPage;
    }
    body = "Free Download Zelvio " + MConstants::RATE_US;  // RATE_US is set before any scene

    // An existing owner is kept; only a missing one is copied from the template, and the copy is
    // switched on explicitly.
    if (!PlayerDataController::Instance && PlayerData) {
        engine::instantiate(PlayerData, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
            .setActive(true);
    }
    if (!AdsManager::instance && adsManager) {
        engine::instantiate(adsManager, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
            .setActive(true);
    }
}

void MainMenuManager::onEnable() {
    RefreshData();
    if (auto* data = profile()) {
        restoreOwnVehicle(*data);  // back from a level that lent a locked car
    }
    // Emptied before showMenu pushes MAIN_MENU, so the history starts with exactly one entry, the
    // size at which handleBackMenu offers to exit.
    menusStack.clear();
    // currentMenuName may still name the panel that was open when the menu was last disabled;
    // showMenu hides that one first.
    showMenu(MenuNames::MAIN_MENU);
    if (const auto* data = profile()) {
        // The bool argument picks the overload that applies the state without writing it back to
        // the profile.
        ToggleSound(data->isSoundOn);
        ChangeController(data->SelectedControl);
    }
}

void MainMenuManager::start() {
    if (AdsManager* ads = AdsManager::instance) {
        ads->setPosition(1);  // bottom
        ads->RequestBanner();
    }
}

void MainMenuManager::onApplicationPause(bool paused) {
    if (!paused) {
        askForAppOpen();
    }
}

void MainMenuManager::onDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

// [SECTION] Navigation

void MainMenuManager::showMenu(MenuNames menuName) {
    previousMenuName = currentMenuName;
    // Hiding comes before showing, so asking for the panel that is already open still leaves it
    // visible.
    setPanel(*this, currentMenuName, false);
    if (currentMenuName == MenuNames::VEHICLE_MENU && menuName != MenuNames::VEHICLE_MENU) {
        garageClosed();
    }
    setPanel(*this, menuName, true);
    // Every call adds an entry, even for a panel already in the history. After MAIN_MENU,
    // VEHICLE_MENU and BackToStartMenu the stack holds three entries, and a back action returns to
    // VEHICLE_MENU.
    menusStack.push_back(menuName);
    currentMenuName = menuName;
}

void MainMenuManager::showSubMenu(SubMenuNames menuName) {
    // All popups are switched off, not just currentSubMenu, so a popup opened from another one
    // replaces it and at most one stays visible.
    for (const auto& popup : subMenusList) {
        setShown(popup, false);
    }
    isSubMenuVisible = true;
    currentSubMenu = menuName;
    setPopup(*this, menuName, true);
}

void MainMenuManager::CloseSubMenu() {
    // currentSubMenu keeps its value after closing, so isSubMenuVisible alone tells whether a
    // popup is open.
    isSubMenuVisible = false;
    setPopup(*this, currentSubMenu, false);
}

void MainMenuManager::handleBackMenu() {
    // An open popup uses up the back action; the panel beneath it and the history stay as they
    // are.
    if (isSubMenuVisible) {
        CloseSubMenu();
        return;
    }
    if (menusStack.size() <= 1) {
        showSubMenu(SubMenuNames::EXIT);
        return;
    }
    // With MAIN_MENU and MODE_SELCT_MENU on the stack, top is MODE_SELCT_MENU, target is
    // MAIN_MENU, and one entry remains. The panels are switched by hand because showMenu would
    // push the target a second time.
    const MenuNames top = menusStack.back();
    menusStack.pop_back();
    const MenuNames target = menusStack.back();
    // Both names take the target, so after going back previousMenuName does not point at the panel
    // just left.
    currentMenuName = target;
    previousMenuName = target;
    setPanel(*this, top, false);
    if (top == MenuNames::VEHICLE_MENU && target != MenuNames::VEHICLE_MENU) {
        garageClosed();
    }
    setPanel(*this, target, true);
}

void MainMenuManager::garageClosed() {
    // Left on a locked car the player only looked at: their own car is selected again, before
    // the next panel shows the selected car.
    if (auto* data = profile()) {
        restoreOwnVehicle(*data);
    }
}

void MainMenuManager::BackToStartMenu() {
    showMenu(MenuNames::MAIN_MENU);
}

void MainMenuManager::openSettings() {
    showSubMenu(SubMenuNames::SETTING_MENU);
}

void MainMenuManager::openPrivacy() {
    showSubMenu(SubMenuNames::PRIVACY_POLICY);
}

void MainMenuManager::showExit() {
    showSubMenu(SubMenuNames::EXIT);
}

void MainMenuManager::QuitGame() {
    engine::Application::quit();
}

void MainMenuManager::StartMenuDrive() {
    showMenu(MenuNames::MODE_SELCT_MENU);
    // The "MainMenuPlay" events wait for the analytics forwarder.
}

// [SECTION] Level start

void MainMenuManager::openGameModesMenu() {
    auto* data = profile();
    if (!data) {
        engine::Log::warn("MainMenuManager: no profile, no level to start");
        return;
    }
    const PlayerCar* vehicle = selectedVehicle(*data);
    if (!vehicle) {
        return;
    }
    // Leaves before the environment, the scene name and the time scale are touched, so a refused
    // start changes none of them.
    if (vehicle->isLocked) {
        openCarUnlockPopup();
        return;
    }
    const std::int32_t environment = MConstants::environmentForMode(MConstants::CurrentGameMode);
    // A mode whose environment has no scene falls back to FreeModeEnv. The name is kept in a
    // member because LoadLevelScene reads it only after the delay.
    env = MConstants::sceneForEnvironment(environment).value_or(MConstants::FreeModeEnv);
    data->CurrentEnvironment = environment;
    keepToBuiltLevels(env, *data);
    // The delay and the loading bar both run on scaled time; with a scale left at 0 neither would
    // advance and the level would not load.
    engine::Time::setTimeScale(1.0f);
    Instance->showSubMenu(SubMenuNames::LOADING);
    invoke("LoadLevelScene", kLevelLoadDelay, [this] { LoadLevelScene(); });
}

void MainMenuManager::LoadLevelScene() {
    engine::SceneManager::instance().loadSceneAsync(env);
}

// [SECTION] Outbound links and cross-promotion
// Each link's analytics event ("Rate Us", "More Games", "FB", "Youtube", "Leaderboard",
// "PromoClicked") waits for the analytics forwarder.

void MainMenuManager::RateUs() {
    openOutboundLink(MConstants::RATE_US);
}

void MainMenuManager::MoreGames() {
    showSubMenu(SubMenuNames::MORE_GAMES);
}

void MainMenuManager::FB() {
    openOutboundLink(facebookPage);
}

void MainMenuManager::YoutubeSub() {
    openOutboundLink(youtubePage);
}

void MainMenuManager::shareText() {
    const std::string notice = platform::ShareSheet::shareText(subject, body);
    if (onShared) {
        onShared(notice);
    }
}

void MainMenuManager::ShowLeaderBoard() {}

void MainMenuManager::PromoteGame() {
    auto* promos = PromoDataController::Instance;
    if (!promo || !promos) {
        return;  // nothing offered, or no promo list to mark
    }
    // promo is a copy of a list entry, so the click is marked in the list itself, found by Id; a
    // mark on the copy would not be saved.
    for (auto& entry : promos->playerData.PromoListList) {
        if (entry.Id == promo->Id) {
            entry.isPromoClicked = true;
        }
    }
    // The mark is stored before the link opens, and refreshPromoData then skips the marked game
    // when it picks the next offer.
    promos->Save();
    openOutboundLink(promo->gameLink.value_or(std::string()));
    refreshPromoData();
}

void MainMenuManager::refreshPromoData() {
    auto* promos = PromoDataController::Instance;
    const std::size_t count = promos ? promos->playerData.PromoListList.size() : 0;
    // Draws at random instead of scanning, so the number of tries is capped: 5 entries allow 20
    // draws. If every entry was clicked, the loop runs out and the picture is hidden below.
    // Without a promo list count is 0, the loop body is skipped and promos is not dereferenced.
    for (std::size_t tries = 0; tries < 4 * count; ++tries) {
        const auto pick =
            static_cast<std::size_t>(engine::Random::range(0, static_cast<std::int32_t>(count)));
        promo = promos->playerData.PromoListList[pick];
        if (promo->isPromoClicked) {
            continue;
        }
        // Ids start at 1, so game 3 uses promoSpriteList[2]. An Id without a picture is logged,
        // and the offer is still shown with the image's present sprite.
        const std::int32_t sprite = promo->Id - 1;
        if (!promoImage) {
            return;
        }
        if (sprite >= 0 && static_cast<std::size_t>(sprite) < promoSpriteList.size()) {
            promoImage->sprite = promoSpriteList[static_cast<std::size_t>(sprite)];
        } else {
            engine::Log::warn("MainMenuManager: no promo picture for game " +
                              std::to_string(promo->Id));
        }
        promoImage->owner().setActive(true);
        return;
    }
    if (promoImage) {
        promoImage->owner().setActive(false);
    }
}

// [SECTION] Sound, quality and controls

void MainMenuManager::ToggleSound(bool isOn) {
    engine::AudioListener::setVolume(isOn ? 1.0f : 0.0f);
    PlayerPreferences::applyQuality();  // the stored preset; without one the profile's flag
}

void MainMenuManager::ToggleSound() {
    auto* data = profile();
    if (!data || !toggleSound) {
        return;
    }
    // The toggle's own state is the source: it is copied into the profile, applied to the volume
    // and then saved.
    data->isSoundOn = toggleSound->isOn();
    engine::AudioListener::setVolume(data->isSoundOn ? 1.0f : 0.0f);
    save();
}

void MainMenuManager::ChangeController(std::int32_t index) {
    // The joystick scheme (3) is the level's own choice; the menu offers the first three.
    if (index >= 0 && index <= 2) {
        platform::VehicleSettings::setMobileController(index);
    }
}

// [SECTION] Wallet: display and counter

void MainMenuManager::setGoldText(std::int32_t gold) {
    if (PlayerGoldText) {
        PlayerGoldText->text = std::to_string(gold);
    }
}

// update calls this with true on every counting frame, so the clip is started only when it is not
// already playing.
void MainMenuManager::switchCoinSound(bool on) {
    if (!CoinSound) {
        return;
    }
    if (!on) {
        CoinSound->stop();
    } else if (!CoinSound->isPlaying()) {
        CoinSound->loop = true;
        CoinSound->play();
    }
}

void MainMenuManager::RefreshData() {
    if (const auto* data = profile()) {
        // A negative balance is displayed as 0; the profile keeps its real value.
        setGoldText(data->PlayerGold < 0 ? 0 : data->PlayerGold);
    }
}

void MainMenuManager::startCounter(float from, float to) {
    // A change that arrives during a count replaces it: the display jumps to the new starting
    // amount and the unfinished run is dropped.
    currentNumber = from;
    initialNumber = from;
    _desiredNumber = to;
    _startAddingCoins = true;
}

void MainMenuManager::SetCoinsText(std::int32_t desiredNumber) {
    auto* data = profile();
    if (!data) {
        return;
    }
    // Taken before the change because the counter needs both ends. With 500 gold and a change of
    // -200 the profile holds 300 and is saved at once, while the display runs from 500 down to
    // 300.
    const std::int32_t before = data->PlayerGold;
    CurrentAmount = static_cast<float>(before);
    data->PlayerGold += desiredNumber;
    save();
    startCounter(static_cast<float>(before), static_cast<float>(before + desiredNumber));
}

void MainMenuManager::update() {
    if (!_startAddingCoins) {
        return;
    }
    if (currentNumber != _desiredNumber) {
        switchCoinSound(true);
        // Each step is a share of the whole change, so large and small changes take equally long.
        // At the default 1.5 and 60 frames per second, a gain of 1000 adds 1.5 / 60 * 1000 = 25 a
        // frame and ends after about 40 frames.
        const float step = coinsAnimationTime * engine::Time::deltaTime();
        if (initialNumber < _desiredNumber) {
            currentNumber += step * (_desiredNumber - initialNumber);
            // Reaching the target stops the count as passing it does: a frame time that lands
            // exactly on it (37.5 gold a frame at 60 Hz) would otherwise leave the sound looping.
            if (currentNumber >= _desiredNumber) {
                currentNumber = _desiredNumber;
                _startAddingCoins = false;
                switchCoinSound(false);
            }
        } else {
            // The difference is taken the other way round to keep the step positive: from 500 to
            // 300 at 60 frames per second the display loses 5 a frame.
            currentNumber -= step * (initialNumber - _desiredNumber);
            if (currentNumber <= _desiredNumber) {
                currentNumber = _desiredNumber;
                _startAddingCoins = false;
                switchCoinSound(false);
            }
        }
    }
    // Runs on the finishing frame too, after the clamp, so the last text written is the exact
    // target. Until then the cast drops the fraction.
    setGoldText(static_cast<std::int32_t>(currentNumber));
}

// [SECTION] Wallet: rewards, purchases, conversion, gates

void MainMenuManager::RewardCoins(std::int32_t Reward) {
    SetCoinsText(Reward);
}

void MainMenuManager::AddReward() {
    if (const auto* data = profile()) {
        CurrentAmount = static_cast<float>(data->PlayerGold);
    }
}

void MainMenuManager::AddCoinsByVideo() {
    const AdsManager* ads = AdsManager::instance;
    // Checked before asking, so that a player without a ready video gets a popup as the answer.
    if (!ads || !ads->isAdReady()) {
        showSubMenu(SubMenuNames::NO_VIDEO_POPUP);
        return;
    }
    askForRewardedVideo();  // no purpose: the reward popup and its gold
}

void MainMenuManager::AdGold() {
    showSubMenu(SubMenuNames::FREE_GOLD_POPUP);
    // The "FreeGold" event (position "MainMenu") waits for the analytics forwarder.
}

void MainMenuManager::CoinsPurchaser(std::int32_t number) {
    auto* data = profile();
    const std::int32_t gold = packGold(number);
    if (!data || gold == 0) {
        return;
    }
    // Added directly and not through SetCoinsText, so no count starts yet; PurchasedCoins runs it
    // once the popup is closed.
    data->PlayerGold += gold;
    save();  // the purchase is paid for: it must survive whatever happens to the popup
    // Only packs 1 and 2 get past the gold check, so the second choice stands for pack 2.
    showSubMenu(number == 1 ? SubMenuNames::COINS10000 : SubMenuNames::COINS20000);
}

void MainMenuManager::PurchasedCoins(std::int32_t number) {
    const auto* data = profile();
    const std::int32_t gold = packGold(number);
    if (data && gold != 0) {
        // The gold is already in the profile, so the start of the count is worked out backwards:
        // after pack 1 a balance of 10,500 counts from 500 to 10,500. Adding gold here would pay
        // the purchase twice.
        startCounter(static_cast<float>(data->PlayerGold - gold),
                     static_cast<float>(data->PlayerGold));
    }
    RefreshData();  // the counter takes the display over from the next frame
}

void MainMenuManager::adsremover() {
    showSubMenu(SubMenuNames::AdsPurchased);
}

void MainMenuManager::RemoveAds() {
    auto* data = profile();
    if (!data) {
        return;
    }
    // Stored before the banner and the buttons are touched, so a missing ad facade or button does
    // not keep the entitlement from being saved.
    data->adspurchased = true;
    save();
    if (AdsManager* ads = AdsManager::instance) {
        ads->RemoveBanner();  // and none comes back: the facade asks for none after the purchase
    }
    setShown(RemoveadsDrivebutton, false);
    if (!Removeads) {
        return;
    }
    Removeads->interactable = false;
    engine::SceneObject& button = Removeads->owner();
    tint(button.getComponent<engine::Image>());
    // The button's parts are found by position: child 0 is tinted as an image, child 1 as a text.
    // The order in the scene therefore matters; a missing child is skipped, and tint ignores a
    // missing component.
    const auto& children = button.transform().children();
    if (!children.empty()) {
        tint(children[0]->owner().getComponent<engine::Image>());
    }
    if (children.size() > 1) {
        tint(children[1]->owner().getComponent<engine::Text>());
    }
}

void MainMenuManager::converterGold_To_Cash() {
    const auto* data = profile();
    if (!data) {
        return;
    }
    // Only decides which popup opens; the gold is exchanged in GoldtoCash.
    if (data->PlayerGold < amounttoconvert) {
        refuse(amounttoconvert, OutOfCashMenu::Currency::GOLD);
        return;
    }
    showSubMenu(SubMenuNames::GOLD_TO_CASH);
}

void MainMenuManager::GoldtoCash() {
    auto* data = profile();
    if (!data) {
        return;
    }
    // The balance is tested again at the exchange itself, so the result does not rest on
    // converterGold_To_Cash having been called first.
    if (data->PlayerGold < amounttoconvert) {
        refuse(amounttoconvert, OutOfCashMenu::Currency::GOLD);
        return;
    }
    // With amounttoconvert at 100, cash rises by 200 and gold falls by 100. The gold goes through
    // SetCoinsText with a negative amount, which saves again and counts the display down.
    data->PlayerCash += kCashPerGold * amounttoconvert;
    save();
    SetCoinsText(-amounttoconvert);
}

void MainMenuManager::openCarUnlockPopup() {
    const auto* data = profile();
    // The vehicle is looked up only when there is a profile, so a non-null vehicle also proves
    // that data can be read below.
    const PlayerCar* vehicle = data ? selectedVehicle(*data) : nullptr;
    if (!vehicle) {
        return;
    }
    // Gold equal to the price is enough. Nothing is deducted here; the gate only picks the popup.
    if (data->PlayerGold < vehicle->UnlockPrice) {
        refuse(vehicle->UnlockPrice, OutOfCashMenu::Currency::GOLD);
        return;
    }
    showSubMenu(SubMenuNames::CAR_UNLOCK_POPUP);
}

void MainMenuManager::openCarUpGradePopup() {
    const auto* data = profile();
    const PlayerCar* vehicle = data ? selectedVehicle(*data) : nullptr;
    if (!vehicle) {
        return;
    }
    // Upgrades are measured against cash, while unlocking is measured against gold, so the
    // currency passed to refuse has to match the balance tested.
    if (data->PlayerCash < vehicle->UpgradePrice) {
        refuse(vehicle->UpgradePrice, OutOfCashMenu::Currency::CASH);
        return;
    }
    showSubMenu(SubMenuNames::CAR_UPGRADE_POPUP);
}

void MainMenuManager::refuse(std::int32_t price, OutOfCashMenu::Currency currency) {
    // The price and currency are handed over before the popup appears, so the notice has them by
    // the time it becomes visible.
    OutOfCashMenu::refused(price, currency);
    showSubMenu(SubMenuNames::OUT_OF_CASH);
}

void MainMenuManager::UnlockAll() {
    auto* data = profile();
    if (!data) {
        return;
    }
    // Sets the balance instead of adding to it, so a larger one drops to this amount.
    data->PlayerGold = kUnlockAllGold;
    data->LastUnlockedFarmLevel = MConstants::MAX_LEVELS;
    data->LastUnlockedModernLevel = MConstants::MAX_LEVELS;
    data->LastUnlockedClimbingLevel = MConstants::MAX_LEVELS;
    data->lastUnlockedAmusementparkingLevel = MConstants::MAX_LEVELS;
    for (auto& car : data->CarsList) {
        car.isLocked = false;
    }
    save();
    // Writes the new balance straight to the display, without the counting animation.
    RefreshData();
}

}  // namespace game
