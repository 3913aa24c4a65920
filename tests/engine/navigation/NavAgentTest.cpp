// tests/engine/navigation/NavAgentTest.cpp
#include "engine/navigation/NavAgent.h"

#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"
#include "tests/engine/navigation/NavTestGround.h"
#include "tests/support/TestScene.h"

namespace {

/// The square with its wall as the scene's mesh, and an agent standing on the near side of the
/// wall at a car's origin height.
class NavAgentTest : public ::testing::Test {
protected:
    // The mesh goes into the scene before the agent does. A failed ASSERT here makes GoogleTest
    // skip the test body, so no test runs with m_agent still null.
    void SetUp() override {
        engine::NavMesh::Build build = engine::NavMesh::build(test::squareWithWall(), {});
        ASSERT_TRUE(build.mesh) << build.error;
        m_scene.add<engine::NavMeshSurface>("NavMesh").mesh = std::move(build.mesh);
        m_agentObject = &m_scene.addObject("Navigator");
        m_agentObject->transform().setPosition({0.0f, 0.5f, -10.0f});
        m_agent = &m_agentObject->addComponent<engine::NavAgent>();
        m_agent->speed = 2.0f;
    }

    // Puts the agent somewhere directly. The tests of this fixture run no frames, so what they
    // read is answered on the spot from the agent's current position.
    void moveAgent(const glm::vec3& to) { m_agentObject->transform().setPosition(to); }

    test::TestScene m_scene;
    engine::SceneObject* m_agentObject = nullptr;
    engine::NavAgent* m_agent = nullptr;
};

// Height is left out because the agent's origin is half a metre above the ground where the corners
// lie. The two points must differ in x or z, or normalize would divide by zero.
glm::vec3 flatDirection(const glm::vec3& from, const glm::vec3& to) {
    return glm::normalize(glm::vec3(to.x - from.x, 0.0f, to.z - from.z));
}

TEST_F(NavAgentTest, DesiredVelocityPointsAtTheNextCorner) {
    m_agent->setDestination({0.0f, 0.0f, 10.0f});

    const std::span<const glm::vec3> found = m_agent->corners();
    // A span only views its elements, so the corners are copied out before the agent moves and is
    // asked again.
    const std::vector<glm::vec3> ahead(found.begin(), found.end());
    ASSERT_GE(ahead.size(), 2u) << "round the wall's end, not straight at the destination";
    const glm::vec3 velocity = m_agent->desiredVelocity();
    // The length is the speed of 2 that SetUp gave the agent; only the direction comes from the
    // path.
    EXPECT_NEAR(glm::length(velocity), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(velocity.y, 0.0f);
    EXPECT_GT(
        glm::dot(glm::normalize(velocity), flatDirection({0.0f, 0.5f, -10.0f}, ahead.front())),
        0.9999f);
    EXPECT_GT(velocity.x, 0.0f) << "towards the wall's open end at +x";
    EXPECT_NEAR(m_agent->remainingDistance(), m_agent->path().length(), 0.6f);

    // Past the first corner it heads for the next.
    moveAgent(ahead.front() + glm::vec3(0.0f, 0.5f, 0.0f));
    // Standing half a metre above the corner still counts as having reached it, so it drops off
    // the list and the next corner takes the lead.
    EXPECT_EQ(m_agent->corners().size(), ahead.size() - 1);
    EXPECT_GT(glm::dot(glm::normalize(m_agent->desiredVelocity()),
                       flatDirection(ahead.front(), ahead[1])),
              0.999f);
}

TEST_F(NavAgentTest, PathIsFoundAgainWhenTheDestinationMovesOrTheAgentStrays) {
    m_agent->setDestination({0.0f, 0.0f, 10.0f});
    // A copy, so that the old path can still be compared after the agent has looked for a new one.
    const engine::NavPath first = m_agent->path();
    ASSERT_TRUE(first.complete);

    m_agent->setDestination({0.2f, 0.0f, 10.0f});  // within the repath distance: same path
    // The corners match exactly, so the path still ends where it did for x = 0 although the
    // destination is now at 0.2. Small moves of a target do not cost a new search.
    EXPECT_EQ(m_agent->path().corners, first.corners);

    m_agent->setDestination({-5.0f, 0.0f, -15.0f});  // this side of the wall: straight there
    const engine::NavPath moved = m_agent->path();
    // Two corners are just the start and the end, so no detour is left over from the path round
    // the wall.
    ASSERT_EQ(moved.corners.size(), 2u);
    EXPECT_NEAR(moved.corners.back().x, -5.0f, 0.1f);
    EXPECT_NEAR(moved.corners.back().z, -15.0f, 0.1f);

    moveAgent({8.0f, 0.5f, -10.0f});  // pushed 8 m aside, far out of its corridor
    const engine::NavPath strayed = m_agent->path();
    ASSERT_FALSE(strayed.corners.empty());
    // The destination has not changed, so a path kept from before would still begin near x = 0. A
    // first corner at x = 8 shows that a new search was made.
    EXPECT_NEAR(strayed.corners.front().x, 8.0f, 0.1f) << "found again from where it stands";
    EXPECT_GT(glm::dot(glm::normalize(m_agent->desiredVelocity()),
                       flatDirection({8.0f, 0.5f, -10.0f}, {-5.0f, 0.0f, -15.0f})),
              0.9999f);
}

TEST_F(NavAgentTest, StopsWithinTheStoppingDistance) {
    m_agent->stoppingDistance = 3.0f;
    m_agent->setDestination({0.0f, 0.0f, -12.5f});
    // From z = -10 to -12.5 is 2.5 m, which is inside the stopping distance of 3, so the agent
    // counts as arrived. The later destination at -16 is 6 m away and brings back the full speed.
    EXPECT_NEAR(m_agent->remainingDistance(), 2.5f, 0.1f);
    EXPECT_EQ(m_agent->desiredVelocity(), glm::vec3(0.0f));

    m_agent->setDestination({0.0f, 0.0f, -16.0f});
    EXPECT_NEAR(glm::length(m_agent->desiredVelocity()), 2.0f, 1e-4f);
}

// Uses its own scene instead of the fixture's, because that one always holds a mesh. The missing
// destination is tried first, then the missing mesh with a destination set.
TEST(NavAgent, WithoutAMeshOrADestinationItStandsStill) {
    test::TestScene scene;
    auto& agent = scene.add<engine::NavAgent>("Navigator");
    EXPECT_EQ(agent.desiredVelocity(), glm::vec3(0.0f)) << "no destination";
    agent.setDestination({5.0f, 0.0f, 5.0f});
    EXPECT_EQ(agent.desiredVelocity(), glm::vec3(0.0f)) << "no mesh in the scene";
    // Infinity rather than 0, so that comparing it with a stopping distance does not make an agent
    // without a path look as if it had arrived.
    EXPECT_TRUE(std::isinf(agent.remainingDistance()));
    EXPECT_TRUE(agent.corners().empty());
}

}  // namespace
