// bench/PhysicsBench.cpp
// Cost of the physics step with the player's car driving on a level of 300 static colliders and
// 20 trigger volumes, and how much faster than real time a headless 60 s drive runs.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/system/Application.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleTemplates.h"

namespace {

constexpr double kStep = 0.02;  // s: one frame is one physics step

const platform::VehicleData& sedan() {
    static const platform::VehicleCatalog catalog = [] {
        auto load =
            platform::VehicleCatalog::load(engine::Application::gameDataPath() / "vehicles.json");
        return load.catalog ? std::move(*load.catalog) : platform::VehicleCatalog{};
    }();
    return catalog.vehicles().at(1);
}

/// A 200 m square lot: ground, 300 kerbs, posts and walls around the edges and between bays,
/// 20 trigger volumes (checkpoints, bays), and the car driving a wide circle in the middle.
struct Level {
    engine::World world;
    engine::PhysicsSystem physics{world};
    platform::VehicleController* car = nullptr;

    Level() {
        auto& ground = world.createObject("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<engine::BoxCollider>([](auto& b) { b.size = {200, 1, 200}; });
        for (int i = 0; i < 299; ++i) {
            auto& o = world.createObject("Prop");
            const float x = -90.0f + static_cast<float>(i % 20) * 9.5f;
            const float z = -90.0f + static_cast<float>(i / 20) * 12.0f;
            const bool centre = x > -35 && x < 35 && z > -35 && z < 35;  // the car's circle
            o.transform().setPosition({x, 0.5f, centre ? z + 200.0f : z});
            o.addComponent<engine::BoxCollider>([i](auto& b) {
                b.size = i % 3 == 0 ? glm::vec3(4, 1, 0.3f) : glm::vec3(0.4f, 1, 0.4f);
            });
        }
        for (int i = 0; i < 20; ++i) {
            auto& o = world.createObject("Checkpoint");
            const float a = static_cast<float>(i) * 0.314159f;
            o.transform().setPosition({25.0f * std::cos(a), 1.0f, 25.0f * std::sin(a)});
            o.addComponent<engine::BoxCollider>([](auto& b) {
                b.size = {4, 2, 4};
                b.isTrigger = true;
            });
        }
        car = platform::PlayerVehicles::spawn(platform::VehicleTemplates::fromData(sedan()),
                                              {-25, 0, 0}, glm::quat(1, 0, 0, 0));
        car->useDriverInput = false;
        for (int i = 0; i < 100; ++i) {  // settle
            world.frame(kStep);
        }
    }

    void drive() {
        car->commands.throttle = car->speed() < 40.0f ? 1.0f : 0.0f;
        car->commands.steer = 0.35f;
        world.frame(kStep);
    }
};

void BM_PhysicsStepCarOnLevel(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        level.drive();
    }
    state.counters["speed_kmh"] = level.car->speed();
}
BENCHMARK(BM_PhysicsStepCarOnLevel)->Unit(benchmark::kMicrosecond);

void BM_HeadlessDrive60Seconds(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<Level>();
        state.ResumeTiming();
        for (int i = 0; i < 3000; ++i) {  // 60 s of game time
            level->drive();
        }
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    // Simulated seconds per second of wall time.
    state.counters["realtime_factor"] = benchmark::Counter(
        60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessDrive60Seconds)->Unit(benchmark::kMillisecond);

}  // namespace
