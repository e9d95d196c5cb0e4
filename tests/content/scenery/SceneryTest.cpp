/*
 * Builds the scenery of each entry in kLevelScenes and checks it from the archer's place: what is
 * drawn, what stops a ray and what a picture costs. The fixture's constructor registers and loads
 * the scene, so a test body starts with the scenery in place and finds it through Scenes::FindAll
 * and Physics::Raycast. The thinning test needs no scene and compares two Strewn shapes directly.
 */
#include <set>

#include "content/scenery/Locations.h"
#include "content/scenery/Nature.h"
#include "content/scenery/Scenery.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "support/RuntimeTest.h"

namespace content::scenery {
namespace {

const Vec3 kEye{0, 16, 0};

class SceneryTest : public RuntimeTest, public testing::WithParamInterface<int> {
protected:
    SceneryTest() {
        Scenes::Register("Level", [](SceneObject& scene) { BuildScenery(scene, kLevelScenes[GetParam()]); });
        Scenes::Load("Level");
        RunFrames(2);
    }
};

// Grass, pebbles and paint may lie in the lane.
bool StandsInLane(Vec3 p) {
    // The bounds are strict: a vertex at height 2 passes, one at 2.5 inside the lane fails.
    return p.z > kLaneStart && p.z < kLaneEnd && std::abs(p.x) < LaneHalfWidth(p.z) && p.y > 2 &&
           p.y < LaneHeight(p.z);
}

TEST_P(SceneryTest, NothingIsSeenInTheLane) {
    for (const Ref<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>()) {
        if (renderer->material->isTransparent) continue;
        for (const Vertex& vertex : renderer->GetMesh().vertices) {
            // Positions are compared with the lane untransformed, so scenery meshes must hold
            // scene coordinates.
            const Vec3 p = vertex.position;
            ASSERT_FALSE(StandsInLane(p)) << renderer->Path() << " at " << p.x << ", " << p.y << ", " << p.z;
        }
    }
}

TEST_P(SceneryTest, ThePlayerAndTheOpponentCanShootToTheEndOfTheLane) {
    for (const Vec3 archer : {kEye, Vec3(-14, 16, 0)}) {
        for (float x = -LaneHalfWidth(kLaneEnd); x <= LaneHalfWidth(kLaneEnd); x += 4) {
            for (float y = 1; y <= LaneHeight(kLaneEnd); y += 4) {
                const auto hit = Physics::Raycast({archer, Vec3(x, y, kLaneEnd) - archer});
                // A ray that hits nothing fails as well, and testing hit first keeps the point
                // from being read then.
                ASSERT_TRUE(hit && hit->point.z >= kLaneEnd) << "towards " << x << ", " << y;
            }
        }
    }
}

TEST_P(SceneryTest, EveryMissEndsOnATaggedSolid) {
    // 37 pitches by 72 yaws make 2664 rays; yaw stops short of 360 because that repeats 0.
    for (float pitch = -90; pitch <= 90; pitch += 5) {
        for (float yaw = 0; yaw < 360; yaw += 5) {
            const auto hit = Physics::Raycast({kEye, FromEuler({pitch, yaw, 0}) * kForward});
            ASSERT_TRUE(hit) << pitch << ", " << yaw;
            ASSERT_FALSE(hit->collider->isTrigger);
            ASSERT_THAT(hit->collider->Object().Tag(), testing::AnyOf("Tu", "Tie", "Far"));
        }
    }
    const auto ground = Physics::Raycast({{0, 16, 100}, -kUp});
    EXPECT_NEAR(ground->point.y, 0, 0.01f);
    EXPECT_EQ(ground->collider->Object().Tag(), "Tu");
}

// Matt shading reads a face's texture coordinate as the kind of its surface; anything else written there
// would draw some other pattern, or none.
TEST_P(SceneryTest, EveryFaceCarriesADetailThatMattShadingKnows) {
    std::set<int> kinds;
    for (const Ref<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>()) {
        if (renderer->material != Material::Matt()) continue;
        for (const Vertex& vertex : renderer->GetMesh().vertices) {
            // Concrete must stay the last kind in Detail, or a kind added after it fails here.
            ASSERT_THAT(vertex.uv.x,
                        testing::AllOf(testing::Ge(0), testing::Le(static_cast<int>(Detail::Concrete))));
            // A value such as 2.5 is within the range but names no kind.
            ASSERT_EQ(vertex.uv.x, std::round(vertex.uv.x));
            ASSERT_THAT(vertex.uv.y, testing::AnyOf(0, 1));
            kinds.insert(static_cast<int>(vertex.uv.x));
        }
    }
    // Also fails when no matt mesh was found, which the loops above would let pass.
    EXPECT_GE(kinds.size(), 4u);
}

TEST_P(SceneryTest, DrawsWithinItsBudget) {
    Window window({.size = Size(135, 240), .isOffscreen = true, .multisample = false});
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetPosition(kEye);
    eye.Add<Camera>(0, 70.f);
    window.Draw();
    // Only this second draw is measured, so work done once in the first does not count.
    const Window::Cost cost = window.Draw();
    // The lower bound catches a picture that is cheap because the scenery is not in it.
    EXPECT_THAT(cost.triangles, testing::AllOf(testing::Gt(3'000), testing::Lt(20'000)));
    EXPECT_LE(cost.drawCalls, 12);
}

// Thinning the far litter must leave the near litter where it was, blade for blade, and keep some of the far.
TEST(StrewnTest, ThinsOnlyBeyondWhereItStarts) {
    constexpr float kFrom = 90;
    const Shape blade = Shape::Polygon({{-0.1f, 0, 0}, {0, 1, 0}, {0.1f, 0, 0}});
    // Sorts triangles by their first corner and skips those within 1 of kFrom: 88.5 is near, 89.5
    // neither, 91.5 far.
    const auto split = [&](const Shape& strewn) {
        std::vector<Vec3> near;
        int far = 0;
        const Mesh& mesh = strewn.GetMesh();
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vec3 corner = mesh.vertices[mesh.indices[i]].position;
            if (corner.z < kFrom - 1) {
                near.push_back(corner);
            } else if (corner.z > kFrom + 1) {
                ++far;
            }
        }
        return std::pair{near, far};
    };
    const auto [near, far] = split(Strewn({blade}, 600, 30, 260, 6));
    const auto [thinnedNear, thinnedFar] = split(Strewn({blade}, 600, 30, 260, 6, kFrom));
    // Exact equality, order included, so thinning must not disturb how the near blades are placed.
    EXPECT_EQ(thinnedNear, near);
    // With 400 far blades, 81 to 265 may remain.
    EXPECT_GT(thinnedFar, far / 5);
    EXPECT_LT(thinnedFar, far * 2 / 3);
}

INSTANTIATE_TEST_SUITE_P(LevelScenes, SceneryTest, testing::Range<int>(0, kLevelScenes.size()));

}  // namespace
}  // namespace content::scenery
