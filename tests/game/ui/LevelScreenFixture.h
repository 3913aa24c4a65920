// tests/game/ui/LevelScreenFixture.h
// A level scene's surroundings for the HUD, level-end and pause tests: a profile saved in a
// fresh folder, the game's state as at program start, and every scene the screens may load
// registered (empty) by name, so a test can see which one became active.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/system/Application.h"
#include "engine/time/Time.h"
#include "game/core/MConstants.h"
#include "game/core/PlayerDataController.h"
#include "game/core/ProfileFile.h"
#include "game/core/ProfileObjects.h"
#include "game/ui/ClassWideState.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"

namespace test {

class LevelScreenFixture : public ::testing::Test {
protected:
    LevelScreenFixture() {
        engine::Application::setPersistentDataPath(folder.path());
        game::resetClassWideState();
        static constexpr std::array<const char*, 6> kScenes{
            "UIScene",           "Car_Parking", "Climb_Parking_Env", "City_Car_Parking_Final",
            "My Holiday Car 01", "DrawAndPlay"};
        int index = 0;
        for (const char* name : kScenes) {
            scene.world().scenes().registerScene(name, index++, [](engine::Scene&) {});
        }
    }
    ~LevelScreenFixture() override {
        engine::KeyValueStore::closeShared();  // the next test's store is in its own folder
        engine::Application::setPersistentDataPath({});
        engine::Time::setTimeScale(1.0f);
        engine::AudioListener::setVolume(1.0f);
        game::resetClassWideState();
    }

    /// Creates the profile owner (default profile, saved at once) and returns its profile.
    game::PlayerDataSerializeable& addProfile() {
        scene.world().instantiate(game::playerDataTemplate(game::ProfileDefaults{}));
        return game::PlayerDataController::Instance->playerData;
    }

    /// The profile as it stands in the file.
    game::PlayerDataSerializeable savedProfile() const {
        auto decoded = game::readProfileFile(folder / "GameState.Gd");
        EXPECT_TRUE(decoded) << decoded.error;
        return decoded ? *decoded.value : game::PlayerDataSerializeable{};
    }

    std::string activeSceneName() { return scene.world().activeScene().name(); }

    TempFolder folder;
    TestScene scene;
};

}  // namespace test
