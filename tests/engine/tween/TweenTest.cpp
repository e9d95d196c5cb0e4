/*
 * Checks tweens by running an exact number of frames, at 60 to the second, and comparing the
 * tweened value or the number of completions. An owner script starts the tweens and a separate
 * object is often the target, so that the lifetimes of the two can be told apart. The last two
 * tests need no runtime: they call the easing function directly and compare it with its end points
 * and a table.
 */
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
    // Shared by the tests as the completion callback; a tween that is killed must not reach it.
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndLandsExactly) {
    // The delay takes 30 frames and the tween 60, so it completes at frame 90 and not at 89. The
    // start is read after the delay, as 2.1. At frame 60 half the time has passed and the default
    // curve is at 0.75: 2.1 + 8 * 0.75 = 8.1.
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
    // A float cannot hold 2'000'000'001, so the exact landing fails if a whole number is passed
    // through one. The negative duration counts as none.
    owner.TweenValue(owner.whole, 2'000'000'001, -1).OnComplete(count);
    owner.TweenValue(owner.number, 0, 0.5f).OnComplete(count);
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_EQ(owner.whole, 2'000'000'001);
    // One frame has run already, so this makes 29 of the 30 frames in half a second, and the tween
    // with equal ends must still be waiting.
    RunFrames(28);
    EXPECT_EQ(completions, 1);
    RunFrames(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, LoopsRestartSwingBackOrAddUp) {
    // The middle number is the value a quarter into the second loop of 0 to 4: 1 when restarted, 4
    // - 1 = 3 on the way back, 4 + 1 = 5 when adding up.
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
    // From 10 to 330 the short way is 40 degrees back, so halfway is -10, read as 350. The plain
    // vector goes the whole 1080, and its half, 540, reads as 180.
    owner.Animate(object).LocalRotation({0, 330, 0}, 1).SetEase(Ease::Linear);
    owner.Animate().LocalAngles({0, 1080, 0}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(object.LocalAngles().y, 350, 1e-2);
    EXPECT_NEAR(owner.Object().LocalAngles().y, 180, 1e-2);
}

TEST_F(TweenTest, PausesWithItsHandleOrTheTimeScaleUnlessUnscaled) {
    // The value grows by 1 a frame. Only the first 10 frames and the last 5 count, as the handle
    // stops it for 10 and the time scale for another 10.
    const Tween tween = owner.TweenValue(owner.number, 60, 1).SetEase(Ease::Linear);
    RunFrames(10);
    tween.Pause();
    RunFrames(10);
    tween.Play();
    Time::SetScale(0);
    // Lasts 6 frames of real time and so completes while the scale is 0.
    owner.Timer(0.1f).SetUnscaled().OnComplete(count);
    RunFrames(10);
    Time::SetScale(1);
    RunFrames(5);
    EXPECT_NEAR(owner.number, 15, 1e-3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SurvivesDeactivationButDiesWithItsOwnerOrTarget) {
    Script& doomed = SceneObject::Create("doomed").Add<Script>();
    // The one tween that completes: it has no target to lose, and its owner is only switched off.
    owner.Timer(1).OnComplete(count);
    owner.Animate(doomed.Object()).Scale(2, 1).OnComplete(count);
    doomed.Animate(object).Scale(2, 1).OnComplete(count);
    owner.Animate(object).LocalY(2, 1).OnComplete(count);
    // Ends the two tweens started on this object so far, whoever owns them. The one started next
    // is left to die with its owner.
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
    // The callback kills its own tween and the next one in the middle of an update, then starts a
    // hundred more, so the update must cope with its list changing under it. Neither killed tween
    // counts, which leaves 100 plus the one started afterwards.
    first.OnComplete(count).OnUpdate([&] {
        first.Kill();
        later.Kill();
        for (int i = 0; i < 100; ++i) owner.Timer(0.5f).OnComplete(count);
    });
    later = owner.Timer(0).OnComplete(count);
    RunFrames(1);
    owner.Timer(0.5f).OnComplete(count);
    // The places of the ended tweens may belong to new timers by now. Old handles and an empty one
    // must leave those running.
    for (const Tween& stale : {first, later, Tween()}) stale.Kill();
    RunSeconds(1);
    EXPECT_EQ(completions, 101);
}

TEST_F(TweenTest, AJumpArcsAndAContentTweenWaitsWhilePaused) {
    owner.Animate().LocalJump({8, 0, 0}, 3, 2, 1).SetEase(Ease::Linear);
    auto& slide = object.Add<TweenComponent>();
    slide.end = {0, 0, 5};
    slide.Pause();
    // Two hops in one second put the top of the first at a quarter second: x is 8 / 4 = 2 and y
    // the full height of 3.
    RunSeconds(0.25f);
    EXPECT_LT(glm::distance(owner.Object().LocalPosition(), Vec3(2, 3, 0)), 1e-3);
    EXPECT_EQ(object.LocalPosition().z, 0);
    slide.Play();
    RunSeconds(1);
    EXPECT_EQ(owner.Object().LocalPosition(), Vec3(8, 0, 0));
    EXPECT_EQ(object.LocalPosition().z, 5);
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Relies on the curves being numbered from 0 without a gap and on OutBounce being the last.
    for (int number = 0; number <= static_cast<int>(Ease::OutBounce); ++number) {
        const auto ease = static_cast<Ease>(number);
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-5) << number;
        EXPECT_NEAR(Eased(ease, 1), 1, 1e-5) << number;
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.01) << number;
    }
}

// The values of the standard easing equations, worked out apart from this code, at points that fall in
// both halves of each in-out curve and in each hop of the bounce.
TEST(Ease, EveryCurveFollowsTheStandardEquations) {
    constexpr std::array kAt{0.2f, 0.45f, 0.6f, 0.8f, 0.95f};
    // The back curves overshoot, so values below 0 and above 1 belong here. As a sample, InOutQuad
    // at 0.6 is 1 - 2 * 0.4 * 0.4 = 0.68.
    const std::vector<std::pair<Ease, std::array<float, kAt.size()>>> expected{
        {Ease::Linear, {0.200000f, 0.450000f, 0.600000f, 0.800000f, 0.950000f}},
        {Ease::InSine, {0.048943f, 0.239594f, 0.412215f, 0.690983f, 0.921541f}},
        {Ease::OutSine, {0.309017f, 0.649448f, 0.809017f, 0.951057f, 0.996917f}},
        {Ease::InOutSine, {0.095492f, 0.421783f, 0.654508f, 0.904508f, 0.993844f}},
        {Ease::InQuad, {0.040000f, 0.202500f, 0.360000f, 0.640000f, 0.902500f}},
        {Ease::OutQuad, {0.360000f, 0.697500f, 0.840000f, 0.960000f, 0.997500f}},
        {Ease::InOutQuad, {0.080000f, 0.405000f, 0.680000f, 0.920000f, 0.995000f}},
        {Ease::InCubic, {0.008000f, 0.091125f, 0.216000f, 0.512000f, 0.857375f}},
        {Ease::OutCubic, {0.488000f, 0.833625f, 0.936000f, 0.992000f, 0.999875f}},
        {Ease::InOutCubic, {0.032000f, 0.364500f, 0.744000f, 0.968000f, 0.999500f}},
        {Ease::InQuart, {0.001600f, 0.041006f, 0.129600f, 0.409600f, 0.814506f}},
        {Ease::OutQuart, {0.590400f, 0.908494f, 0.974400f, 0.998400f, 0.999994f}},
        {Ease::InOutQuart, {0.012800f, 0.328050f, 0.795200f, 0.987200f, 0.999950f}},
        {Ease::InBack, {-0.046451f, -0.098388f, -0.029028f, 0.294198f, 0.780591f}},
        {Ease::OutBack, {0.705802f, 1.065253f, 1.099352f, 1.046451f, 1.003916f}},
        {Ease::InOutBack, {-0.092556f, 0.259406f, 0.910074f, 1.092556f, 1.011177f}},
        {Ease::InBounce, {0.060000f, 0.249844f, 0.090000f, 0.697500f, 0.981094f}},
        {Ease::OutBounce, {0.302500f, 0.818906f, 0.772500f, 0.940000f, 0.984531f}},
    };
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(Ease::OutBounce) + 1) << "a curve is missing here";
    for (const auto& [ease, values] : expected) {
        for (std::size_t i = 0; i < kAt.size(); ++i)
            EXPECT_NEAR(Eased(ease, kAt[i]), values[i], 1e-5) << static_cast<int>(ease) << " at " << kAt[i];
    }
}

}  // namespace
}  // namespace engine
