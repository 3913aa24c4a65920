// game/core/ProfileObjects.cpp
#include "game/core/ProfileObjects.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerDataController.h"
#include "game/core/PromoData.h"
#include "game/core/PromoDataController.h"

namespace game {

// Builds the templates for the two profile owners, each a name paired with a function that fills a
// root object. That function copies the defaults into a data component on the root, makes one
// child object per list entry, and adds the controller last. The controller's reference points
// back at the root, because the default data sits on the same object.
engine::Template playerDataTemplate(const ProfileDefaults& defaults) {
    // The defaults are captured by value, so the template stays usable after the caller's
    // ProfileDefaults is gone.
    return {"PlayerData", [defaults](engine::SceneObject& root) {
                auto& data = root.addComponent<PlayerData>();
                data.PlayerGold = defaults.PlayerGold;
                data.PlayerCash = defaults.PlayerCash;
                data.CurrentPlayerLevel = defaults.CurrentPlayerLevel;
                data.CurrentMode = defaults.CurrentMode;
                for (const CarDefaults& c : defaults.CarsList) {
                    auto& car = engine::SceneObject::create("Car " + std::to_string(c.ID), &root)
                                    .addComponent<DataContainerCar>();
                    car.ID = c.ID;
                    car.UnlockPrice = c.UnlockPrice;
                    car.UpgradePrice = c.UpgradePrice;
                    car.UpgradeLevel = c.UpgradeLevel;
                    car.Speed = c.Speed;
                    car.Acceleration = c.Acceleration;
                    car.Control = c.Control;
                    car.N2O = c.N2O;
                    car.isLocked = c.isLocked;
                    car.isFullyUpgraded = c.isFullyUpgraded;
                    car.UnlockLevel = c.UnlockLevel;
                    // References are added in the order of the defaults, which matters because
                    // migrateProfile fills null slots and missing vehicles by position.
                    data.CarsList.emplace_back(car);
                }
                for (const EnvironmentDefaults& e : defaults.envioronmentList) {
                    auto& env =
                        engine::SceneObject::create("Environment " + std::to_string(e.ID), &root)
                            .addComponent<PlayerEnvironmentDefaultData>();
                    env.ID = e.ID;
                    env.UnlockPrice = e.UnlockPrice;
                    env.isLocked = e.isLocked;
                    data.envioronmentList.emplace_back(env);
                }
                // The reference is assigned after addComponent has returned, so the defaults can
                // be reached through it only from this point on.
                root.addComponent<PlayerDataController>().defaultPlayerDataObject = root;
            }};
}

// Works like playerDataTemplate with a single list; the order of the children's references becomes
// the order of the default promo list.
engine::Template promoDataTemplate(const ProfileDefaults& defaults) {
    return {"PromoData", [defaults](engine::SceneObject& root) {
                auto& data = root.addComponent<PromoData>();
                for (const PromoDefaults& p : defaults.PromoListList) {
                    auto& promo =
                        engine::SceneObject::create("Promo " + std::to_string(p.Id), &root)
                            .addComponent<PromoDataScript>();
                    promo.Id = p.Id;
                    promo.gameLink = p.gameLink;
                    promo.isPromoClicked = p.isPromoClicked;
                    data.PromoListList.emplace_back(promo);
                }
                // PromoDataController::awake() loads at once and reads its defaults through this
                // reference, so it must run after this assignment; otherwise the list starts
                // empty.
                root.addComponent<PromoDataController>().defaultPlayerDataObject = root;
            }};
}

}  // namespace game
