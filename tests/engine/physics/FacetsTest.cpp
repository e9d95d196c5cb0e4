/*
 * Checks that GiveFaces, which takes the faces of a unit shape and stretches them, gives a shape
 * what Bullet would compute for it from scratch. Each case makes a shape twice: one gets its faces
 * from Bullet's initializePolyhedralFeatures, the other from GiveFaces, and ExpectSameFaces
 * compares the two. The unit shape must have its own faces before it is handed over. Factors that
 * mirror or flatten are tried apart, as they cannot simply be stretched.
 */
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/Facets.h"

namespace engine {
namespace {

// The first three numbers of a plane are its normal and the fourth is its offset, so a point p on
// the face has normal · p + offset = 0, and a point inside gives less.
btVector3 NormalOf(const btFace& face) {
    return {face.m_plane[0], face.m_plane[1], face.m_plane[2]};
}

// Stretched faces must be the ones that Bullet finds for the stretched shape: the same planes, each face
// through its own corners, the same edge directions, and an inner box and sphere that truly lie inside.
void ExpectSameFaces(const btConvexPolyhedron& ours, const btConvexPolyhedron& bullets) {
    constexpr btScalar kClose = 1e-4f;
    // The counts end the comparison when they differ, since the loops below match the two sides
    // element by element.
    ASSERT_EQ(ours.m_vertices.size(), bullets.m_vertices.size());
    ASSERT_EQ(ours.m_faces.size(), bullets.m_faces.size());
    for (int i = 0; i < bullets.m_faces.size(); ++i) {
        const btFace& theirs = bullets.m_faces[i];
        bool found = false;
        // The faces may come in another order, so each of Bullet's is looked for among all of
        // ours.
        for (int j = 0; j < ours.m_faces.size() && !found; ++j) {
            const btFace& mine = ours.m_faces[j];
            found = NormalOf(mine).distance(NormalOf(theirs)) < kClose &&
                    std::abs(mine.m_plane[3] - theirs.m_plane[3]) < kClose &&
                    mine.m_indices.size() == theirs.m_indices.size();
        }
        EXPECT_TRUE(found) << "face " << i;
    }
    for (int j = 0; j < ours.m_faces.size(); ++j) {
        const btFace& face = ours.m_faces[j];
        // The planes could match while the indices name the wrong corners, so each corner is put
        // into its own face's plane.
        for (int k = 0; k < face.m_indices.size(); ++k)
            EXPECT_NEAR(NormalOf(face).dot(ours.m_vertices[face.m_indices[k]]) + face.m_plane[3], 0, kClose);
        // The middle lies inside, at least the inner sphere's radius from each face.
        EXPECT_LE(NormalOf(face).dot(ours.m_localCenter) + face.m_plane[3], -ours.m_radius + kClose);
    }
    EXPECT_GT(ours.m_radius, 0);
    EXPECT_TRUE(ours.testContainment());
    ASSERT_EQ(ours.m_uniqueEdges.size(), bullets.m_uniqueEdges.size());
    for (int i = 0; i < ours.m_uniqueEdges.size(); ++i) {
        bool parallel = false;
        // For directions of unit length the cross product is the sine of the angle between them,
        // so an edge that runs the opposite way also counts as the same.
        for (int j = 0; j < bullets.m_uniqueEdges.size(); ++j)
            parallel = parallel || ours.m_uniqueEdges[i].cross(bullets.m_uniqueEdges[j]).length() < kClose;
        EXPECT_TRUE(parallel) << "edge " << i;
    }
}

TEST(FacetsTest, AStretchedBoxHasTheFacesOfABoxOfThatSize) {
    btBoxShape unit(btVector3(1, 1, 1));
    unit.initializePolyhedralFeatures();
    for (const btVector3 half : {btVector3(0.5f, 2, 3), btVector3(0.05f, 1, 4), btVector3(10, 0.2f, 0.2f)}) {
        SCOPED_TRACE(testing::Message() << half.x() << " " << half.y() << " " << half.z());
        btBoxShape bullets(half);
        bullets.initializePolyhedralFeatures();
        btBoxShape ours(half);
        // The factor is the ratio of the full sizes, margin included. Against the unit box, half
        // sizes of 0.5, 2 and 3 are themselves the factors.
        GiveFaces(ours, unit, ours.getHalfExtentsWithMargin() / unit.getHalfExtentsWithMargin());
        ExpectSameFaces(*ours.getConvexPolyhedron(), *bullets.getConvexPolyhedron());
        EXPECT_NEAR(ours.getConvexPolyhedron()->m_radius, bullets.getConvexPolyhedron()->m_radius, 1e-4f);
    }
}

TEST(FacetsTest, AStretchedHullHasTheFacesOfTheHullOfItsStretchedCorners) {
    // A wedge with a sloping roof and a cut corner: faces at many slopes, which stretching turns.
    const std::vector<btVector3> corners{{-1, 0, -1},   {1, 0, -1},   {1, 0, 1},
                                         {-1, 0, 1},    {-1, 2, -1},  {0.5f, 2, -1},
                                         {1, 1, -0.5f}, {1, 0.5f, 1}, {-1, 1.5f, 1}};
    const auto hullAt = [&](const btVector3& scale) {
        auto hull = std::make_unique<btConvexHullShape>();
        // The flag puts off the bounds, which are then worked out once after the last corner.
        for (const btVector3& corner : corners) hull->addPoint(corner * scale, false);
        hull->recalcLocalAabb();
        return hull;
    };
    const auto unit = hullAt(btVector3(1, 1, 1));
    unit->initializePolyhedralFeatures();
    // Unequal factors turn a sloping face: corners are multiplied by the scale, but normals are
    // divided by it and made unit length again. Under (2, 0.5, 1) a normal along (1, 2, 0) turns
    // to (0.5, 4, 0).
    for (const btVector3 scale : {btVector3(2, 0.5f, 1), btVector3(0.3f, 3, 1.5f)}) {
        SCOPED_TRACE(testing::Message() << scale.x() << " " << scale.y() << " " << scale.z());
        const auto bullets = hullAt(scale);
        bullets->initializePolyhedralFeatures();
        const auto ours = hullAt(scale);
        GiveFaces(*ours, *unit, scale);
        ExpectSameFaces(*ours->getConvexPolyhedron(), *bullets->getConvexPolyhedron());
    }
}

TEST(FacetsTest, AFlatOrMirroredShapeFindsItsOwnFaces) {
    btBoxShape unit(btVector3(1, 1, 1));
    unit.initializePolyhedralFeatures();
    // A factor of -1 would reverse the order of each face's corners, and a factor of 0 leaves
    // nothing to divide a normal by. The box must come out with usable faces all the same.
    for (const btVector3 factor : {btVector3(-1, 1, 1), btVector3(1, 0, 1)}) {
        btBoxShape box(btVector3(1, 1, 1));
        GiveFaces(box, unit, factor);
        ASSERT_NE(box.getConvexPolyhedron(), nullptr);
        EXPECT_TRUE(box.getConvexPolyhedron()->testContainment());
    }
}

}  // namespace
}  // namespace engine
