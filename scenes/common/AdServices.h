// scenes/common/AdServices.h
// Puts the ad network's side of the ad object together: the main-thread dispatcher (first, so it
// exists before any ad event), the connectivity probe, the mediation start-up and the ad adapter
// with the ad units and probe address of the settings, and the banner backdrops on a canvas of
// their own under the network's banners. The menu's ad template calls it; the facade is added
// beside it by the template.
#pragma once

namespace engine {
class SceneObject;
}

namespace scenes {

void addAdServices(engine::SceneObject& adObject);

}  // namespace scenes
