// tests/scenes/level/TrackPiecesTest.cpp
// The pieces of a drawn track join exactly: each road begins at its piece's origin, ends at the
// point the next piece attaches to, across the same width and at one height everywhere; and
// every barrier style stands on both sides with colliders.
#include "scenes/level/TrackPieces.h"

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/BarrierSelector.h"
#include "game/level/PlatformPiece.h"
#include "tests/support/TestScene.h"

namespace {

using engine::SceneObject;

struct PieceCase {
    const char* name;
    engine::Template scenes::track::PieceTemplates::*piece;
};

/// The road's middle at its first and last row of vertices (the mesh is a strip of pairs).
glm::vec3 rowMiddle(const engine::Mesh& m, std::size_t row) {
    return (m.vertices[2 * row] + m.vertices[2 * row + 1]) * 0.5f;
}

TEST(TrackPieces, EveryRoadRunsFromItsOriginToTheNextPiecesStartAtOneHeight) {
    test::TestScene scene;
    const scenes::track::PieceTemplates templates = scenes::track::pieceTemplates();
    const PieceCase cases[] = {
        {"start", &scenes::track::PieceTemplates::start},
        {"straight", &scenes::track::PieceTemplates::straight},
        {"right", &scenes::track::PieceTemplates::right},
        {"left", &scenes::track::PieceTemplates::left},
    };
    float height = -1.0f;
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& piece = engine::instantiate(templates.*c.piece);
        auto* platform = piece.getComponent<game::PlatformPiece>();
        ASSERT_NE(platform, nullptr);
        ASSERT_TRUE(platform->nextPiecePos && platform->road);
        const engine::Mesh& road = *platform->road->mesh;
        const std::size_t rows = road.vertices.size() / 2;
        const engine::Transform& next = platform->nextPiecePos->transform();

        const glm::vec3 first = rowMiddle(road, 0);
        const glm::vec3 last = rowMiddle(road, rows - 1);
        EXPECT_NEAR(glm::distance(glm::vec3(first.x, 0.0f, first.z), glm::vec3(0.0f)), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(glm::vec3(last.x, 0.0f, last.z), next.localPosition()), 0.0f,
                    1e-4f);
        // The last row lies across the next piece's way, as wide as the first.
        const glm::vec3 across = road.vertices[2 * rows - 1] - road.vertices[2 * rows - 2];
        EXPECT_NEAR(glm::dot(across, next.forward()), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(across), glm::length(road.vertices[1] - road.vertices[0]), 1e-4f);
        for (const glm::vec3& v : road.vertices) {
            if (height < 0.0f) {
                height = v.y;
            }
            ASSERT_FLOAT_EQ(v.y, height) << "a step in the road";
        }
    }
}

TEST(TrackPieces, BothSidesCarryEveryBarrierStyleWithColliders) {
    test::TestScene scene;
    const scenes::track::PieceTemplates templates = scenes::track::pieceTemplates();
    for (const engine::Template* t : {&templates.straight, &templates.right, &templates.left}) {
        SceneObject& piece = engine::instantiate(*t);
        const auto sides = piece.getComponentsInChildren<game::BarrierSelector>(true);
        ASSERT_EQ(sides.size(), 2u) << t->name;
        for (const game::BarrierSelector* side : sides) {
            ASSERT_EQ(side->barriers.size(), std::size(scenes::track::kBarrierStyles)) << t->name;
            for (const auto& style : side->barriers) {
                EXPECT_FALSE(style->getComponentsInChildren<engine::BoxCollider>(true).empty())
                    << t->name << " " << style->name();
            }
        }
    }
}

}  // namespace
