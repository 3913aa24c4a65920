// scenes/level/AdvertNotice.h
// Builds the notice the level-end and pause screens show before an interstitial video: a dark
// layer with a video icon and "Advertisement".
#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace scenes {

/// Builds "ViewAdvertisment" under `screen`, hidden.
engine::SceneObject& buildAdvertNotice(engine::SceneObject& screen);

}  // namespace scenes
