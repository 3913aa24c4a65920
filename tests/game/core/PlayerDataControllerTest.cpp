// tests/game/core/PlayerDataControllerTest.cpp
// The profile owners as the game meets them: created from their templates, loading or creating
// their files at once, surviving scene loads, and saving what the game changed.
#include "game/core/PlayerDataController.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "game/core/ProfileObjects.h"
#include "game/core/PromoDataController.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"

namespace {

game::ProfileDefaults smallDefaults() {
    game::ProfileDefaults d;
    d.PlayerGold = 250;
    d.PlayerCash = 40;
    d.CarsList = {{1, 0, 1, 100, 0, 0.5f, 0.5f, 0.5f, 0.1f, false, false},
                  {2, 900, 3, 300, 0, 0.7f, 0.6f, 0.5f, 0.2f, true, false}};
    d.envioronmentList = {{1, 0, false}, {2, 500, true}};
    d.PromoListList = {{1, "https://example.com/a", false}};
    return d;
}

class ProfileOwners : public ::testing::Test {
protected:
    ProfileOwners() {
        engine::Application::setPersistentDataPath(folder.path());
        scene.world().scenes().registerScene("UIScene", 1, [](engine::Scene&) {});
    }
    ~ProfileOwners() override { engine::Application::setPersistentDataPath({}); }

    test::TempFolder folder;
    test::TestScene scene;
};

TEST_F(ProfileOwners, FirstStartBuildsSavesAndKeepsTheDefaultProfileAcrossSceneLoads) {
    scene.world().instantiate(game::playerDataTemplate(smallDefaults()));
    game::PlayerDataController* controller = game::PlayerDataController::Instance;
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->playerData.PlayerGold, 250);
    EXPECT_EQ(controller->playerData.PlayerCash, 40);
    ASSERT_EQ(controller->playerData.CarsList.size(), 2u);
    EXPECT_TRUE(controller->playerData.CarsList[1].isLocked);
    EXPECT_TRUE(std::filesystem::exists(folder / "GameState.Gd"));

    scene.world().scenes().loadScene("UIScene");
    scene.runFrames(1);
    EXPECT_EQ(game::PlayerDataController::Instance, controller) << "survives the scene load";
}

TEST_F(ProfileOwners, ChangesSavedInOneRunAreThereInTheNext) {
    {
        auto& root = scene.world().instantiate(game::playerDataTemplate(smallDefaults()));
        game::PlayerDataController::Instance->playerData.PlayerGold += 10;  // a coin
        game::PlayerDataController::Instance->Save();
        scene.world().destroy(root);
        scene.runFrames(1);
        EXPECT_EQ(game::PlayerDataController::Instance, nullptr);
    }
    scene.world().instantiate(game::playerDataTemplate(smallDefaults()));
    ASSERT_NE(game::PlayerDataController::Instance, nullptr);
    EXPECT_EQ(game::PlayerDataController::Instance->playerData.PlayerGold, 260);
}

TEST_F(ProfileOwners, PromoListIsCopiedOnceAndThenReadFromItsFile) {
    scene.world().instantiate(game::promoDataTemplate(smallDefaults()));
    game::PromoDataController* promo = game::PromoDataController::Instance;
    ASSERT_NE(promo, nullptr);
    ASSERT_EQ(promo->playerData.PromoListList.size(), 1u);
    promo->playerData.PromoListList[0].isPromoClicked = true;
    promo->Save();

    game::ProfileDefaults more = smallDefaults();
    more.PromoListList.push_back({2, "https://example.com/b", false});
    scene.world().instantiate(game::promoDataTemplate(more));
    promo = game::PromoDataController::Instance;
    ASSERT_EQ(promo->playerData.PromoListList.size(), 1u) << "the file is the list from then on";
    EXPECT_TRUE(promo->playerData.PromoListList[0].isPromoClicked);
}

}  // namespace
