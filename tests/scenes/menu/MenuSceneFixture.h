// tests/scenes/menu/MenuSceneFixture.h
// The menu scene built in a running world with input and the interface, on a profile of its own,
// with helpers to find, read and press its widgets by their path under the menu canvas.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "content/Icons.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/MConstants.h"
#include "game/core/PlayerDataController.h"
#include "game/ui/ClassWideState.h"
#include "game/ui/MainMenuManager.h"
#include "scenes/menu/MenuScenes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"

namespace test {

using engine::SceneObject;
using game::MainMenuManager;

// The menu in a 1280 x 720 window, on a profile of its own, with the car park and the city built
// (empty) and the other environment scenes not.
class MenuSceneFixture : public ::testing::Test {
protected:
    MenuSceneFixture() : ui(scene.world()) {
        content::registerIcons();
        engine::Application::setPersistentDataPath(folder.path());
        engine::Screen::setSize(1280, 720);
        scene.world().addSystem(input);
        scene.world().addSystem(ui);
        engine::SceneManager& scenes = scene.world().scenes();
        scenes.registerScene(game::MConstants::OffCityEnv, 2, [](engine::Scene&) {});
        scenes.registerScene(game::MConstants::FreeModeEnv, 4, [](engine::Scene&) {});
        scenes.registerScene(game::MConstants::Env_3, 6, [](engine::Scene&) {});
        scenes::registerMenuScenes(scenes);
        game::resetClassWideState();
    }
    ~MenuSceneFixture() override {
        scene.world().removeSystem(ui);
        scene.world().removeSystem(input);
        engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        engine::KeyValueStore::closeShared();  // the next test's store is in its own folder
        engine::Application::setPersistentDataPath({});
    }

    MainMenuManager& open() {
        scene.world().scenes().loadScene("UIScene");
        scene.runFrames(3);  // built, woken, laid out in both shapes' placements
        EXPECT_NE(MainMenuManager::Instance, nullptr);
        return *MainMenuManager::Instance;
    }

    SceneObject* find(const std::string& path) const {
        SceneObject* canvas = SceneObject::find("Interface/MenuCanvas");
        engine::Transform* t = canvas ? canvas->transform().find(path) : nullptr;
        return t ? &t->owner() : nullptr;
    }
    bool shown(const std::string& path) const {
        SceneObject* o = find(path);
        return o && o->activeInHierarchy();
    }
    std::string text(const std::string& path) const {
        SceneObject* o = find(path);
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    engine::UiActionResult click(const std::string& path) {
        engine::UiActionResult result = ui.click("Interface/MenuCanvas/" + path);
        scene.runFrames(1);
        return result;
    }
    void tap(engine::Key key) {
        engine::Input::pressKey(key);
        scene.runFrames(1);
        engine::Input::releaseKey(key);
        scene.runFrames(1);
    }
    game::PlayerDataSerializeable& profile() const {
        return game::PlayerDataController::Instance->playerData;
    }

    test::TempFolder folder;
    test::TestScene scene;
    engine::InputSystem input;
    engine::UiSystem ui;
};

}  // namespace test
