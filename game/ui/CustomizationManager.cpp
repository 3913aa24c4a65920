// game/ui/CustomizationManager.cpp
// [SECTION] The kinds of item
// [SECTION] Opening, tabs and previews
// [SECTION] Buying and fitting
// [SECTION] Where the popups are
#include "game/ui/CustomizationManager.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsManager.h"
#include "game/core/PlayerDataSerializeable.h"
#include "game/ui/AdRewardScreens.h"
#include "game/ui/DashboardController.h"
#include "game/ui/HudMenuManager.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/MenuHelpers.h"
#include "game/ui/OutOfCashMenu.h"
#include "game/ui/UiCustomization.h"

namespace game {

// [SECTION] The kinds of item

namespace {

// Where each kind keeps its prefix, its previewed item, its fitted item in the profile and its
// pictures, and which cockpit picture shows it.
struct Kind {
    // Pointers to members rather than values, so one table serves any screen:
    // `this->*kind(type).candidate` reads or writes that field on the screen at hand.
    std::string CustomizationManager::*prefix;
    std::int32_t CustomizationManager::*candidate;
    std::int32_t PlayerDataSerializeable::*fitted;
    CustomizationManager::Sprites CustomizationManager::*pictures;
    void (DashboardController::*show)(std::int32_t);
};

using Manager = CustomizationManager;
using Data = PlayerDataSerializeable;
using Type = Customization_Type;

// Rows must stand in the order of the Customization_Type values, because kind() indexes by value:
// GEARS is 3 and finds the fourth row. A row out of place would mix one kind's keys, fitted item
// and pictures with another's.
const std::array<Kind, kCustomizationTypeCount> kKinds = {{
    {&Manager::steeringPrefs, &Manager::currentSteeringId, &Data::steeringId,
     &Manager::steeringSprite, &DashboardController::ChangeSteering},
    {&Manager::hangingPrefs, &Manager::currenthangingId, &Data::hangingId, &Manager::hangingImages,
     &DashboardController::ChangeHanging},
    {&Manager::dashItemsPrefs, &Manager::currentDashItemId, &Data::dashItemsId,
     &Manager::dashItemsImages, &DashboardController::ChangeDashItem},
    {&Manager::gearsPrefs, &Manager::currentGearId, &Data::gearsId, &Manager::gearsImages,
     &DashboardController::ChangeGear},
    {&Manager::dashboardPrefs, &Manager::currentDashboardId, &Data::dashboardId,
     &Manager::dashboardImages, &DashboardController::ChangeDashboard},
    {&Manager::stickersPrefs, &Manager::currentStickerId, &Data::stickersId,
     &Manager::stickersImages, &DashboardController::ChangeSticker},
}};

constexpr glm::vec3 kLitSlotScale{1.2f, 1.2f, 1.0f};
constexpr glm::vec3 kActiveTabScale{1.1f, 1.1f, 1.0f};

void setScale(engine::Component& c, const glm::vec3& scale) {
    c.owner().transform().setLocalScale(scale);
}

// Does no range check, so a number from outside must be checked before it is cast to Type, as
// OnCustomizationClick does.
const Kind& kind(Type type) {
    return kKinds[static_cast<std::size_t>(type)];
}

}  // namespace

// Prefix and number joined as they are: gear 3 is "gear_3", sticker 2 is "sticker2", as that
// prefix has no underscore. Changing a prefix orphans the ownership already stored under it.
std::string CustomizationManager::key(Type type, std::int32_t id) const {
    return this->*kind(type).prefix + std::to_string(id);
}

bool CustomizationManager::isOwned(Type type, std::int32_t id) const {
    // An item never written reads as 0, so it counts as not owned.
    return engine::KeyValueStore::shared().getInt(key(type, id), 0) != 0;
}

// The change family: `id` becomes the kind's preview, on both cockpits, with the buttons that
// fit it (owned), buy it for gold or with a video.
void CustomizationManager::change(Type type, std::int32_t id) {
    // Stored before anything is drawn, and for items not owned too: OnSelectOrBuy and
    // OnSelectOrCancel later act on this number, not on the slot that was pressed.
    this->*kind(type).candidate = id;
    const bool owned = isOwned(type, id);
    // The slot at place `id` says whether its item is sold for a video. With six slots, an id of
    // -1 or 7 has no slot, so the item counts as sold for gold.
    const bool video = id >= 0 && static_cast<std::size_t>(id) < uiCustomizationsArray.size() &&
                       uiCustomizationsArray[static_cast<std::size_t>(id)] &&
                       uiCustomizationsArray[static_cast<std::size_t>(id)]->isRewardedAd;
    // Exactly one of the three conditions holds: an owned item can only be selected, even one sold
    // for a video.
    setShown(buyBtn, !owned && !video);
    setShown(rewardedAdbtn, !owned && video);
    setShown(selectBtn, owned);
    setLabel(buyBtnText, buyPrice);
    // applyFitted runs this for all kinds in turn, so a kind that is not on show leaves the slots'
    // marks alone; steering is the exception and always draws them.
    if (type == customization_Type || type == Type::STEERING) {
        for (std::size_t k = 0; k < uiCustomizationsArray.size(); ++k) {
            UiCustomization* slot = uiCustomizationsArray[k].get();
            if (!slot) {
                continue;
            }
            // For id 2, slot 2 grows to 1.2 and the others go back to 1. The selected mark also
            // needs the item to be owned, so a mere preview is enlarged without it.
            const bool picked = static_cast<std::int32_t>(k) == id;
            setShown(slot->selectedImage, picked && owned);
            setScale(*slot, picked ? kLitSlotScale : glm::vec3(1.0f));
        }
    }
    for (const engine::Ref<DashboardController>& cockpit : {skinController, gameController}) {
        if (DashboardController* c = cockpit.get()) {
            (c->*kind(type).show)(id);
        }
    }
    setChildImage(id);
}

// This and the five methods below fix the kind themselves, whichever tab is on show. The buttons
// and slot faces follow the item given here, but customization_Type does not change.
void CustomizationManager::OnSteeringChange(std::int32_t id) {
    change(Type::STEERING, id);
}
void CustomizationManager::OnHangingChanges(std::int32_t id) {
    change(Type::HANGING, id);
}
void CustomizationManager::OnDashItemChange(std::int32_t id) {
    change(Type::DASH_ITEMS, id);
}
void CustomizationManager::OnGearChanges(std::int32_t id) {
    change(Type::GEARS, id);
}
void CustomizationManager::OnDashboardChange(std::int32_t id) {
    change(Type::DASHBOARD, id);
}
void CustomizationManager::OnStickerChange(std::int32_t id) {
    change(Type::STICKERS, id);
}

// The refresh family: the slots show the kind's items, its first item always owned.
void CustomizationManager::refresh(Type type) {
    if (!skinController) {
        return;  // not the screen: the slots keep what they show
    }
    // Must come before the ownership reads below, so that item 0 shows without a price. It also
    // gives the first item back after ClearPrefs, once the kind is shown again.
    engine::KeyValueStore::shared().setInt(key(type, 0), 1);
    const Sprites& pictures = this->*kind(type).pictures;
    for (std::size_t k = 0; k < uiCustomizationsArray.size(); ++k) {
        UiCustomization* slot = uiCustomizationsArray[k].get();
        if (!slot) {
            continue;
        }
        slot->id = static_cast<std::int32_t>(k);
        if (engine::Image* picture = slot->bgImage.get()) {
            // Steering keeps whatever colour the slot's image has; the other kinds reset it to
            // opaque white.
            if (type != Type::STEERING) {
                picture->color = glm::vec4(1.0f);
            }
            // A kind may have fewer pictures than there are slots: with four pictures and six
            // slots, slots 4 and 5 get none.
            picture->sprite = k < pictures.size() ? pictures[k] : nullptr;
        }
        setShown(slot->priceObject, !isOwned(type, slot->id));
        slot->customizationManager = *this;
    }
    // Runs last, so the buttons and the enlarged slot match the kind just laid out and its current
    // preview.
    change(type, this->*kind(type).candidate);
}

// The Refresh methods lay out the slots without changing customization_Type, so slot clicks and
// purchases still go to the kind OnCustomizationClick set last.
void CustomizationManager::RefreshSteering() {
    refresh(Type::STEERING);
}
void CustomizationManager::RefreshHanging() {
    refresh(Type::HANGING);
}
void CustomizationManager::RefreshDashItems() {
    refresh(Type::DASH_ITEMS);
}
void CustomizationManager::RefreshGears() {
    refresh(Type::GEARS);
}
void CustomizationManager::RefreshDashboard() {
    refresh(Type::DASHBOARD);
}
void CustomizationManager::RefreshStickers() {
    refresh(Type::STICKERS);
}

// [SECTION] Opening, tabs and previews

void CustomizationManager::onEnable() {
    coverBanner(true);
}

void CustomizationManager::onDisable() {
    coverBanner(false);
}

void CustomizationManager::onDestroy() {
    // Cleared only if it is this screen, so the pointer does not outlive its target and a request
    // made by another screen keeps its asker.
    if (videoAsker == this) {
        videoAsker = nullptr;
    }
}

void CustomizationManager::OnCustomizationActive(bool isCustomize) {
    setShown(customize, isCustomize);
    OnStart();
    setShown(btnToHide, !isCustomize);
    setShown(btnToShow, isCustomize);
}

void CustomizationManager::OnStart() {
    customization_Type = Type::STEERING;
    // A payment flag left set would make the next purchase free.
    unlockbyRewardedAd = false;
    if (const Data* data = liveProfile()) {
        applyFitted(*data, {Type::HANGING, Type::GEARS, Type::DASHBOARD, Type::STICKERS,
                            Type::DASH_ITEMS, Type::STEERING});
    }
    OnCustomizationClick(static_cast<std::int32_t>(Type::STEERING));
}

void CustomizationManager::OnCustomizationClick(std::int32_t pCustomization_Type) {
    // The tab arrives as a plain integer; 0 to 5 pass, and anything else stops here, before it
    // could index past the table of kinds.
    if (pCustomization_Type < 0 || pCustomization_Type >= kCustomizationTypeCount) {
        engine::Log::warn("CustomizationManager: no kind of item " +
                          std::to_string(pCustomization_Type));
        return;
    }
    const auto type = static_cast<Type>(pCustomization_Type);
    customization_Type = type;
    for (const engine::Ref<engine::Image>& tab : mainIconImages) {
        if (engine::Image* image = tab.get()) {
            image->sprite = mainIconSprites[0];
            setScale(*image, glm::vec3(1.0f));
        }
    }
    // Puts the candidates of all kinds back to the fitted items, so a preview left on the previous
    // tab is not carried along.
    OnSelectOrCancel(false);
    if (const Data* data = liveProfile()) {
        // refresh() ends by previewing the candidate, so it must hold the fitted item by then.
        this->*kind(type).candidate = data->*kind(type).fitted;
    }
    refresh(type);
    const auto at = static_cast<std::size_t>(pCustomization_Type);
    if (at < mainIconImages.size() && mainIconImages[at]) {
        mainIconImages[at]->sprite = mainIconSprites[1];
        setScale(*mainIconImages[at], kActiveTabScale);
    }
}

void CustomizationManager::OnUiCustomizationClick(std::int32_t id) {
    setChildImage(id);
    change(customization_Type, id);
}

void CustomizationManager::setChildImage(std::int32_t id) {
    // Without a normal sprite the faces keep what they show, since there would be nothing to put
    // an unlit slot back to.
    if (uiCustomizationsArray.empty() || !upSprite[0]) {
        return;
    }
    for (std::size_t k = 0; k < uiCustomizationsArray.size(); ++k) {
        UiCustomization* slot = uiCustomizationsArray[k].get();
        if (slot && slot->uiImage) {
            slot->uiImage->sprite = upSprite[static_cast<std::int32_t>(k) == id ? 1 : 0];
        }
    }
}

// [SECTION] Buying and fitting

void CustomizationManager::applyFitted(const Data& data, std::initializer_list<Type> order) {
    // change() overwrites each candidate with the fitted item, which is how previews are dropped.
    // It also redraws the buttons and slot faces, so the last kind in `order` decides those until
    // the next change.
    for (Type type : order) {
        change(type, data.*kind(type).fitted);
    }
}

void CustomizationManager::OnSelectOrCancel(bool isSelect) {
    Data* data = liveProfile();
    if (!data) {
        return;
    }
    if (isSelect) {
        for (Type type : kCustomizationTypes) {
            const std::int32_t candidate = this->*kind(type).candidate;
            // An item not owned leaves the fitted one alone: with hanging 1 fitted and an unowned
            // 3 previewed, 1 stays in the profile and applyFitted puts it back on the cockpits.
            if (isOwned(type, candidate)) {
                data->*kind(type).fitted = candidate;
            }
        }
    }
    applyFitted(*data, {Type::STEERING, Type::HANGING, Type::GEARS, Type::DASHBOARD, Type::STICKERS,
                        Type::DASH_ITEMS});
    if (isSelect) {
        saveProfile();
    }
}

void CustomizationManager::OnSelectOrBuy() {
    const Type type = customization_Type;
    const std::int32_t candidate = this->*kind(type).candidate;
    Data* data = liveProfile();
    // An owned item is never charged again. Without a profile nothing is bought, by gold or by
    // video.
    if (isOwned(type, candidate) || !data) {
        unlockbyRewardedAd = false;
        return;
    }
    if (!unlockbyRewardedAd) {
        // The exact price is enough: at 500, a player with 500 gold buys and keeps 0, while one
        // with 499 gets the popup and loses nothing.
        if (data->PlayerGold < buyPrice) {
            askForMoreGold();
            return;
        }
        data->PlayerGold -= buyPrice;
        saveProfile();
        if (HudMenuManager* hud = HudMenuManager::instance) {
            hud->setCoins();
        } else if (MainMenuManager* menu = MainMenuManager::Instance) {
            menu->RefreshData();  // the garage's gold display
        }
    }
    // Both ways of paying meet here. Buying only marks the item as owned; it is fitted when
    // OnSelectOrCancel(true) runs.
    engine::KeyValueStore::shared().setInt(key(type, candidate), 1);
    // Reads ownership again, so it must follow the write: the price disappears and the select
    // button replaces the buying one.
    refresh(type);
    unlockbyRewardedAd = false;
}

void CustomizationManager::OnRewardedAdBtn() {
    const AdsManager* ads = AdsManager::instance;
    if (!ads || !ads->isAdReady()) {
        tellNoVideo();
        return;
    }
    // Set only once a video is known to be ready, so a refused press does not replace an earlier
    // asker.
    videoAsker = this;
    askForRewardedVideo(&AdsManager::isBuyItem);
}

void CustomizationManager::OnRewardedSuccess() {
    // Raised just for this call, so OnSelectOrBuy skips the gold check and the charge.
    unlockbyRewardedAd = true;
    OnSelectOrBuy();
    unlockbyRewardedAd = false;
}

void CustomizationManager::writeEveryKey(std::int32_t value) {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    for (Type type : kCustomizationTypes) {
        // The slot count sets the range for every kind: ten slots give keys 0 to 9 for each of the
        // six kinds, and higher numbers are left untouched.
        for (std::size_t k = 0; k < uiCustomizationsArray.size(); ++k) {
            store.setInt(key(type, static_cast<std::int32_t>(k)), value);
        }
    }
    store.setInt(kUnlockAllPaintsKey, value);
}

void CustomizationManager::unlockAllCustomization() {
    writeEveryKey(1);
    // Showing the current tab again rereads ownership, which removes the prices, and also drops
    // any preview.
    OnCustomizationClick(static_cast<std::int32_t>(customization_Type));
    setShown(unLockBtn, false);
}

void CustomizationManager::ClearPrefs() {
    writeEveryKey(0);
}

// [SECTION] Where the popups are

void CustomizationManager::askForMoreGold() {
    OutOfCashMenu::refused(buyPrice, OutOfCashMenu::Currency::GOLD);
    // The menu is asked only when there is no HUD; with neither, no popup opens.
    if (HudMenuManager* hud = HudMenuManager::instance) {
        hud->showNeedMoreCoinsPopup();
    } else if (MainMenuManager* menu = MainMenuManager::Instance) {
        menu->showSubMenu(SubMenuNames::OUT_OF_CASH);
    }
}

void CustomizationManager::tellNoVideo() {
    if (HudMenuManager* hud = HudMenuManager::instance) {
        hud->showNoVideoPopup();
    } else if (MainMenuManager* menu = MainMenuManager::Instance) {
        menu->showSubMenu(SubMenuNames::NO_VIDEO_POPUP);
    }
}

}  // namespace game
