// scenes/common/AdObject.cpp
#include "scenes/common/AdObject.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/ads/AdsManager.h"
#include "game/ads/VexoDeviceSettings.h"
#include "scenes/common/AdServices.h"

namespace scenes {

namespace {

bool s_adsWanted = false;

}  // namespace

void setAdsWanted(bool wanted) {
    s_adsWanted = wanted;
}

bool adsWanted() {
    return s_adsWanted;
}

engine::Template adObjectTemplate() {
    if (!s_adsWanted) {
        return {};
    }
    return {"AdsManager", [](engine::SceneObject& root) {
                // The low-end check first: the adapter reads its verdict from its first load.
                root.addComponent<game::VexoDeviceSettings>();
                addAdServices(root);
                root.addComponent<game::AdsManager>();
            }};
}

void ensureAdObject() {
    if (game::AdsManager::instance) {
        return;
    }
    if (const engine::Template ads = adObjectTemplate()) {
        engine::SceneObject& object =
            engine::instantiate(ads, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        object.setActive(true);
        // At once, not only in the facade's start: a level started from the command line is
        // loaded before the object's first frame.
        engine::dontDestroyOnLoad(object);
    }
}

}  // namespace scenes
