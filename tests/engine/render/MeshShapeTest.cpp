/*
 * Checks that a shape resolves to a well-formed mesh and a matrix which together give the size
 * asked for. The parameterised test takes the mesh from ResolveMesh, inspects its triangles in
 * mesh space, then puts its vertices through LocalMatrix and measures the result, so mesh and
 * placement are tested as a pair. The later tests look at how meshes are shared, at extreme
 * capsule ratios and at a mesh supplied by the caller.
 */
#include "engine/render/MeshShape.h"
#include "engine/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

struct ShapeCase {
    std::string Name;
    MeshShape Shape;
    glm::vec3 Extents;  // expected size of the placed mesh's bounds
};

class MeshShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Every primitive is convex and centred on its origin, so each face must point away from the centre.
TEST_P(MeshShapeTest, MeshIsClosedOutwardAndPlacedAtItsSize) {
    const ShapeCase& test = GetParam();
    const auto mesh = test.Shape.ResolveMesh();
    ASSERT_TRUE(mesh);
    ASSERT_FALSE(mesh->Indices().empty());
    ASSERT_EQ(mesh->Indices().size() % 3, 0u);
    const auto& vertices = mesh->Vertices();
    for (const MeshVertex& vertex : vertices) EXPECT_NEAR(glm::length(vertex.Normal), 1.0f, 1e-4f);
    const auto& indices = mesh->Indices();
    for (size_t i = 0; i < indices.size(); i += 3) {
        ASSERT_LT(std::max({indices[i], indices[i + 1], indices[i + 2]}), vertices.size());
        const glm::vec3 a = vertices[indices[i]].Position, b = vertices[indices[i + 1]].Position, c = vertices[indices[i + 2]].Position;
        const glm::vec3 facing = glm::cross(b - a, c - a);
        // The cross product's length is twice the triangle's area, so a collapsed triangle has no
        // direction to compare and would fail the strict greater-than check below.
        if (glm::length(facing) < 1e-9f) continue;  // the poles' zero-area triangles
        const glm::vec3 normal = vertices[indices[i]].Normal + vertices[indices[i + 1]].Normal + vertices[indices[i + 2]].Normal;
        EXPECT_GT(glm::dot(facing, normal), 0.0f) << test.Name << " triangle " << i / 3 << " winds against its normals";
        // A plane passes through its own centre, so the centre lies neither in front of its faces
        // nor behind them and the outward test has no meaning there.
        if (test.Shape.Kind != PrimitiveShape::Plane) {
            EXPECT_GE(glm::dot(facing, (a + b + c) / 3.0f), 0.0f) << test.Name << " triangle " << i / 3 << " faces inwards";
        }
    }
    const glm::mat4 placement = test.Shape.LocalMatrix();
    // The bounds start inverted, so the first vertex replaces both.
    glm::vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const MeshVertex& vertex : vertices) {
        const glm::vec3 placed(placement * glm::vec4(vertex.Position, 1.0f));
        low = glm::min(low, placed);
        high = glm::max(high, placed);
    }
    const glm::vec3 size = high - low;
    // The slack allows for round shapes built from flat facets, whose vertices need not reach the
    // exact extent on every axis.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis], test.Extents[axis], 0.02f) << test.Name << " axis " << axis;
    EXPECT_LT(glm::length((high + low) * 0.5f - test.Shape.Center), 1e-4f);
}

MeshShape Centred(MeshShape shape, glm::vec3 centre) {
    shape.Center = centre;
    return shape;
}

// Extents are full sizes along world axes. CapsuleX is 1.8 long on X and 2 * 0.25 = 0.5 across.
// CapsuleZShorterThanWide asks for a height of 0.4, less than its diameter of 1, and is expected
// to come out as a ball of size 1 on every axis.
INSTANTIATE_TEST_SUITE_P(
    Primitives, MeshShapeTest,
    ::testing::Values(ShapeCase{"Box", MeshShape::Box({2, 3, 4}), {2, 3, 4}},
                      ShapeCase{"Sphere", MeshShape::Sphere(0.75f), {1.5f, 1.5f, 1.5f}},
                      ShapeCase{"Cylinder", MeshShape::Cylinder(0.5f, 3), {1, 3, 1}},
                      ShapeCase{"Plane", MeshShape::Plane({4, 6}), {4, 0, 6}},
                      ShapeCase{"CapsuleY", MeshShape::Capsule(0.25f, 2), {0.5f, 2, 0.5f}},
                      ShapeCase{"CapsuleX", MeshShape::Capsule(0.25f, 1.8f, ShapeAxis::X), {1.8f, 0.5f, 0.5f}},
                      ShapeCase{"CapsuleZShorterThanWide", MeshShape::Capsule(0.5f, 0.4f, ShapeAxis::Z), {1, 1, 1}},
                      ShapeCase{"CylinderZOffCentre", Centred(MeshShape::Cylinder(1, 2, ShapeAxis::Z), {1, 2, 3}), {2, 2, 2}}),
    [](const auto& info) { return info.param.Name; });

TEST(PrimitiveMeshesTest, CapsulesAreSharedPerRatioAndSurviveNonsense) {
    // Equality here compares the shared pointers: nearby ratios such as 2.0 and 2.01 must give the
    // very same mesh, not just an equal one.
    EXPECT_EQ(PrimitiveMeshes::Capsule(2.0f), PrimitiveMeshes::Capsule(2.01f));
    EXPECT_NE(PrimitiveMeshes::Capsule(2.0f), PrimitiveMeshes::Capsule(3.0f));
    EXPECT_EQ(PrimitiveMeshes::Box(), PrimitiveMeshes::Box());
    // Negative, zero, NaN, infinite and huge ratios must each still give a mesh with finite
    // bounds, at most 50 above its origin.
    for (float nonsense : {-5.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f}) {
        const auto mesh = PrimitiveMeshes::Capsule(nonsense);
        ASSERT_TRUE(mesh);
        EXPECT_TRUE(std::isfinite(mesh->BoundsMax().y));
        EXPECT_LE(mesh->BoundsMax().y, 50.0f + 1e-3f);
    }
    const MeshShape flat = MeshShape::Capsule(0.0f, 1.0f);
    EXPECT_TRUE(flat.ResolveMesh());
    // A zero determinant means the matrix flattens the mesh to no volume.
    EXPECT_EQ(glm::determinant(flat.LocalMatrix()), 0.0f) << "a zero radius draws nothing rather than failing";
}

TEST(PrimitiveMeshesTest, CustomMeshIsDrawnAsGiven) {
    auto triangle = std::make_shared<const Mesh>(std::vector<MeshVertex>{{{0, 0, 0}, {0, 0, 1}}, {{1, 0, 0}, {0, 0, 1}}, {{0, 1, 0}, {0, 0, 1}}},
                                                 std::vector<uint32_t>{0, 1, 2});
    const MeshShape shape = MeshShape::FromMesh(triangle);
    // The pointer itself comes back, so a custom mesh is neither copied nor rescaled, and its
    // matrix is the identity.
    EXPECT_EQ(shape.ResolveMesh(), triangle);
    EXPECT_EQ(shape.LocalMatrix(), glm::mat4(1.0f));
    EXPECT_EQ(triangle->BoundsMax(), glm::vec3(1, 1, 0));
    EXPECT_NE(triangle->Id(), PrimitiveMeshes::Box()->Id());
}

}  // namespace
}  // namespace engine
