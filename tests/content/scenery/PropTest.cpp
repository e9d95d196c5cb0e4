/*
 * Checks which detail code each vertex of a prop carries in its uv: x is the number of the detail
 * and y tells whether the grain runs upright. The codes are read back from the finished mesh,
 * after `Solid`, `Add` and `Put` have done their work.
 */
#include "content/scenery/Forms.h"
#include "support/RuntimeTest.h"

namespace content::scenery {
namespace {

std::vector<Vec2> CodesOf(const Prop& prop, Coat coat = Coat::Body) {
    std::vector<Vec2> codes;
    for (const Vertex& vertex : prop.ShapeOf(coat).GetMesh().vertices) codes.push_back(vertex.uv);
    return codes;
}

Vec2 Code(Detail detail, bool isUpright = false) {
    return {static_cast<float>(detail), isUpright ? 1 : 0};
}

TEST(PropTest, WhatIsSolidShowsItsSurfaceUnlessItWasGivenADetail) {
    const Shape plank = Slab({-10, 0, 0}, {10, 2, 4}, kTimber);
    const struct {
        Surface surface;
        std::optional<Detail> given;
        Detail shown;
    } kCases[] = {
        {Surface::Soft, std::nullopt, Detail::Grain},      {Surface::Metal, std::nullopt, Detail::Metal},
        {Surface::Masonry, std::nullopt, Detail::Plaster}, {Surface::Soft, Detail::Leaves, Detail::Leaves},
        {Surface::Masonry, Detail::Brick, Detail::Brick},
    };
    for (const auto& [surface, given, shown] : kCases) {
        Shape shape = plank;
        // The detail has to be set before `Solid`, which fills in the surface's own only where
        // none was given: masonry shows plaster, but stays brick if it was marked so.
        if (given) WithDetail(shape, *given);
        const std::vector<Vec2> codes = CodesOf(Prop().Solid(shape, surface));
        ASSERT_FALSE(codes.empty());
        for (const Vec2 code : codes)
            EXPECT_EQ(code.x, static_cast<float>(shown)) << static_cast<int>(surface);
    }
}

TEST(PropTest, GrainRunsAlongTheLongerSideOfEachFace) {
    const Prop post = Prop().Solid(Pillar({}, {2, 30, 2}, kTimber), Surface::Soft);
    const Mesh& mesh = post.ShapeOf(Coat::Body).GetMesh();
    for (const Vertex& vertex : mesh.vertices) {
        // The sides are taller than wide, so their grain stands upright; top and bottom, whose
        // normals point along y, are square and keep 0.
        const bool isSide = std::abs(vertex.normal.y) < 0.5f;
        EXPECT_EQ(vertex.uv, Code(Detail::Grain, isSide))
            << vertex.normal.x << vertex.normal.y << vertex.normal.z;
    }
}

TEST(PropTest, ADetailSurvivesBeingPutInAnotherAndMadeSolidThere) {
    Prop sign;
    sign.Add(WithDetail(Panel({0, 0}, {4, 2}, 0, kChalk), Detail::Cloth));
    Prop stand;
    stand.Put(sign, {5, 0, 9}, 90).Solid(Panel({0, 3}, {4, 5}, 0, kChalk), Surface::Metal);
    const std::vector<Vec2> codes = CodesOf(stand);
    // A panel has four corners, so four of each code show that neither panel took over the other's
    // detail.
    EXPECT_EQ(std::ranges::count(codes, Code(Detail::Cloth)), 4);
    EXPECT_EQ(std::ranges::count(codes, Code(Detail::Metal)), 4);
}

}  // namespace
}  // namespace content::scenery
