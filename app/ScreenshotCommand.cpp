// app/ScreenshotCommand.cpp
#include "app/ScreenshotCommand.h"

#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "app/PlayCommand.h"
#include "game/core/MConstants.h"
#include "game/level/VehicleSpawner.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "scenes/showcase/MaterialsScene.h"
#include "scenes/showcase/ShowcaseScene.h"

namespace app {

namespace {

constexpr int kFailed = 1;

}  // namespace

int runScreenshot(const CommandLine& cl) {
    engine::WindowOptions options;
    options.title = "CarPark screenshot";
    options.width = cl.width;
    options.height = cl.height;
    options.resizable = false;
    options.vsync = false;  // as fast as it draws: nobody watches
    std::string error;
    std::unique_ptr<engine::Window> window = engine::Window::open(options, &error);
    if (!window) {
        std::cerr << "carpark: screenshot needs a window: " << error << "\n";
        return kFailed;
    }

    engine::World world;
    engine::InputSystem input;
    engine::UiSystem ui(world);
    engine::PhysicsSystem physics(world);
    engine::RenderSystem render(world, window.get());
    world.addSystem(input);
    world.addSystem(ui);
    world.addSystem(physics);
    world.addSystem(render);
    scenes::registerShowcaseScene(world.scenes());
    scenes::registerMaterialsScene(world.scenes());
    scenes::registerLevelScenes(world.scenes());
    if (!world.scenes().hasScene(cl.scene)) {
        std::cerr << "carpark: no scene named \"" << cl.scene << "\" (known: "
                  << scenes::kShowcaseSceneName << ", " << scenes::kMaterialsSceneName << ", "
                  << scenes::kCarParkingSceneName << ", " << scenes::kCityParkingSceneName
                  << ")\n";
        return kFailed;
    }
    // A level scene shows the level the menus would have chosen: the mode's, level 1 unless given.
    if (const auto mode = game::MConstants::gameModeFromName(cl.mode)) {
        game::MConstants::CurrentGameMode = *mode;
    }
    game::MConstants::CurrentLevelNumber = cl.level > 0 ? cl.level : 1;
    world.scenes().loadScene(cl.scene);

    // A fixed step per frame, so the picture does not depend on how fast this machine draws.
    // One frame more than asked: the first only switches to the scene.
    constexpr double kFrameDelta = engine::HeadlessRunner::kDefaultFrameDelta;
    bool driving = false;
    for (int i = 0; i <= cl.frames; ++i) {
        window->pumpEvents();
        world.frame(kFrameDelta);
        if (cl.autopilot && !driving) {
            if (const game::VehicleSpawner* spawner = game::VehicleSpawner::instance;
                spawner && spawner->playerCar) {
                driveWithAutopilot(*spawner->playerCar);
                driving = true;
            }
        }
    }
    if (!engine::ScreenCapture::captureScreenshot(cl.out)) {
        std::cerr << "carpark: could not write " << cl.out << "\n";
        return kFailed;
    }
    const nlohmann::ordered_json result{{"scene", cl.scene},
                                        {"out", cl.out},
                                        {"width", cl.width},
                                        {"height", cl.height},
                                        {"frames", cl.frames}};
    std::cout << result.dump() << "\n";
    return 0;
}

}  // namespace app
