/*
 * Plays clips through Animation and blends them through Animator on a figure whose arm moves along
 * x. The fixture's clips set the arm's position and note the times of their events in one shared
 * list, so a test advances frames or seconds and then compares the position and the list with what
 * the clip's keys give for that moment. Events run in the middle of playback, and some of them
 * change the very player that fired them.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimationTest : public RuntimeTest {
protected:
    // Takes the arm from x = 0 to `reach` in a second, with events at the start, the middle and the end.
    Clip Slide(std::string name = "slide", float reach = 10) {
        Clip clip(std::move(name), 1);
        clip.Move("arm", {{0, {}}, {1, {reach, 0, 0}, Ease::Linear}});
        // The handlers hold the fixture by pointer, so the clips must not outlive it, and clips
        // made by several calls write to the same list.
        for (float time : {0.f, 0.5f, 1.f})
            clip.At(time, [this, time](SceneObject&) { events.push_back(time); });
        return clip;
    }

    static Clip Hold(std::string name, float x) {
        // A single key holds one pose for the whole clip, so the x of a blend depends on the
        // layers' weights and not on the time.
        return Clip(std::move(name), 1).Move("arm", {{0, {x, 0, 0}}}).Looping();
    }
    float X() const { return arm.LocalPosition().x; }

    SceneObject& figure = SceneObject::Create("figure");
    SceneObject& arm = figure.AddChild("arm");
    std::vector<float> events;
};

TEST_F(AnimationTest, AClipPlayedOnceStopsAtEitherEndAndKeepsItsPose) {
    Animation& animation = figure.Add<Animation>().Add(Slide());
    animation.Play();
    // Sixty frames make up the one-second clip, so it still plays after 59 and ends on the next.
    RunFrames(59);
    EXPECT_TRUE(animation.IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(animation.Current().time, 0);
    RunFrames(5);
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(0, 0.5f, 1));

    // Backwards at three times the speed, 5 frames take 0.25 s off 0.75 s and reach x = 5. The 0.5
    // s left needs 10 more frames, so 15 run past the start. The event at 1 lies behind the
    // starting point and stays silent.
    animation.Current().time = 0.75f;
    animation.Current().speed = -3;
    animation.Play();
    RunFrames(5);
    EXPECT_NEAR(X(), 5, 1e-3f);
    RunFrames(15);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(events, ElementsAre(0.5f, 0));
}

TEST_F(AnimationTest, ALoopFiresEachEventOnceARoundAndStandsInAPause) {
    Animation& animation = figure.Add<Animation>().Add(Slide().Looping());
    animation.Play();
    RunSeconds(10.25f);
    EXPECT_NEAR(X(), 2.5f, 0.01f);
    // Ten whole rounds and a quarter: the start is passed 11 times, while the last round ends
    // short of its middle at x = 2.5.
    EXPECT_EQ(std::ranges::count(events, 0), 11);
    EXPECT_EQ(std::ranges::count(events, 0.5f), 10);
    EXPECT_EQ(std::ranges::count(events, 1), 10);
    Time::SetScale(0);
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 2.5f, 0.01f);
}

TEST_F(AnimationTest, AnEventMayStartTheNextClipFaultOrDestroyItsObject) {
    Animation& animation = figure.Add<Animation>();
    // The figure has no child "leg", so this event faults at 0.2 s. The clip must still go on to
    // its end, where "back" starts; 0.25 s into that, the arm stands at -2.5.
    animation.Add(Slide().At(0.2f, [](SceneObject& player) { player.Child("leg"); }).At(1, [&](SceneObject&) {
        animation.Play("back");
    }));
    animation.Add(Slide("back", -10).At(0.5f, [](SceneObject& player) { player.Destroy(); }));
    const Ref<SceneObject> watched = figure;
    animation.Play();
    RunSeconds(1.25f);
    EXPECT_NEAR(X(), -2.5f, 0.01f);
    EXPECT_THAT(TakeFaults(), HasSubstr("leg"));
    EXPECT_THROW(animation.Play("missing"), Fault);
    RunSeconds(1);
    EXPECT_FALSE(watched);
}

TEST_F(AnimationTest, ACopyPlaysOnItsOwnParts) {
    figure.Add<Animation>().Add(Slide());
    SceneObject& copy = Instantiate(figure);
    copy.Require<Animation>().Play();
    RunSeconds(1);
    EXPECT_EQ(copy.Child("arm").LocalPosition().x, 10);
    EXPECT_EQ(X(), 0);
}

TEST_F(AnimationTest, AnAnimatorBlendsLayersAndGivesWayToAParameter) {
    Animator& animator = figure.Add<Animator>();
    // A layer added after the first begins without weight, so "idle" alone gives 2. Half of "walk"
    // then gives 2 + (6 - 2) * 0.5 = 4.
    animator.AddLayer(Hold("idle", 2)).AddLayer(Hold("walk", 6)).AddParameter("hit", Slide("fall"));
    RunFrames(3);
    EXPECT_EQ(X(), 2);
    animator.SetLayerWeight(1, 0.5f);
    RunFrames(3);
    EXPECT_EQ(X(), 4);

    animator.SetBool("hit", true);
    EXPECT_EQ(animator.NextClip()->Name(), "fall");
    // Six frames at double speed are 0.2 s of the clip, or x = 2, and speed 0 holds that pose.
    animator.speed = 2;
    RunFrames(6);
    animator.speed = 0;
    RunFrames(6);
    EXPECT_NEAR(X(), 2, 1e-3f);
    animator.speed = 1;
    RunSeconds(3);
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(events, ElementsAre(0, 0.5f, 1));

    animator.SetBool("hit", false);
    RunFrames(1);
    EXPECT_EQ(X(), 4);
    EXPECT_THROW(animator.SetBool("missing", true), Fault);
    EXPECT_THROW(animator.SetLayerWeight(2, 1), Fault);
}

}  // namespace
}  // namespace engine
