// tests/engine/navigation/NavMeshTest.cpp
#include "engine/navigation/NavMesh.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/navigation/NavGeometry.h"
#include "tests/engine/navigation/NavTestGround.h"

namespace {

using engine::NavMesh;

// Returns null when the build fails. ASSERT cannot be used in a function that returns a value, so
// the failure is only recorded here and callers have to assert on the result before using it.
std::unique_ptr<NavMesh> buildOrFail(const engine::NavGeometry& g,
                                     const engine::NavMeshSettings& s = {}) {
    NavMesh::Build build = NavMesh::build(g, s);
    EXPECT_TRUE(build.mesh) << build.error;
    // The mesh is a member of a local, which a return does not move by itself, and a unique_ptr
    // cannot be copied.
    return std::move(build.mesh);
}

TEST(NavMesh, PathGoesRoundTheWallsEnd) {
    const auto mesh = buildOrFail(test::squareWithWall());
    ASSERT_TRUE(mesh);
    const engine::NavPath path = mesh->findPath({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 10.0f});

    ASSERT_TRUE(path.complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().z, -10.0f, 0.1f);
    EXPECT_NEAR(path.corners.back().z, 10.0f, 0.1f);
    // Every leg that crosses the wall's line does so past its end, with the car's radius to
    // spare; a path through the wall would cross at x = 0.
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const glm::vec3 a = path.corners[i - 1];
        const glm::vec3 b = path.corners[i];
        // True when the two ends lie on different sides of z = 0. That also means their z values
        // differ, so the division below cannot be by zero.
        if ((a.z < 0.0f) != (b.z < 0.0f)) {
            // Finds x where the leg meets z = 0. A leg from (0, -10) to (12, 2) crosses at 0 + 12
            // * 10 / 12 = 10, which would be too close to the wall's end.
            const float x = a.x + (b.x - a.x) * (0.0f - a.z) / (b.z - a.z);
            EXPECT_GT(x, 10.2f + 0.9f) << "leg " << i << " crosses the wall's line at x " << x;
        }
    }
    // The straight line is 20 m. Going out to x = 11 and back takes twice sqrt(11² + 10²), about
    // 29.7 m, so a shorter path must have cut through.
    EXPECT_GT(path.length(), 2.0f * std::hypot(11.0f, 10.0f));
}

TEST(NavMesh, AnEnclosedAreaIsNotReached) {
    engine::NavGeometry g = test::flatSquare();
    // A closed 10 m pen in one corner of the square.
    test::addWall(g, {5.0f, 5.0f}, {15.0f, 5.0f});
    test::addWall(g, {5.0f, 15.0f}, {15.0f, 15.0f});
    test::addWall(g, {5.0f, 5.0f}, {5.0f, 15.0f});
    test::addWall(g, {15.0f, 5.0f}, {15.0f, 15.0f});
    const auto mesh = buildOrFail(g);
    ASSERT_TRUE(mesh);
    const glm::vec3 inside{10.0f, 0.0f, 10.0f};
    // Shows that the floor inside has mesh of its own, so the incomplete path below is due to the
    // walls and not to missing ground.
    ASSERT_TRUE(mesh->nearestPoint(inside)) << "the pen's floor is on the mesh";

    const engine::NavPath path = mesh->findPath({-10.0f, 0.0f, -10.0f}, inside);

    EXPECT_FALSE(path.complete);
    ASSERT_FALSE(path.corners.empty());
    // An unreachable goal still gives a path, which leads part of the way. The walls stand 5 m
    // from the pen's centre, so a last corner further off than that is not beside the goal.
    EXPECT_GT(glm::distance(path.corners.back(), inside), 5.0f) << "the path stops outside the pen";
}

TEST(NavMesh, NearestPointKeepsTheCarsRadiusFromWalls) {
    const auto mesh = buildOrFail(test::squareWithWall());
    ASSERT_TRUE(mesh);
    struct Case {
        const char* what;
        glm::vec3 point;
        bool onMesh;
        // Holds a lower and an upper limit, not a position. For the point beside the wall it runs
        // from -1.8 to -1.2: the face at -0.2 plus the 1 m radius, then two cells of 0.3 m for the
        // rounding.
        glm::vec2 nearestZ;  // the range the nearest point's z lies in
    };
    // The wall's face is at z = -0.2; the mesh keeps the car's 1 m radius from it, rounded out
    // to whole cells of 0.3 m.
    const std::vector<Case> cases = {
        {"above open ground", {-5.0f, 1.0f, -8.0f}, true, {-8.05f, -7.95f}},
        {"beside the wall", {-5.0f, 0.0f, -0.6f}, true, {-1.2f - 0.6f, -1.2f}},
        {"far beyond the ground", {80.0f, 0.0f, 80.0f}, false, {}},
    };
    for (const Case& c : cases) {
        const std::optional<glm::vec3> nearest = mesh->nearestPoint(c.point);
        // Stops at a mismatch. The point far away has no result, so its empty z range is never
        // read.
        ASSERT_EQ(nearest.has_value(), c.onMesh) << c.what;
        if (nearest) {
            // The nearest point lies straight out from the wall, so x must hardly change while z
            // gives way.
            EXPECT_NEAR(nearest->x, c.point.x, 0.05f) << c.what;
            EXPECT_NEAR(nearest->y, 0.0f, 0.15f) << c.what << ": on the ground";
            EXPECT_GE(nearest->z, c.nearestZ[0]) << c.what;
            EXPECT_LE(nearest->z, c.nearestZ[1]) << c.what;
        }
    }
}

TEST(NavMesh, ClimbsAKerbButNotAStep) {
    struct Case {
        float stepHeight;  // m of the platform over the ground
        bool reached;
    };
    for (const Case c : {Case{0.15f, true}, Case{0.5f, false}}) {
        // New ground for each height, so the second platform is not laid over the first.
        engine::NavGeometry g = test::flatSquare();
        // The centre is at half the height, which puts the underside at 0 and the top at
        // stepHeight. The goal below lies on that top.
        g.addBox(glm::mat4(1.0f), {10.0f, 0.5f * c.stepHeight, 0.0f}, {12.0f, c.stepHeight, 12.0f});
        const auto mesh = buildOrFail(g);
        ASSERT_TRUE(mesh);
        const engine::NavPath path =
            mesh->findPath({-10.0f, 0.0f, 0.0f}, {10.0f, c.stepHeight, 0.0f});
        EXPECT_EQ(path.complete, c.reached) << "step " << c.stepHeight << " m";
    }
}

TEST(NavMesh, GroundThatCannotBeDrivenOnIsRefused) {
    engine::NavMeshSettings elsewhere;
    // An area that lies wholly away from the square, so there is geometry but none of it counts.
    // This must give a different error from having no geometry at all.
    elsewhere.area = engine::NavBounds{{100.0f, -5.0f, 100.0f}, {140.0f, 5.0f, 140.0f}};
    engine::NavGeometry post;  // a 1 m post: nothing left once a car's radius is kept from edges
    post.addBox(glm::mat4(1.0f), {0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f});
    struct Case {
        const char* what;
        engine::NavGeometry geometry;
        engine::NavMeshSettings settings;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, {}, "no static geometry to drive on"},
        {"a post", post, {}, "no ground a car can drive on"},
        {"outside the area", test::flatSquare(), elsewhere,
         "no static geometry inside the area the mesh covers"},
    };
    for (const Case& c : cases) {
        const NavMesh::Build build = NavMesh::build(c.geometry, c.settings);
        EXPECT_FALSE(build.mesh) << c.what;
        // The whole text is compared, so rewording one of these messages in NavMesh::build means
        // changing it here too.
        EXPECT_EQ(build.error, c.error) << c.what;
    }
}

}  // namespace
