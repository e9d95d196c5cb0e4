/*
 * Runs coroutine routines on one actor and reads how far each has come from the actor's trace and
 * count. A test starts a routine, lets the runtime step a number of frames and compares what has
 * been written so far. The frame numbers rest on 60 frames to a simulated second. The cases cover
 * waits, stopping by name, deactivation, restarting and faults.
 */
#include "engine/routines/Routines.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

struct Actor : Component {
    Routine Sequence() {
        trace += "a";
        co_await Seconds(0.5f);
        trace += "b";
        co_await Part("c");
        co_await Until([this] { return isOpen; });
        trace += "d";
    }

    Routine Part(std::string text) {
        co_await NextFrame();
        trace += text;
    }

    // Not a recursion: the new routine waits a frame before it starts the next.
    Routine Restarting() {  // NOLINT(clang-diagnostic-infinite-recursion)
        co_await NextFrame();
        ++count;
        Start("Restarting", Restarting());
    }

    // Stop reaches the caller too, but only at its next wait: the line after Stop still runs,
    // while the 100 is never added. Of two twins the first to resume stops both, which leaves
    // count at 1.
    Routine StoppingItself() {
        co_await NextFrame();
        Stop("Twin");
        ++count;
        co_await NextFrame();
        count += 100;
    }

    Routine Faulting() {
        co_await NextFrame();
        Object().Child("missing");
    }

    Routine AwaitingAFault() {
        co_await Faulting();
        ++count;
    }

    std::string trace;
    int count = 0;
    bool isOpen = false;
};

class RoutineTest : public RuntimeTest {
protected:
    Actor& actor = SceneObject::Create("actor").Add<Actor>();
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndThenWaitByWait) {
    const RoutineHandle handle = actor.Start(actor.Sequence());
    EXPECT_EQ(actor.trace, "a");
    // Half a second is 30 frames: 29 pass, the 60 at scale 0 add nothing, and one more ends the
    // wait.
    RunFrames(29);
    Time::SetScale(0);
    RunFrames(60);
    EXPECT_EQ(actor.trace, "a");
    Time::SetScale(1);
    RunFrames(1);
    EXPECT_EQ(actor.trace, "ab");
    RunFrames(10);
    EXPECT_EQ(actor.trace, "abc");
    EXPECT_TRUE(handle.IsRunning());
    actor.isOpen = true;
    RunFrames(1);
    EXPECT_EQ(actor.trace, "abcd");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StoppingByNameStopsAllOfThatNameTheCallerIncluded) {
    actor.Start("Twin", actor.StoppingItself());
    actor.Start("Twin", actor.StoppingItself());
    actor.Start("Other", actor.Part("kept"));
    RunFrames(5);
    EXPECT_EQ(actor.count, 1);
    EXPECT_EQ(actor.trace, "kept");
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    actor.Start(actor.Part("ended"));
    actor.CallAfter("Once", 0.1f, [&] { actor.trace += "called"; });
    // The calls fall at 0.5, 0.75 and 1.0 seconds, so two have come by 0.8, and the third cancels
    // the rest from inside itself.
    actor.CallEvery("Tick", 0.5f, 0.25f, [&] {
        if (++actor.count == 3) actor.CancelCalls("Tick");
    });
    actor.Object().SetActive(false);
    // Started while the object is inactive, this one does not run even to its first wait, so no
    // "a" reaches the trace.
    actor.Start(actor.Sequence());
    actor.Object().SetActive(true);
    RunSeconds(0.8f);
    EXPECT_EQ(actor.count, 2);
    RunSeconds(3);
    EXPECT_EQ(actor.count, 3);
    EXPECT_EQ(actor.trace, "called");
}

TEST_F(RoutineTest, OneThatRestartsItselfRunsOnceAFrameWithoutGrowingAndDiesWithItsOwner) {
    actor.Start("Restarting", actor.Restarting());
    RunFrames(50000);
    EXPECT_EQ(actor.count, 50000);
    EXPECT_EQ(Services::Get<Routines>().Count(), 1u);
    actor.Destroy();
    RunFrames(2);
    EXPECT_EQ(Services::Get<Routines>().Count(), 0u);
}

TEST_F(RoutineTest, AFaultInAnAwaitedRoutineEndsItsCallerToo) {
    actor.Start(actor.AwaitingAFault());
    RunFrames(3);
    EXPECT_THAT(TakeFaults(), testing::HasSubstr("missing"));
    EXPECT_EQ(actor.count, 0);
}

}  // namespace
}  // namespace engine
