// tests/game/level/DrawPlayControllerTest.cpp
// Laying a drawn track: the finish after maxPieces, the turn buttons turning with the track, the
// road texture on every piece, refused moves, props under the track, and nothing outside
// draw-and-play.
#include "game/level/DrawPlayController.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "game/core/MConstants.h"
#include "game/level/PlatformPiece.h"
#include "game/level/PropesActivator.h"
#include "game/level/TrackPlan.h"
#include "game/ui/ClassWideState.h"
#include "game/vehicle/LevelRoute.h"
#include "tests/support/TestScene.h"

namespace {

using game::MConstants;
using game::TrackMove;

// Taken from the plan itself, so the floors of the test pieces and the prop positions below stay
// in step with the grid the moves are planned on.
constexpr float kCell = game::TrackPlan::kCellSize;

/// A piece: a kinematic body with a floor over its cell, a road with its own material, and the
/// next piece's attachment `next` m ahead (turned by `turn` degrees).
engine::Template piece(const std::string& name, glm::vec3 next, float turn) {
    // The builder runs later, whenever the controller creates a copy, so next and turn are
    // captured by value; references to these parameters would dangle by then.
    return {name, [next, turn](engine::SceneObject& root) {
                root.addComponent<engine::RigidBody>([](engine::RigidBody& r) {
                    r.isKinematic = true;
                    r.useGravity = false;
                });
                root.addComponent<engine::BoxCollider>([](engine::BoxCollider& c) {
                    c.size = {kCell, 0.5f, kCell};
                    // The piece's origin lies on its entry edge, so the floor is pushed half a
                    // cell forward to span z from 0 to kCell. A straight's attachment at kCell
                    // then starts the next floor exactly where this one ends.
                    c.center = {0.0f, 0.0f, kCell * 0.5f};
                });
                engine::SceneObject& road = engine::SceneObject::create("Road", &root);
                auto& renderer = road.addComponent<engine::MeshRenderer>();
                // Each copy gets a material of its own, so a texture found on one piece says
                // nothing about the others and the road texture test has to hold for each of them.
                renderer.setMaterial(std::make_shared<engine::Material>());
                engine::SceneObject& at = engine::SceneObject::create("Next", &root);
                at.transform().setLocalPosition(next);
                at.transform().setLocalEulerAngles({0.0f, turn, 0.0f});
                root.addComponent<game::PlatformPiece>([&](game::PlatformPiece& p) {
                    p.nextPiecePos = at;
                    p.road = renderer;
                });
            }};
}

// Adds the controller, fills in what the tests need and then runs one frame, so the first frame
// already finds every field set. The game mode must be chosen before this call, because that frame
// acts on it.
game::DrawPlayController& build(test::TestScene& scene, int maxPieces) {
    auto& c = scene.add<game::DrawPlayController>("Controller");
    c.maxPieces = maxPieces;
    // The limits are in cells. The longest track here is 12 cells, so it stays well within 20 and
    // no move in the controller tests is refused for leaving the ground.
    c.groundLowest = {-20, -20};
    c.groundHighest = {20, 20};
    c.startPiece = piece("Start", {0.0f, 0.0f, kCell}, 0.0f);
    c.straightPiece = piece("Straight", {0.0f, 0.0f, kCell}, 0.0f);
    // A turn leaves its cell one radius ahead and one radius to the side, with the heading turned
    // by 90 degrees. Left mirrors right in both the sideways offset and the angle.
    const float r = game::TrackPlan::kTurnRadius;
    c.rightPiece = piece("Right", {r, 0.0f, r}, 90.0f);
    c.leftPiece = piece("Left", {-r, 0.0f, r}, -90.0f);
    c.finishPiece = piece("Finish", {0.0f, 0.0f, kCell}, 0.0f);
    // The loop goes over the addresses of the controller's fields, so each new button is stored in
    // the controller and not in a copy of the reference.
    for (auto* button : {&c.straightBtn, &c.rightBtn, &c.leftBtn}) {
        *button = scene.addObject("Button");
        (*button)->addComponent<engine::Button>();
    }
    c.drawButtons = scene.addObject("DrawButtons");
    c.refusedHint = scene.addObject("RefusedHint");
    // Hidden from the start, so a hint seen later can only have been brought up by a refused move.
    c.refusedHint->setActive(false);
    c.roadVariationTextures = {engine::Texture::solid(glm::vec4(1.0f)),
                               engine::Texture::solid(glm::vec4(0.5f))};
    scene.runFrames(1);
    return c;
}

class DrawPlayControllerTest : public ::testing::Test {
protected:
    // The mode is written after the reset, so the reset cannot overwrite it, and before any scene
    // is built, since the controller's first frame depends on it.
    void SetUp() override {
        game::resetClassWideState();
        MConstants::CurrentGameMode = MConstants::GAME_MODES::DRAW_N_PLAY;
    }
    // The mode and its companions are static and outlive the scene, so they are put back for
    // whichever test runs next.
    void TearDown() override { game::resetClassWideState(); }
};

// AllPieces also holds the start and the finish: 1 start + 10 laid pieces + 1 finish = 12. The
// finish comes in the same call as the tenth piece, with no further move and no frame in between.
TEST_F(DrawPlayControllerTest, TheTenthPieceBringsTheFinishAndTwelvePiecesInAll) {
    test::TestScene scene;
    game::DrawPlayController& c = build(scene, 10);
    for (int i = 0; i < 9; ++i) {
        c.SpawnFront();
        EXPECT_FALSE(c.endPiece) << "after piece " << i + 1;
    }
    c.SpawnFront();
    ASSERT_TRUE(c.endPiece);
    EXPECT_EQ(c.AllPieces.size(), 12u);
    EXPECT_EQ(c.AllPieces.back().get(), c.endPiece.get());
    c.SpawnFront();  // the track is complete: nothing more is laid
    EXPECT_EQ(c.AllPieces.size(), 12u);
    // The route for the vehicles is there as soon as the finish is laid, and it must hold points
    // and not merely exist.
    ASSERT_TRUE(c.route);
    EXPECT_FALSE(c.route->points.empty());
}

// Each right adds -90 degrees, each left +90 and a straight nothing. Two rights therefore give
// -180, a right and a left cancel out to 0, and a left followed by a straight stays at 90.
TEST_F(DrawPlayControllerTest, TurnButtonsTurnWithTheTrack) {
    struct Case {
        std::vector<TrackMove> moves;
        float degrees;  // about the screen axis
    };
    const Case cases[] = {
        {{TrackMove::RIGHT, TrackMove::RIGHT}, -180.0f},
        {{TrackMove::RIGHT, TrackMove::LEFT}, 0.0f},
        {{TrackMove::LEFT, TrackMove::STRAIGHT}, 90.0f},
    };
    for (const Case& k : cases) {
        // Every case needs a scene of its own, because the buttons' angle adds up over all the
        // moves laid so far.
        test::TestScene scene;
        game::DrawPlayController& c = build(scene, 10);
        for (TrackMove m : k.moves) {
            m == TrackMove::RIGHT  ? c.SpawnRight()
            : m == TrackMove::LEFT ? c.SpawnLeft()
                                   : c.SpawnFront();
        }
        const glm::quat want = glm::angleAxis(glm::radians(k.degrees), glm::vec3(0.0f, 0.0f, 1.0f));
        for (auto* button : {c.straightBtn.get(), c.rightBtn.get(), c.leftBtn.get()}) {
            // A quaternion and its negative are the same rotation, so the sign of the dot product
            // is dropped; otherwise a half turn reached as +180 would fail against -180. A button
            // 90 degrees off gives about 0.71 and fails.
            EXPECT_NEAR(std::abs(glm::dot(button->transform().localRotation(), want)), 1.0f, 1e-4f)
                << k.degrees;
        }
    }
}

TEST_F(DrawPlayControllerTest, TheChosenRoadTextureIsOnTheStartAtOnceAndOnEveryLaterPiece) {
    test::TestScene scene;
    game::DrawPlayController& c = build(scene, 4);
    c.ChangeRoadTexture(1);
    const auto chosen = c.roadVariationTextures[1];
    // Checked before any frame has run: the call itself must change the start piece, which was
    // laid before the texture was chosen.
    EXPECT_EQ(c._roadPiece->_roadMat->texture, chosen);
    c.SpawnRight();
    c.SpawnFront();
    scene.runFrames(1);
    // Two moves of the four allowed leave the track unfinished, so the list holds the start, the
    // right turn and the straight.
    for (const auto& laid : c.AllPieces) {
        EXPECT_EQ(laid->getComponent<game::PlatformPiece>()->_roadMat->texture, chosen)
            << laid->name();
    }
}

TEST_F(DrawPlayControllerTest, PropsUnderTheTrackGoAndPropsClearOfItStay) {
    test::TestScene scene;
    // Needed for the overlap between track and props. It is declared after the scene it works on,
    // and so is destroyed before it.
    engine::PhysicsSystem physics{scene.world()};
    engine::SceneObject& scenery = scene.addObject("Scenery");
    const auto prop = [&](const char* name, glm::vec3 at) -> engine::SceneObject& {
        engine::SceneObject& p = engine::SceneObject::create(name, &scenery);
        p.setTag("Props");
        p.transform().setPosition(at);
        p.addComponent<engine::BoxCollider>([](engine::BoxCollider& b) { b.isTrigger = true; });
        return p;
    };
    // With the track starting at the origin, 1.5 cells ahead is the middle of the first laid
    // straight. The other prop is level with it but three cells aside, far beyond the floor's half
    // cell of width.
    engine::SceneObject& under = prop("OnTheRoad", {0.0f, 0.0f, kCell * 1.5f});
    engine::SceneObject& clear = prop("Aside", {kCell * 3.0f, 0.0f, kCell * 1.5f});
    scenery.addComponent<game::PropesActivator>();
    // With a limit of two, the second straight below also lays the finish.
    game::DrawPlayController& c = build(scene, 2);
    EXPECT_FALSE(under.activeSelf()) << "hidden while the track is built";
    c.SpawnFront();
    c.SpawnFront();  // the finish: the props come out
    scene.advance(0.1);
    EXPECT_FALSE(under.activeSelf());
    // This prop coming back shows that the props really were brought out again, so the one on the
    // road is off because of the track and not because everything is still hidden.
    EXPECT_TRUE(clear.activeSelf());
}

TEST_F(DrawPlayControllerTest, AMoveIntoTheTrackIsRefusedWithAHintAndItsButtonLooksDisabled) {
    // Two rights bring the track back beside its start: a third would run into the start.
    test::TestScene scene;
    game::DrawPlayController& c = build(scene, 10);
    c.SpawnRight();
    c.SpawnRight();
    // In cells, the start is (0, 0), the first right lies in (0, 1) and the second in (1, 1),
    // which leads down to (1, 0). A right there would exit into (0, 0), the start, while left and
    // straight lead to free cells.
    EXPECT_FALSE(c.rightBtn->getComponent<engine::Button>()->interactable);
    EXPECT_TRUE(c.leftBtn->getComponent<engine::Button>()->interactable);
    EXPECT_TRUE(c.straightBtn->getComponent<engine::Button>()->interactable);
    // Called directly, past the disabled button: the controller has to refuse the move by itself.
    c.SpawnRight();
    EXPECT_EQ(c.AllPieces.size(), 3u) << "nothing laid";
    // The start is not counted here, so two laid moves give 2 although AllPieces holds 3, and the
    // refused move leaves both as they were.
    EXPECT_EQ(c._maxPiecesCount, 2);
    EXPECT_TRUE(c.refusedHint->activeSelf());
    scene.advance(2.5);
    EXPECT_FALSE(c.refusedHint->activeSelf()) << "the hint goes after a moment";
}

// A move is allowed only if the remaining pieces and the finish still fit after it, so a free cell
// ahead is not enough. The plan is tested alone, without a scene.
TEST(TrackPlan, RefusesWhatLeavesTheGroundOrLeavesNoRoomForTheRest) {
    struct Case {
        int pieces;
        game::TrackCell lowest, highest;
        std::vector<TrackMove> laid;
        TrackMove next;
        bool allowed;
        const char* why;
    };
    // Both corners belong to the ground, and a track takes its pieces plus two cells: {0, 0} to
    // {0, 4} holds 5, enough for 3 pieces but not for 4. On the 2 x 4 ground all 8 cells are
    // needed; turning left at (0, 1) enters the other column at (-1, 1), and going up from there
    // strands (-1, 0), while going down is a dead end.
    const Case cases[] = {
        {3, {0, 0}, {0, 5}, {}, TrackMove::RIGHT, false, "a turn off a one-cell-wide ground"},
        {3, {0, 0}, {0, 5}, {}, TrackMove::STRAIGHT, true, "straight on along it"},
        {3, {0, 0}, {0, 4}, {}, TrackMove::STRAIGHT, true, "start, 3 pieces, finish: 5 cells"},
        {4, {0, 0}, {0, 4}, {}, TrackMove::STRAIGHT, false, "no cell left for the finish"},
        // Six pieces and the finish fill the 2 x 4 ground only going up one side and down the
        // other.
        {6, {-1, 0}, {0, 3}, {}, TrackMove::STRAIGHT, true, "the one way round the ground"},
        {6, {-1, 0}, {0, 3}, {}, TrackMove::LEFT, false, "turning at once leaves too few cells"},
        {6,
         {-1, 0},
         {0, 3},
         {TrackMove::STRAIGHT, TrackMove::STRAIGHT},
         TrackMove::LEFT,
         true,
         "at the top, over to the other side"},
        {6,
         {-1, 0},
         {0, 3},
         {TrackMove::STRAIGHT, TrackMove::STRAIGHT},
         TrackMove::STRAIGHT,
         false,
         "off the top of the ground"},
    };
    for (const Case& k : cases) {
        game::TrackPlan plan(k.pieces, k.lowest, k.highest);
        for (TrackMove m : k.laid) {
            // Fatal on purpose: if a preparing move were refused, the question below would be put
            // to a different track.
            ASSERT_TRUE(plan.lay(m)) << k.why;
        }
        EXPECT_EQ(plan.allows(k.next), k.allowed) << k.why;
    }
}

// Not part of the fixture, whose SetUp would choose draw-and-play, so this test does its own reset
// at both ends.
TEST(DrawPlayControllerOtherModes, DoesNothingOutsideDrawAndPlay) {
    game::resetClassWideState();
    MConstants::CurrentGameMode = MConstants::GAME_MODES::MODERN;
    test::TestScene scene;
    game::DrawPlayController& c = build(scene, 4);
    c.SpawnFront();
    EXPECT_TRUE(c.AllPieces.empty());
    // No parent for the pieces is made and the draw buttons are left as they were, so the first
    // frame must have done nothing as well.
    EXPECT_FALSE(c.mainParent);
    EXPECT_TRUE(c.drawButtons->activeSelf());
    game::resetClassWideState();
}

}  // namespace
