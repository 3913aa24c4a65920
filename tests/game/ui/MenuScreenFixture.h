// tests/game/ui/MenuScreenFixture.h
// The menu scene's surroundings for the tests of its screens and popups: the level scenes'
// fixture (profile folder, program-start state, scenes by name) plus the climbing mode's "Game"
// scene, a main menu with one object per panel and popup, and a profile with six vehicles and
// four environments.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/core/ProfileDefaults.h"
#include "game/core/ProfileObjects.h"
#include "game/ui/MainMenuManager.h"
#include "tests/game/ui/LevelScreenFixture.h"

namespace test {

class MenuScreenFixture : public LevelScreenFixture {
protected:
    static constexpr int kPanels = 4;
    static constexpr int kPopups = static_cast<int>(game::SubMenuNames::MORE_GAMES) + 1;

    MenuScreenFixture() {
        scene.world().scenes().registerScene("Game", 6, [](engine::Scene&) {});
        game::MConstants::RATE_US = "https://store.example.com/details?id=com.example.carpark";
    }

    /// Six vehicles, the first unlocked, priced and rated as rising with the number; four
    /// environments, the first unlocked.
    static game::ProfileDefaults menuDefaults() {
        game::ProfileDefaults d;
        d.PlayerGold = 200;
        d.PlayerCash = 200;
        for (std::int32_t id = 1; id <= 6; ++id) {
            d.CarsList.push_back({id, 10000 * (id - 1), id, 1000 * id, 0, 100.0f + 10 * id,
                                  20.0f + id, 50.0f + id, 30.0f + id, id > 1, false});
        }
        for (std::int32_t id = 1; id <= 4; ++id) {
            d.envioronmentList.push_back({id, 3000, id > 1});
        }
        return d;
    }

    game::PlayerDataSerializeable& addMenuProfile() {
        scene.world().instantiate(game::playerDataTemplate(menuDefaults()));
        return game::PlayerDataController::Instance->playerData;
    }

    /// A main menu whose panels and popups are plain objects, all shut.
    game::MainMenuManager& addMainMenu() {
        engine::SceneObject& root = scene.addObject("MainMenu");
        root.setActive(false);
        auto& menu = root.addComponent<game::MainMenuManager>();
        for (int i = 0; i < kPanels; ++i) {
            panels.push_back(&scene.addObject("Panel" + std::to_string(i)));
            panels.back()->setActive(false);
            menu.menusList.push_back(panels.back());
        }
        for (int i = 0; i < kPopups; ++i) {
            popups.push_back(&scene.addObject("Popup" + std::to_string(i)));
            popups.back()->setActive(false);
            menu.subMenusList.push_back(popups.back());
        }
        root.setActive(true);
        return menu;
    }

    bool popupShown(game::SubMenuNames popup) const {
        return popups[static_cast<std::size_t>(popup)]->activeSelf();
    }
    bool panelShown(game::MenuNames panel) const {
        return panels[static_cast<std::size_t>(panel)]->activeSelf();
    }

    engine::SceneObject& shutObject(const std::string& name) {
        engine::SceneObject& o = scene.addObject(name);
        o.setActive(false);
        return o;
    }

    std::vector<engine::SceneObject*> panels;
    std::vector<engine::SceneObject*> popups;
};

}  // namespace test
