// scenes/showcase/ShowcaseScene.h
// The showcase: the six cars of the vehicle catalog parked in a row of bays on a sunlit lot, with
// props, sky and fog, and a few interface widgets on top. The screenshot command's default
// subject until the game's own scenes exist.
#pragma once

#include <string_view>

namespace engine {
class SceneManager;
}

namespace scenes {

inline constexpr std::string_view kShowcaseSceneName = "Showcase";

/// Registers the "Showcase" scene (not in the build order).
void registerShowcaseScene(engine::SceneManager& scenes);
/// Builds it into the scene being loaded (or the active one).
void buildShowcaseScene();

}  // namespace scenes
