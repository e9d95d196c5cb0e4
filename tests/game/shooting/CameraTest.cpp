/*
 * Checks when each camera takes over the screen, where it looks and when the aim camera gets the
 * screen back. CameraTest loads a level with one ring face and waits for the aim camera, so its
 * tests begin with IsAiming true. Shots go through the archer, whose afterRelease callback runs
 * while the shot is under way, and that is where a test can look at a camera before the next draw.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/screens/level/UIStatusView.h"
#include "game/shooting/Arrow.h"
#include "game/shooting/ArrowController.h"
#include "game/shooting/CamearMananger.h"
#include "game/shooting/RedDotMananger.h"
#include "support/PlayTest.h"

namespace playtest {
namespace {

// Has to match the position of the piece in the layout that CameraTest loads.
const Vec3 kFace{0, 20, 150};

// A level with one ring face, its intro over.
class CameraTest : public PlayTest {
protected:
    CameraTest() {
        EnterLevel(1, R"({"pieces": [{"piece": "ring_face", "at": [0, 20, 150]}]})");
        driver->WaitUntil("the aim camera", IsAiming);
    }

    static ArrowController& Bow() { return *ArrowController::Instance(); }
    static bool IsAiming() { return Camera::Main() == Bow().CharactorCamera.Get(); }
    // A dot product above 0.999 means within about 2.6 degrees of the line to the point.
    static bool LooksAt(const SceneObject& camera, Vec3 point) {
        return glm::dot(camera.Forward(), Normalized(point - camera.Position())) > 0.999f;
    }
};

TEST_F(CameraTest, EveryAnimatedMoveKeepsTheLaneInViewAndGivesScreenAndTimeBack) {
    const auto& director =
        Scenes::Find("ShowCameras")->Child("AnimatedCamera").Require<CamAnimaionMananger>();
    float slowest = 1;
    for (int type = 1; type <= static_cast<int>(CamAniType::RearRotate); ++type) {
        const Animation& animation = director.SetVidiconStateO(true, static_cast<CamAniType>(type));
        int frames = 0;
        // At most 600 frames, so that a move that never ends fails the checks below instead of
        // hanging the test.
        for (driver->Step(); animation.IsPlaying() && frames < 600; driver->Step(), ++frames) {
            ASSERT_EQ(&Camera::Main()->Object(), director.camear.Get()) << type;
            ASSERT_TRUE(LooksAt(*director.camear, kFace)) << type;
            slowest = std::min(slowest, Time::Scale());
        }
        EXPECT_GT(frames, 100) << type;
        EXPECT_TRUE(IsAiming()) << type;
        EXPECT_EQ(Time::Scale(), 1) << type;
    }
    EXPECT_LT(slowest, 1);
}

TEST_F(CameraTest, TheFlankCameraOpensFollowsItsTargetAndClosesByACountOfFrames) {
    SceneObject& camera = *Bow().GetCamear();
    SceneObject& target = SceneObject::Create("Target");
    auto& manager = CamearMananger::GetCamearMananger();
    int told = 0;
    const auto open = [&](CamearOpneType type) {
        manager.CamearDataSet(camera, target, {20, 30, 60}, [&](float) { ++told; })
            .SetOpenTime(0.3f, 1, type);
    };

    // The camera opens after 0.3 seconds, so at 0.25 the aim camera still has the screen. The
    // target moves only after that, so LooksAt also shows that the camera follows it.
    open(CamearOpneType::DirectlyOpen);
    driver->Wait(0.25f);
    EXPECT_TRUE(IsAiming());
    target.SetLocalPosition(kFace);
    // 48 frames in all, of the 50 that make one second of physics steps.
    driver->Wait(0.55f);
    EXPECT_EQ(&Camera::Main()->Object(), &camera);
    EXPECT_TRUE(LooksAt(camera, kFace));
    // Another 0.1 second makes 54 frames, past the 50, and the screen is given back.
    driver->Wait(0.1f);
    EXPECT_TRUE(IsAiming());
    EXPECT_EQ(told, 2);

    // Closed before its 0.3 seconds are up, the camera must not open later.
    open(CamearOpneType::DirectlyOpen);
    manager.CloseCamear();
    driver->Wait(0.5f);
    EXPECT_TRUE(IsAiming());

    Hud()->FlankCamear();
    EXPECT_EQ(&Camera::Main()->Object(), &camera);
    // The manager outlives the level.
    Game().LoadScene("Select");
    // Leaves time for a flank view still counting down to run on without the level's objects.
    driver->Wait(3);
}

TEST_F(CameraTest, TheShowCameraParksBesideAnObjectAndLooksDown) {
    SceneObject& stand = SceneObject::Create("Stand");
    stand.SetLocalPosition({0, 30, 60});
    CamearShow::instance->SetStart(stand);
    const SceneObject& camera = Camera::Main()->Object();
    EXPECT_LT(glm::distance(camera.Position(), Vec3(-6.65f, 47.64f, 109.8f)), 1e-3);
    EXPECT_TRUE(LooksAt(camera, camera.Position() - kUp));
}

TEST_F(CameraTest, TheCloseCameraSwaysUntilAShotAtSceneryLands) {
    archer->afterRelease = [&] {
        SceneObject& camera = Bow().NewArrow->Child("Camera1");
        const auto swayIn = [&](float seconds) {
            const float before = camera.LocalPosition().y;
            driver->Wait(seconds);
            return std::abs(camera.LocalPosition().y - before);
        };
        camera.SetActive(true);
        driver->Wait(0.1f);
        // Ten physics steps in 0.2 seconds, 0.0016 each; the margin is a little over one step.
        EXPECT_NEAR(swayIn(0.2f), 10 * 0.0016f, 0.002f);
        driver->Wait(1);
        EXPECT_EQ(swayIn(0.2f), 0);
    };
    archer->ShootToward({10, -10});
}

TEST_F(CameraTest, TheReticleClosesWithTheDrawAndOpensAgainHoweverShortTheTouch) {
    const RedDotMananger& reticle = *RedDotMananger::_instance;
    const auto gap = [&] { return reticle.Targte2->Object().LocalPosition().x; };
    const float atRest = gap();
    // The touches go from too short to long enough: at 0.9 seconds the reticle is closed but shows
    // no red dot, and just 1.1 seconds lets an arrow go. That one comes last, so the count is 5
    // until then and 4 after it.
    for (const float held : {0.f, 0.05f, 0.9f, 1.1f}) {
        driver->Press({270, 600});
        driver->Wait(held);
        EXPECT_EQ(gap() == 0.15f, held > 0.75f) << held;
        EXPECT_EQ(reticle.redDot->Object().IsActive(), held > 1) << held;
        driver->Release();
        driver->WaitUntil("the next draw", Archer::CanDraw);
        driver->Wait(1);
        EXPECT_EQ(gap(), atRest) << held;
        EXPECT_FALSE(reticle.redDot->Object().IsActive()) << held;
        EXPECT_EQ(Hud()->ArrowCount(), held > 1 ? 4 : 5) << held;
    }
}

// A shot that goes in under a table, or into its lower rail, leaves the chase camera among the legs unless
// it rises to where the arrow shows.
class ChaseCameraTest : public PlayTest {};

TEST_F(ChaseCameraTest, AnArrowUnderATableIsWatchedFromWhereItShows) {
    Archer& archer = EnterLevel(1, R"({"pieces": [{"piece": "bottle", "at": [-17, 12, 125], "size": 0.8,
                                            "points": 5, "support": "table"}]})");
    const auto isSolid = [](const std::optional<RayHit>& hit, float within) {
        return hit && !hit->collider->isTrigger && hit->distance < within;
    };
    Vec3 tip{}, eye{};
    archer.afterRelease = [&] {
        driver->Wait(1.2f);
        const SceneObject& pool = *ArrowController::Instance()->ArrowPool;
        for (const SceneObject* child : pool.Children())
            if (child->Get<Arrow>()) tip = child->Position();
        eye = Camera::Main()->Object().Position();
    };
    // Into the ground just beyond the table, into its front rail, and into the ground beneath it.
    for (const float pitch : {-5.6f, -6.2f, -6.8f}) {
        archer.ShootToward({-8, pitch});
        const Vec3 line = tip - eye;
        // The ray stops 0.5 short of the arrow, so the surface it is stuck in does not count as
        // something in the way.
        EXPECT_FALSE(isSolid(Physics::Raycast({eye, line}), glm::length(line) - 0.5f)) << pitch;
        // Nothing solid within 15 above the camera means that it is not under the table top.
        EXPECT_FALSE(isSolid(Physics::Raycast({eye, kUp}), 15)) << pitch;
    }
    EXPECT_EQ(archer.Shots(), 3);
    EXPECT_EQ(TakeFaults(), "");
}

}  // namespace
}  // namespace playtest
