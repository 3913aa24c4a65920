// scenes/level/LevelKeys.h
// The keyboard and gamepad table of the in-level screens: for each screen, in priority order,
// the rows of key, pad button and the on-screen button they press (game::LevelScreenKeys).
#pragma once

#include <vector>

#include "game/ui/LevelScreenKeys.h"

namespace scenes {

struct CustomizationScreenParts;
struct HudBarParts;
struct LevelEndParts;
struct LevelPopupsParts;
struct LevelSettingsParts;
struct MissionParts;
struct PauseScreenParts;

/// Every screen the keys can reach; `settings.root` is absent in a level without settings.
struct LevelKeyScreens {
    engine::SceneObject& loading;
    const LevelEndParts& end;
    const PauseScreenParts& pause;
    const LevelSettingsParts& settings;
    const CustomizationScreenParts& customization;
    const LevelPopupsParts& popups;
    const MissionParts& mission;
    const HudBarParts& hud;
};

/// The screens with their key rows, the first open one taking the keys.
std::vector<game::KeyScreen> levelKeyTable(const LevelKeyScreens& screens);

}  // namespace scenes
