/*
 * Builds one solid of each kind and checks the properties that cutting and shading rely on: a
 * closed surface, the expected volume and triangles that face outward. Solids supplies the shapes
 * with their volumes, and ExpectClosed is applied to whole shapes, to cut ones and to the pieces
 * of a fracture. The later tests look at the cut faces themselves, at how few triangles they take
 * and how they are coloured.
 */
#include <gtest/gtest.h>

#include "engine/meshkit/Shape.h"

namespace engine {
namespace {

struct Solid {
    const char* name;
    Shape shape;
    float volume;
};

// The volumes come from the ideal forms. The bracket has an area of 3 + 2 = 5 and a depth of 2, so
// 10; the capsule's height includes its caps, so it is a cylinder of length 3 and a ball, 9.4 +
// 4.2 = 13.6; Mirror keeps the original beside its image, so 2.
std::vector<Solid> Solids() {
    const Shape::Outline bracket = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    return {
        {"box", Shape::Box({1, 2, 3}), 6},
        {"rounded box", Shape::RoundedBox(Vec3(4), 0.5f, 3), 61.7f},
        {"sphere", Shape::Sphere(2, 48), 33.5f},
        {"capsule", Shape::Capsule(1, 5, 48), 13.6f},
        {"cone", Shape::Cone(2, 3, 48), 12.6f},
        {"torus", Shape::Torus(3, 1, 48, 24), 59.2f},
        {"concave extrusion", Shape::Extrude(bracket, 2), 10},
        {"bevelled extrusion", Shape::Extrude(bracket, 2, 0.1f), 9.9f},
        {"upright beam", Shape::Beam({}, {0, 5, 0}, 2), 20},
        {"upright rod", Shape::Rod({}, {0, 5, 0}, 1, 48), 15.7f},
        {"bent tube", Shape::Tube(Spline({{0, 0, 0}, {0, 10, 5}, {0, 0, 10}}, 24), {0.5f}, 48), 18.1f},
        {"mirrored", Shape::Box(Vec3(1)).Move({2, 0, 0}).Mirror(), 2},
        {"bottle", Shape::Lathe({{0, 0}, {2, 0}, {2, 5}, {1, 5}, {1, 8}, {0, 8}}, 48), 72.3f},
    };
}

// Only for a closed surface is the signed volume the same from wherever it is measured.
void ExpectClosed(const Shape& shape) {
    // A gap in the surface changes the volume in proportion to the move along the gap's facing.
    // Three axes are tried because a gap that faces across one of them would not show there. Move
    // works on a copy, so the caller's shape stays put.
    for (const Vec3 offset : {Vec3(20, 0, 0), Vec3(0, 20, 0), Vec3(0, 0, 20)})
        EXPECT_NEAR(Shape(shape).Move(offset).Volume(), shape.Volume(), 0.01f);
}

int FacesShadedAgainstTheirFront(const Mesh& mesh) {
    int count = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices.at(mesh.indices[i + k]); };
        const Vec3 front =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // Written as a negated comparison so that a normal that is not a number counts as wrong
        // too. The small margin lets triangles without area pass.
        count += !(glm::dot(front, corner(0).normal) > -1e-5f);
    }
    return count;
}

TEST(Shape, SolidsAreClosedAndFaceOutward) {
    for (auto& [name, shape, volume] : Solids()) {
        SCOPED_TRACE(name);
        ExpectClosed(shape);
        // Flat facets cut inside the round forms, so their volume falls a little short of the
        // ideal one.
        EXPECT_NEAR(shape.Volume(), volume, volume * 0.03f);
        EXPECT_EQ(FacesShadedAgainstTheirFront(shape.GetMesh()), 0);
        EXPECT_EQ(FacesShadedAgainstTheirFront(Shape(shape).Smooth().GetMesh()), 0);
        // Corners that share a place must be moved alike, or the seams between faces would open.
        // This comes last, after the volume and shading have been read.
        ExpectClosed(shape.Jitter(0.02f));
    }
}

TEST(Shape, SheetsFaceTheWayTheyPromise) {
    const Shape grid = Shape::Grid({4, 4}, {2, 2}), disc = Shape::Ring(0, 2);
    for (const Vertex& vertex : grid.GetMesh().vertices) EXPECT_GT(vertex.normal.y, 0.99f);
    for (const Vertex& vertex : disc.GetMesh().vertices) EXPECT_LT(vertex.normal.z, -0.99f);
}

TEST(Shape, FractureGivesClosedPiecesThatKeepTheVolume) {
    for (const Solid& solid : Solids()) {
        for (int seed = 0; seed < 3; ++seed) {
            SCOPED_TRACE(testing::Message() << solid.name << ", seed " << seed);
            const std::vector<Shape> pieces = solid.shape.Fracture(9, kBlack, seed);
            ASSERT_EQ(pieces.size(), 9u);
            float sum = 0;
            for (const Shape& piece : pieces) {
                ExpectClosed(piece);
                // No piece may be a mere sliver: for the box of volume 6 the least is 0.03.
                EXPECT_GT(piece.Volume(), solid.volume / 200);
                // Black is the colour asked for on cut faces, so a black corner shows that the
                // piece has one.
                EXPECT_TRUE(std::ranges::any_of(piece.GetMesh().vertices, [](const Vertex& vertex) {
                    return Color(vertex.color) == kBlack;
                }));
                sum += piece.Volume();
            }
            EXPECT_NEAR(sum, solid.shape.Volume(), 0.01f);
        }
    }
}

// A cut across a box crosses each side's two triangles, and a second cut crosses the first one's fan: each
// straight stretch of a cut face's outline is still one edge, so the face is as many triangles as it has
// sides.
TEST(Shape, ACutFaceIsOneTriangleForEachSide) {
    const auto facesAlong = [](const Shape& piece, Vec3 normal) {
        int count = 0;
        const Mesh& mesh = piece.GetMesh();
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
            count += glm::dot(mesh.vertices[mesh.indices[i]].normal, normal) > 0.999f;
        return count;
    };
    const Shape box = Shape::Box(Vec3(2));
    // The box reaches from -1 to 1. What stays below y = 0.1 is 1.1 high, and what the next cut
    // leaves below x = 0.2 is 1.2 wide.
    const Shape once = box.KeepBehind({0, 0.1f, 0}, kUp, kBlack);
    EXPECT_EQ(facesAlong(once, kUp), 4);
    const Shape twice = once.KeepBehind({0.2f, 0, 0}, kRight, kBlack);
    EXPECT_EQ(facesAlong(twice, kRight), 4);
    ExpectClosed(twice);
    EXPECT_NEAR(twice.Volume(), 1.2f * 1.1f * 2, 1e-4f);
}

// A rind belongs where a cut meets the skin; along the seam between two cuts, deep in the fruit, it would
// draw a pale stripe through the flesh.
TEST(Shape, ARindBandsOnlyTheEdgesWhereACutMeetsTheSkin) {
    constexpr float kRadius = 5;
    constexpr Color kSkin = Rgb(0x2e8b3d), kFlesh = Rgb(0xf04a5a), kRind = Rgb(0xe9f7c8);
    const Shape melon = Shape::Sphere(kRadius, 12).Paint(kSkin);
    for (int seed = 0; seed < 4; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        float sum = 0;
        int rindCorners = 0;
        for (const Shape& piece : melon.Fracture(7, Shape::CutLook{kFlesh, kRind}, seed)) {
            ExpectClosed(piece);
            sum += piece.Volume();
            for (const Vertex& vertex : piece.GetMesh().vertices) {
                if (Color(vertex.color) != kRind) continue;
                ++rindCorners;
                // The skin lies about 5 from the middle, so a rind corner nearer than 3 would
                // belong to a seam between cuts.
                EXPECT_GT(glm::length(vertex.position), 0.6f * kRadius);
            }
        }
        // Without this the test would also pass if no rind were drawn.
        EXPECT_GT(rindCorners, 0);
        EXPECT_NEAR(sum, melon.Volume(), 0.01f);
    }
}

}  // namespace
}  // namespace engine
