// tests/platform/vehicle/VehicleTestSupport.h
// A flat test ground with the physics running, the shipped vehicles, and a car on the ground.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleTemplates.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TestScene.h"

namespace test {

inline const platform::VehicleCatalog& shippedVehicles() {
    static const platform::VehicleCatalog catalog = [] {
        platform::VehicleCatalogLoad load =
            platform::VehicleCatalog::load(test::gameData() / "vehicles.json");
        EXPECT_TRUE(load.catalog) << load.error;
        return load.catalog ? std::move(*load.catalog) : platform::VehicleCatalog{};
    }();
    return catalog;
}

/// Physics steps once per 0.02 s frame, so every frame is one step.
struct DrivingScene {
    TestScene scene{0.02};
    engine::PhysicsSystem physics{scene.world()};
    engine::BoxCollider* ground = nullptr;

    explicit DrivingScene(float groundGrip = 1.0f) {
        auto& g = scene.addObject("Ground");
        g.transform().setPosition({0, -0.5f, 0});
        ground = &g.addComponent<engine::BoxCollider>([groundGrip](engine::BoxCollider& b) {
            b.size = {2000, 1, 2000};
            b.surfaceGrip = groundGrip;
        });
    }

    /// The car at the origin facing +Z, driven by `commands` (not the devices), settled.
    platform::VehicleController& car(const platform::VehicleData& vehicleData, bool settle = true) {
        auto* c = platform::PlayerVehicles::spawn(platform::VehicleTemplates::fromData(vehicleData),
                                                  {0, 0, 0}, glm::quat(1, 0, 0, 0));
        c->useDriverInput = false;
        if (settle) {
            scene.advance(2.0);
        }
        return *c;
    }
};

inline glm::vec3 position(const platform::VehicleController& c) {
    return c.transform().position();
}

}  // namespace test
