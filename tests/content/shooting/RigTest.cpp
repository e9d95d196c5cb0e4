#include <set>

#include "content/shooting/Equipment.h"
#include "content/shooting/Rig.h"
#include "engine/core/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "game/shooting/ArrowController.h"
#include "support/PlayTest.h"

namespace playtest {
namespace {

using Corners = std::array<float, 9>;

// The aim camera on a level with one ring face, its intro over.
class RigTest : public PlayTest {
protected:
    RigTest() {
        EnterLevel(1, R"({"pieces": [{"piece": "ring_face", "at": [0, 20, 150]}]})");
        driver->WaitUntil("the aim camera", [] { return Camera::Main() == Bow().CharactorCamera.Get(); });
    }

    static ArrowController& Bow() { return *ArrowController::Instance(); }

    // What the part was cut from; null for the string, which is drawn whole.
    static MeshPtr WholeModelOf(const SceneObject& part) {
        const std::string& name = part.Name();
        if (name == "Hand") return content::BowHandMesh();
        if (name == "Nock") return content::DrawHandMesh();
        if (std::ranges::count(content::BowNames(), name) > 0) return content::BowMesh(name);
        if (std::ranges::count(content::ArrowNames(), name) > 0) return content::ArrowMesh(name);
        return nullptr;
    }

    static Corners CornersOf(const Mesh& mesh, std::size_t first) {
        Corners corners;
        for (std::size_t k = 0; k < 9; ++k)
            corners[k] = mesh.vertices[mesh.indices[first + k / 3]].position[k % 3];
        return corners;
    }

    // While the aim camera shows the figure: of the figure's faces that it sees now, how many the figure
    // leaves out; and the triangles that it draws and that its whole models have.
    void Look() {
        if (Camera::Main() != Bow().CharactorCamera.Get()) return;
        const View view = Camera::Main()->GetView();
        for (const SceneObject* part : Bow().CharactorCamera->Object().Child("Figure").Subtree()) {
            const Ref<MeshRenderer> renderer = part->Get<MeshRenderer>();
            const MeshPtr whole = renderer && renderer->IsRunning() ? WholeModelOf(*part) : nullptr;
            if (!whole) continue;
            const Mesh& drawn = renderer->GetMesh();
            std::set<Corners> kept;
            for (std::size_t i = 0; i < drawn.indices.size(); i += 3) kept.insert(CornersOf(drawn, i));
            for (std::size_t i = 0; i < whole->indices.size(); i += 3) {
                if (IsSeen(*whole, i, part->WorldMatrix(), view) && !kept.contains(CornersOf(*whole, i)))
                    ++missing;
            }
            drawnTriangles += drawn.indices.size() / 3;
            wholeTriangles += whole->indices.size() / 3;
        }
    }

    // Facing the eye, and not wholly beyond one edge of the view.
    static bool IsSeen(const Mesh& mesh, std::size_t first, const Mat4& placement, const View& view) {
        std::array<Vec3, 3> world;
        std::array<Vec4, 3> clip;
        for (std::size_t k = 0; k < 3; ++k) {
            world[k] = Vec3(placement * Vec4(mesh.vertices[mesh.indices[first + k]].position, 1));
            clip[k] = view.WorldToClip() * Vec4(world[k], 1);
        }
        if (glm::dot(glm::cross(world[1] - world[0], world[2] - world[0]), view.position - world[0]) <= 0)
            return false;
        for (int axis = 0; axis < 2; ++axis) {
            for (const float side : {-1.f, 1.f}) {
                if (std::ranges::all_of(clip, [&](Vec4 p) { return side * p[axis] > p.w; })) return false;
            }
        }
        return true;
    }

    void LookThroughADrawAndItsRelease() {
        for (int frame = 0; frame < 10; ++frame, driver->Step()) Look();
        driver->Press(Vec2(Screen::WindowSize()) / 2.f);
        for (int frame = 0; frame < 100; ++frame, driver->Step()) Look();
        driver->Release();
        for (int frame = 0; frame < 60; ++frame, driver->Step()) Look();
    }

    std::size_t missing = 0;
    std::size_t drawnTriangles = 0;
    std::size_t wholeTriangles = 0;
};

TEST_F(RigTest, TheFigureDrawsEveryFaceThatTheEyeSeesAndFewOthers) {
    LookThroughADrawAndItsRelease();
    driver->WaitUntil("the aim camera again", [] { return Camera::Main() == Bow().CharactorCamera.Get(); });
    // Narrower than 9:21, the figure steps aside.
    Screen::SetWindowSize({360, 960});
    driver->Wait(0.5f);
    LookThroughADrawAndItsRelease();

    EXPECT_EQ(missing, 0u);
    EXPECT_GT(wholeTriangles, 0u);
    EXPECT_LT(drawnTriangles, wholeTriangles * 3 / 4);
}

}  // namespace
}  // namespace playtest
