// game/ui/CustomizationManager.h
// The cockpit customization screen: a tab per kind of item, a slot per item, a preview cockpit
// showing the item picked (owned or not), buying an item for gold or with a video, and fitting
// an owned one, which the car's own cockpit then shows. Ownership lives in the engine's
// key-value store, one integer per item; the fitted items are the profile's and are saved with
// it. Over a level it asks the HUD's popups for more coins and for the no-video notice; in the
// garage, the main menu's.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/Customization_Type.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

class DashboardController;
class UiCustomization;
struct PlayerDataSerializeable;

class CustomizationManager final : public engine::Component {
public:
    using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;

    /// The screen whose video button asked for the pending rewarded video: the one it pays.
    static inline CustomizationManager* videoAsker = nullptr;

    // [SECTION] Scene settings
    engine::Ref<DashboardController> skinController;  ///< the screen's preview cockpit
    engine::Ref<DashboardController> gameController;  ///< optional: the car's own cockpit
    std::vector<engine::Ref<UiCustomization>> uiCustomizationsArray;
    /// The tabs, at the place of their Customization_Type value.
    std::vector<engine::Ref<engine::Image>> mainIconImages;
    std::array<std::shared_ptr<const engine::Sprite>, 2> mainIconSprites;  ///< 0 normal, 1 active
    std::array<std::shared_ptr<const engine::Sprite>, 2> upSprite;  ///< slots: 0 normal, 1 lit
    Sprites steeringSprite, hangingImages, dashItemsImages, gearsImages, dashboardImages,
        stickersImages;  ///< each kind's pictures, one per slot
    engine::Ref<engine::SceneObject> buyBtn, rewardedAdbtn, selectBtn;
    engine::Ref<engine::Text> buyBtnText;  ///< optional: shows buyPrice
    engine::Ref<engine::SceneObject> unLockBtn;
    engine::Ref<engine::SceneObject> customize;  ///< the screen's panel
    engine::Ref<engine::SceneObject> btnToHide;  ///< optional: shown while the screen is closed
    engine::Ref<engine::SceneObject> btnToShow;  ///< optional: shown while it is open

    // [SECTION] State
    std::string steeringPrefs = "steering_";
    std::string hangingPrefs = "hanging_";
    std::string gearsPrefs = "gear_";
    std::string dashItemsPrefs = "dashItem_";
    std::string dashboardPrefs = "dashboard_";
    std::string stickersPrefs = "sticker";
    Customization_Type customization_Type = Customization_Type::STEERING;
    /// The item each kind previews, owned or not.
    std::int32_t currentSteeringId = 0, currenthangingId = 0, currentDashItemId = 0,
                 currentGearId = 0, currentDashboardId = 0, currentStickerId = 0;
    std::int32_t buyPrice = 500;      ///< gold
    bool unlockbyRewardedAd = false;  ///< the purchase under way is paid by a video

    // [SECTION] Operations
    /// Opens or closes the screen; either way both cockpits show the fitted items again.
    void OnCustomizationActive(bool isCustomize);
    void OnStart();
    /// Shows the tabs of kind `pCustomization_Type`, dropping items previewed but not fitted.
    void OnCustomizationClick(std::int32_t pCustomization_Type);
    /// Previews item `id` of the kind on show.
    void OnUiCustomizationClick(std::int32_t id);
    void OnSteeringChange(std::int32_t id);
    void OnHangingChanges(std::int32_t id);
    void OnDashItemChange(std::int32_t id);
    void OnGearChanges(std::int32_t id);
    void OnDashboardChange(std::int32_t id);
    void OnStickerChange(std::int32_t id);
    void RefreshSteering();
    void RefreshHanging();
    void RefreshDashItems();
    void RefreshGears();
    void RefreshDashboard();
    void RefreshStickers();
    /// Buys the previewed item of the kind on show, for buyPrice gold unless a video pays.
    void OnSelectOrBuy();
    /// Asks for a video that pays for the previewed item.
    void OnRewardedAdBtn();
    /// A video watched for an item: the item is the player's, for nothing.
    void OnRewardedSuccess();
    /// Fits every previewed item that is owned (`isSelect`, then saves) or drops the previews,
    /// and shows the fitted items again.
    void OnSelectOrCancel(bool isSelect);
    void unlockAllCustomization();
    /// Forgets every item owned, the first of each kind too until that kind is shown again.
    void ClearPrefs();
    /// Lights slot `id`'s face and puts out the others'.
    void setChildImage(std::int32_t id);

    /// Whether item `id` of `type` is owned, as the key-value store has it.
    bool isOwned(Customization_Type type, std::int32_t id) const;

private:
    void onEnable() override;  // the screen covers the banner while it is open
    void onDisable() override;
    void onDestroy() override;

    std::string key(Customization_Type type, std::int32_t id) const;
    void change(Customization_Type type, std::int32_t id);
    void refresh(Customization_Type type);
    void applyFitted(const PlayerDataSerializeable& data,
                     std::initializer_list<Customization_Type> order);
    void writeEveryKey(std::int32_t value);
    void askForMoreGold();
    void tellNoVideo();
};

}  // namespace game
