// tests/game/vehicle/SkidmarksTest.cpp
// The ring of skid-mark sections: intensity kept within 0 to 1, a strip's edges, the wrap of the
// ring, and a mesh rebuilt only in frames that added a section and only where it is drawn.
#include "game/vehicle/Skidmarks.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestScene.h"

namespace {

// Feeds sections to a game::Skidmarks component and reads back its ring, its counters and the mesh
// it builds. AddSkidMark returns the new section's absolute index; the caller passes it to the
// next call to carry the strip on, while -1 starts a new strip. Adding fills the ring and raises
// `updated` at once, but the mesh changes only when a frame runs, so the mesh tests call runFrames
// between adding and checking.
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

/// The scene's skid marks on their own object, as a level builds them.
struct MarksScene {
    // Declared before the two references because both are set from it: members are built in this
    // order, whatever the constructor's list says.
    test::TestScene scene;
    engine::MeshRenderer& renderer;
    game::Skidmarks& marks;

    MarksScene()
        : renderer(scene.add<engine::MeshRenderer>("Skidmarks")),
          marks(renderer.owner().addComponent<game::Skidmarks>()) {}
};

TEST(Skidmarks, IntensityIsKeptWithinZeroToOne) {
    struct Case {
        const char* why;
        float intensity;
        std::int32_t index;  ///< returned
        float stored;
    };
    const Case cases[] = {
        {"above 1 is stored as 1", 3.0f, 0, 1.0f},
        {"within the range as given", 0.4f, 0, 0.4f},
        {"0 is a mark, if an invisible one", 0.0f, 0, 0.0f},
        {"negative adds nothing", -0.1f, -1, 0.0f},
        {"not a number adds nothing", std::numeric_limits<float>::quiet_NaN(), -1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::TestScene scene;
        auto& marks = scene.add<game::Skidmarks>("Skidmarks");
        EXPECT_EQ(marks.AddSkidMark({1, 0, 2}, kUp, c.intensity, -1), c.index);
        const bool added = c.index != -1;
        EXPECT_EQ(marks.numMarks, added ? 1 : 0);
        EXPECT_EQ(marks.updated, added);
        EXPECT_FLOAT_EQ(marks.skidmarks[0].intensity, c.stored);
        // A stored 0 can't tell an accepted intensity of 0 from an untouched slot, but lastIndex
        // can: an accepted first section writes -1, a refused one leaves the initial 0.
        EXPECT_EQ(marks.skidmarks[0].lastIndex, added ? -1 : 0) << "a refused mark changes nothing";
    }
}

TEST(Skidmarks, StripOfTwoSectionsIsOneQuadAcrossBothSections) {
    MarksScene s;
    game::Skidmarks& marks = s.marks;
    const std::int32_t first = marks.AddSkidMark({0, 0, 0}, kUp, 0.25f, -1);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 1}, kUp, 0.75f, first), 1);
    const float half = marks.markWidth * 0.5f;
    // Driving along +Z on flat ground the strip's side is forward x up = -X: the left edge is
    // on the driver's left, -X in the game's left-handed frame.
    const glm::vec3 lift = kUp * marks.groundOffset;
    const game::markSection& a = marks.skidmarks[0];
    const game::markSection& b = marks.skidmarks[1];
    EXPECT_EQ(a.pos, lift);
    EXPECT_EQ(a.posl, lift - glm::vec3(half, 0, 0))
        << "the first section's edges come with the second";
    EXPECT_EQ(a.posr, lift + glm::vec3(half, 0, 0));
    EXPECT_EQ(b.posl, glm::vec3(0, 0, 1) + lift - glm::vec3(half, 0, 0));
    EXPECT_EQ(b.tangent, glm::vec4(-1, 0, 0, 1));
    // The first section had no direction when it was added, so it takes its tangent from the
    // second.
    EXPECT_EQ(a.tangent, b.tangent);

    s.scene.runFrames(1);
    const engine::Mesh& mesh = *s.renderer.mesh;
    ASSERT_EQ(mesh.vertexCount(), 4);
    EXPECT_TRUE(mesh.isValid());
    EXPECT_EQ(mesh.vertices[0], a.posl);
    EXPECT_EQ(mesh.vertices[1], a.posr);
    EXPECT_EQ(mesh.vertices[2], b.posl);
    EXPECT_EQ(mesh.vertices[3], b.posr);
    EXPECT_EQ(mesh.triangles, (std::vector<std::uint32_t>{0, 2, 1, 2, 3, 1}));
    // Intensity becomes vertex alpha: vertices 0 and 1 carry the first section's 0.25, 2 and 3 the
    // second's 0.75, so the mark darkens along the quad.
    EXPECT_FLOAT_EQ(mesh.colors[0].a, 0.25f);
    EXPECT_FLOAT_EQ(mesh.colors[3].a, 0.75f);
    EXPECT_EQ(mesh.colors[0].r + mesh.colors[0].g + mesh.colors[0].b, 0.0f) << "black";
    EXPECT_FALSE(marks.updated);
}

TEST(Skidmarks, StripOfOneSectionDrawsNothing) {
    MarksScene s;
    s.marks.AddSkidMark({0, 0, 0}, kUp, 1.0f, -1);
    s.scene.runFrames(1);
    EXPECT_EQ(s.renderer.mesh->vertexCount(), 0);
}

TEST(Skidmarks, AfterTheRingWrapsOnlyQuadsWhosePreviousSectionIsKeptAreDrawn) {
    MarksScene s;
    game::Skidmarks& marks = s.marks;
    std::int32_t last = -1;
    // Six more than the 1024 slots, so indices 1024 to 1029 overwrite slots 0 to 5.
    for (int i = 0; i < 1030; ++i) {  // one strip along +Z
        last = marks.AddSkidMark({0, 0, 0.1f * static_cast<float>(i)}, kUp, 1.0f, last);
    }
    EXPECT_EQ(last, 1029);
    EXPECT_EQ(marks.numMarks, 1030);
    ASSERT_EQ(marks.skidmarks.size(), 1024u) << "the ring never grows";
    // A slot is the index modulo 1024, here 1029 - 1024 = 5. lastIndex keeps the absolute index
    // 1028, not its slot 4.
    EXPECT_EQ(marks.skidmarks[5].lastIndex, 1028) << "slot 5 holds absolute index 1029";
    EXPECT_NEAR(marks.skidmarks[5].pos.z, 102.9f, 1e-3f);
    EXPECT_EQ(marks.skidmarks[6].lastIndex, 5) << "slot 6 still holds index 6";

    s.scene.runFrames(1);
    // Sections 8 to 1029 reach back to indices above 1030 - 1024 = 6; section 7's previous one,
    // index 6, is the oldest in the ring but no longer counts.
    const engine::Mesh& mesh = *s.renderer.mesh;
    // Sections 8 to 1029 make 1022 quads of four vertices and six indices each; neighbouring quads
    // share no vertices.
    EXPECT_EQ(mesh.vertexCount(), 4 * 1022);
    EXPECT_EQ(mesh.triangles.size(), 6u * 1022u);
    for (const glm::vec3& v : mesh.vertices) {
        // The lowest vertices belong to section 7 at z = 0.7, the near edge of section 8's quad.
        // 0.69 leaves room for rounding, while section 6 at 0.6 would fail.
        ASSERT_GT(v.z, 0.69f) << "no quad from an overwritten section";
    }
}

TEST(Skidmarks, MeshIsRebuiltOnlyInFramesThatAddedASection) {
    MarksScene s;
    // The vertices hold world positions, so an offset left on the object would shift the marks a
    // second time; the first frame has to bring it back to the origin.
    s.marks.owner().transform().setPosition({4, 0, -3});
    s.scene.runFrames(1);
    EXPECT_EQ(s.marks.owner().transform().position(), glm::vec3(0.0f)) << "world coordinates";
    ASSERT_TRUE(s.renderer.mesh);
    ASSERT_TRUE(s.renderer.sharedMaterial());
    const std::uint64_t empty = s.renderer.mesh->version();
    s.scene.runFrames(3);
    EXPECT_EQ(s.renderer.mesh->version(), empty) << "nothing added, nothing rebuilt";

    const std::int32_t first = s.marks.AddSkidMark({0, 0, 0}, kUp, 1.0f, -1);
    s.marks.AddSkidMark({0, 0, 1}, kUp, 1.0f, first);
    s.scene.runFrames(1);
    const std::uint64_t built = s.renderer.mesh->version();
    EXPECT_NE(built, empty);
    s.scene.runFrames(3);
    EXPECT_EQ(s.renderer.mesh->version(), built);
    EXPECT_EQ(s.renderer.mesh->vertexCount(), 4);
}

TEST(Skidmarks, AHeadlessRunLeavesTheMeshUnbuilt) {
    MarksScene s;
    // MarksScene adds no render system of its own and does get its mesh built; the presence of
    // this one, with nothing to draw to, is what must hold the rebuild back.
    engine::RenderSystem render(s.scene.world(), nullptr);  // headless: it draws nothing
    s.scene.world().addSystem(render);
    s.scene.runFrames(1);
    const std::uint64_t empty = s.renderer.mesh->version();
    const std::int32_t first = s.marks.AddSkidMark({0, 0, 0}, kUp, 1.0f, -1);
    s.marks.AddSkidMark({0, 0, 1}, kUp, 1.0f, first);
    s.scene.runFrames(2);
    EXPECT_EQ(s.renderer.mesh->version(), empty);
    EXPECT_EQ(s.renderer.mesh->vertexCount(), 0);
    EXPECT_TRUE(s.marks.updated) << "still to build, should anything come to draw it";
    // `render` is declared after `s` and so destroyed before it; the world must let go of it
    // first.
    s.scene.world().removeSystem(render);
}

}  // namespace
