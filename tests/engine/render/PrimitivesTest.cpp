// tests/engine/render/PrimitivesTest.cpp
#include "engine/render/Primitives.h"

#include <functional>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using engine::Mesh;
namespace primitives = engine::primitives;

// Every triangle of a convex shape, wound clockwise seen from its front, faces away from the
// centre, and so does every vertex normal.
void expectFacesOutwards(const Mesh& mesh, const glm::vec3& centre) {
    // A failed ASSERT leaves only this helper, and the calling test carries on. Validity comes
    // first because the loops below index vertices and normals without checking.
    ASSERT_TRUE(mesh.isValid());
    ASSERT_GT(mesh.triangleCount(), 0);
    // Counted rather than expected one by one, so a shape wound the wrong way gives a single
    // message with the extent of it.
    int inward = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.triangles[i]];
        const glm::vec3 b = mesh.vertices[mesh.triangles[i + 1]];
        const glm::vec3 c = mesh.vertices[mesh.triangles[i + 2]];
        // With clockwise fronts this product points out of the front: (0,0,0), (0,1,0), (1,0,0)
        // gives (0,0,-1), towards a viewer at -Z who sees them clockwise.
        const glm::vec3 n = glm::cross(b - a, c - a);
        if (glm::length(n) < 1e-9f) {
            continue;  // degenerate slivers at a pole
        }
        // The triangle's middle minus the centre points outwards on a convex shape, so a front
        // facing out gives a positive product. Zero, a face whose plane passes through the centre,
        // counts as inward too.
        if (glm::dot(n, (a + b + c) / 3.0f - centre) <= 0.0f) {
            ++inward;
        }
    }
    EXPECT_EQ(inward, 0) << "of " << mesh.triangleCount() << " triangles";
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        // A vertex lying on the centre has no outward direction to compare with. The small
        // negative limit below leaves room for rounding where a normal is square to that
        // direction.
        if (glm::length(mesh.vertices[v] - centre) > 1e-4f) {
            EXPECT_GE(glm::dot(mesh.normals[v], mesh.vertices[v] - centre), -1e-4f)
                << "vertex " << v;
        }
    }
}

// The centre must lie strictly inside the shape, which the middle of its bounds need not do. The
// bounds are checked on their own, to a millimetre.
struct ShapeCase {
    const char* why;
    std::function<std::shared_ptr<Mesh>()> make;
    glm::vec3 centre;
    glm::vec3 boundsMin, boundsMax;
};

TEST(Primitives, ConvexShapesFaceOutwardsAndFillTheirSize) {
    const ShapeCase cases[] = {
        {"box",
         [] {
             return primitives::box({2, 1, 4});
         },
         {0, 0, 0},
         {-1, -0.5f, -2},
         {1, 0.5f, 2}},
        {"cylinder",
         [] { return primitives::cylinder(0.5f, 2.0f, 16); },
         {0, 0, 0},
         {-0.5f, -1, -0.5f},
         {0.5f, 1, 0.5f}},
        {"cone to a point",
         [] { return primitives::cone(0.5f, 0.0f, 1.0f, 16); },
         {0, -0.2f, 0},
         {-0.5f, -0.5f, -0.5f},
         {0.5f, 0.5f, 0.5f}},
        {"sphere",
         [] { return primitives::sphere(1.0f, 16, 8); },
         {0, 0, 0},
         {-1, -1, -1},
         {1, 1, 1}},
        {"capsule",
         [] { return primitives::capsule(0.5f, 3.0f, 16); },
         {0, 0, 0},
         {-0.5f, -1.5f, -0.5f},
         {0.5f, 1.5f, 0.5f}},
        {"wedge, a ramp rising to +Z",
         [] {
             // The slope runs from the low edge at z = -1.5 to the high one at z = 1.5 and passes
             // through the origin, so the centre of this case is moved down and towards +Z to be
             // inside.
             return primitives::wedge({2, 1, 3});
         },
         {0, -0.2f, 0.4f},
         {-1, -0.5f, -1.5f},
         {1, 0.5f, 1.5f}},
        {"extruded outline, bevelled",
         [] {
             // The outline's first number runs along Z and its second along Y, while the width 1.6
             // is spread evenly over X, giving -0.8 to 0.8. The bevel must not shrink these outer
             // bounds.
             return primitives::extrudedProfile({{-2, 0}, {2, 0}, {2.2f, 0.5f}, {1.5f, 1}, {-2, 1}},
                                                1.6f, 0.05f);
         },
         {0, 0.5f, 0},
         {-0.8f, 0, -2},
         {0.8f, 1, 2.2f}},
        {"extruded outline listed the other way round",
         [] {
             // These points go round the opposite way to the outline above, and the faces must
             // still come out facing outwards.
             return primitives::extrudedProfile({{-1, 1}, {1, 1}, {1, 0}, {-1, 0}}, 1.0f);
         },
         {0, 0.5f, 0},
         {-0.5f, 0, -1},
         {0.5f, 1, 1}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.why);
        const auto mesh = c.make();
        expectFacesOutwards(*mesh, c.centre);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh->bounds().min[axis], c.boundsMin[axis], 1e-3f);
            EXPECT_NEAR(mesh->bounds().max[axis], c.boundsMax[axis], 1e-3f);
        }
        EXPECT_EQ(mesh->tangents.size(), mesh->vertices.size());
    }
}

TEST(Primitives, PlaneFacesUpAndTilesItsUvsByTheMetre) {
    // A plane of 8 by 4 m with one texture repeat per 2 m: u has to span 8 / 2 = 4 whatever value
    // it starts from, which is why the range is measured and not the ends.
    const auto plane = primitives::plane({8, 4}, 2, 2.0f);
    ASSERT_TRUE(plane->isValid());
    for (std::size_t i = 0; i < plane->triangles.size(); i += 3) {
        const glm::vec3 a = plane->vertices[plane->triangles[i]];
        const glm::vec3 b = plane->vertices[plane->triangles[i + 1]];
        const glm::vec3 c = plane->vertices[plane->triangles[i + 2]];
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
    }
    float uMin = 1e9f, uMax = -1e9f;
    for (const glm::vec2& uv : plane->uvs) {
        uMin = std::min(uMin, uv.x);
        uMax = std::max(uMax, uv.x);
    }
    EXPECT_NEAR(uMax - uMin, 4.0f, 1e-4f);  // 8 m at one repeat per 2 m
}

TEST(Mesh, AppendingAMirroredCopyKeepsItsFrontsOutside) {
    Mesh mesh;
    // A scale of -1 on one axis mirrors the box and turns each clockwise triangle anticlockwise.
    // append() has to reverse the winding for such a matrix, or the helper would count the
    // triangles as inward.
    mesh.append(*primitives::box(), glm::scale(glm::mat4(1.0f), {-1, 1, 1}));
    expectFacesOutwards(mesh, {0, 0, 0});
}

TEST(Mesh, RebuildsBumpTheVersionAndCheckTheirStreams) {
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh.triangles = {0, 1, 2};
    const auto before = mesh.version();
    mesh.recalculateNormals();
    mesh.markChanged();
    EXPECT_GT(mesh.version(), before);
    EXPECT_TRUE(mesh.isValid());
    // Clockwise seen from -Z: the front faces -Z.
    EXPECT_NEAR(mesh.normals[0].z, -1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(mesh.bounds().max.y, 1.0f);

    mesh.triangles.push_back(7);  // out of range
    EXPECT_FALSE(mesh.isValid());
    // Dropping the bad index makes the triangles good again, so the next check fails on the
    // colours alone. Having no colours at all was valid above; two for three vertices is not.
    mesh.triangles.resize(3);
    mesh.colors.resize(2);  // one short
    EXPECT_FALSE(mesh.isValid());
}

}  // namespace
