#include "engine/scene/TweenComponent.h"
#include "support/RuntimeTest.h"
#include "support/Script.h"

namespace engine {
namespace {

class TweenTest : public RuntimeTest {
protected:
    SceneObject& object = SceneObject::Create("object");
    Script& owner = SceneObject::Create("owner").Add<Script>();
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndLandsExactly) {
    const Tween tween = owner.Animate(object).LocalX(10.1f, 1).SetDelay(0.5f).OnComplete(count);
    RunFrames(10);
    object.SetLocalX(2.1f);
    RunFrames(50);
    EXPECT_NEAR(object.LocalPosition().x, 8.1f, 1e-3);
    RunFrames(29);
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_EQ(object.LocalPosition().x, 10.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, NoDurationCompletesAtTheNextUpdateAndEqualEndsTakeTheFullTime) {
    owner.TweenValue(owner.whole, 2'000'000'001, -1).OnComplete(count);
    owner.TweenValue(owner.number, 0, 0.5f).OnComplete(count);
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_EQ(owner.whole, 2'000'000'001);
    RunFrames(28);
    EXPECT_EQ(completions, 1);
    RunFrames(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, LoopsRestartSwingBackOrAddUp) {
    const std::tuple<Loop, float, float> cases[] = {
        {Loop::Restart, 1, 4}, {Loop::Yoyo, 3, 0}, {Loop::Incremental, 5, 8}};
    for (const auto& [loop, inSecondLoop, atEnd] : cases) {
        owner.number = 0;
        owner.TweenValue(owner.number, 4, 1).SetEase(Ease::Linear).SetLoops(2, loop);
        RunSeconds(1.25f);
        EXPECT_NEAR(owner.number, inSecondLoop, 1e-3);
        RunSeconds(1);
        EXPECT_EQ(owner.number, atEnd);
    }
}

TEST_F(TweenTest, RotationTakesTheShortestWayOrThePlainVector) {
    object.SetLocalAngles({0, 10, 0});
    owner.Animate(object).LocalRotation({0, 330, 0}, 1).SetEase(Ease::Linear);
    owner.Animate().LocalAngles({0, 1080, 0}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(object.LocalAngles().y, 350, 1e-2);
    EXPECT_NEAR(owner.Object().LocalAngles().y, 180, 1e-2);
}

TEST_F(TweenTest, PausesWithItsHandleOrTheTimeScaleUnlessUnscaled) {
    const Tween tween = owner.TweenValue(owner.number, 60, 1).SetEase(Ease::Linear);
    RunFrames(10);
    tween.Pause();
    RunFrames(10);
    tween.Play();
    Time::SetScale(0);
    owner.Timer(0.1f).SetUnscaled().OnComplete(count);
    RunFrames(10);
    Time::SetScale(1);
    RunFrames(5);
    EXPECT_NEAR(owner.number, 15, 1e-3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SurvivesDeactivationButDiesWithItsOwnerOrTarget) {
    Script& doomed = SceneObject::Create("doomed").Add<Script>();
    owner.Timer(1).OnComplete(count);
    owner.Animate(doomed.Object()).Scale(2, 1).OnComplete(count);
    doomed.Animate(object).Scale(2, 1).OnComplete(count);
    owner.Animate(object).LocalY(2, 1).OnComplete(count);
    Tween::KillAllOf(object);
    doomed.Animate(object).LocalZ(2, 1).OnComplete(count);
    owner.Object().SetActive(false);
    doomed.Object().Destroy();
    RunSeconds(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CallbacksMayKillAndStartAnyTweenAndOldHandlesStayHarmless) {
    Tween later;
    Tween first = owner.Timer(0);
    first.OnComplete(count).OnUpdate([&] {
        first.Kill();
        later.Kill();
        for (int i = 0; i < 100; ++i) owner.Timer(0.5f).OnComplete(count);
    });
    later = owner.Timer(0).OnComplete(count);
    RunFrames(1);
    owner.Timer(0.5f).OnComplete(count);
    for (const Tween& stale : {first, later, Tween()}) stale.Kill();
    RunSeconds(1);
    EXPECT_EQ(completions, 101);
}

TEST_F(TweenTest, AJumpArcsAndAContentTweenWaitsWhilePaused) {
    owner.Animate().LocalJump({8, 0, 0}, 3, 2, 1).SetEase(Ease::Linear);
    auto& slide = object.Add<TweenComponent>();
    slide.end = {0, 0, 5};
    slide.Pause();
    RunSeconds(0.25f);
    EXPECT_LT(glm::distance(owner.Object().LocalPosition(), Vec3(2, 3, 0)), 1e-3);
    EXPECT_EQ(object.LocalPosition().z, 0);
    slide.Play();
    RunSeconds(1);
    EXPECT_EQ(owner.Object().LocalPosition(), Vec3(8, 0, 0));
    EXPECT_EQ(object.LocalPosition().z, 5);
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (int number = 0; number <= static_cast<int>(Ease::OutBounce); ++number) {
        const auto ease = static_cast<Ease>(number);
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-5) << number;
        EXPECT_NEAR(Eased(ease, 1), 1, 1e-5) << number;
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.01) << number;
    }
}

}  // namespace
}  // namespace engine
