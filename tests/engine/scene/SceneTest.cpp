/*
 * Checks how scene objects live, move, copy, load and fail while a simulated runtime steps them.
 * Scripts with a callback stand in for game code: some act from inside a step, others write each
 * step they are told of into a shared log. A test changes the scene, runs frames, then takes the
 * log and compares it as one string, so both the order and the number of steps count. Time, input
 * and random numbers are tested through the same runtime, since their results show in what scripts
 * see per frame.
 */
#include "engine/core/Event.h"
#include "engine/core/Input.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "support/RuntimeTest.h"
#include "support/Script.h"

namespace engine {
namespace {

using testing::HasSubstr;

// The steps outlive the runtime, whose teardown still adds to them.
struct Steps {
    std::string steps;
};

// Bases are destroyed in reverse order, so Steps has to stay in front of RuntimeTest for the log
// to be there during teardown.
class SceneTest : protected Steps, public RuntimeTest {
protected:
    // Logs "name.step " for each step but physics, whose steps follow scaled time and would mix
    // into the order that the tests compare.
    Script& Watch(SceneObject& object) {
        return object.Add<Script>([this](Script& script, std::string_view step) {
            if (step != "physics") steps += fmt::format("{}.{} ", script.Object().Name(), step);
        });
    }

    // Empties the log as well, so the next comparison sees only what happened since this call.
    std::string TakeSteps() { return std::exchange(steps, ""); }
};

// Holds one of each thing a copy has to treat in its own way: references into and out of the
// copied tree, a list of them, an event and a running tween.
struct Linked : Component {
    void Count() { ++count; }

    Ref<SceneObject> inside;
    Ref<SceneObject> outside;
    std::vector<Ref<Linked>> peers;
    Event<> pressed;
    Tween tween;
    int count = 0;
};

TEST_F(SceneTest, AnObjectLivesThroughItsStepsInOrder) {
    SceneObject& a = SceneObject::Create("a");
    a.SetActive(false);
    // The child gets its script before the parent does, yet the parent's steps come first below:
    // the order follows the tree, not the order of adding.
    Watch(a.AddChild("b"));
    Watch(a);
    RunFrames(1);
    EXPECT_EQ(TakeSteps(), "");

    a.SetActive(true);
    EXPECT_EQ(TakeSteps(), "a.create b.create a.enable b.enable ");
    RunFrames(1);
    EXPECT_EQ(TakeSteps(), "a.first b.first a.frame b.frame ");

    a.Child("b").SetActive(false);
    a.Child("b").SetActive(true);
    const Ref<SceneObject> ref = a;
    // Destruction waits for the end of the frame. The reference still holds until then, and both
    // objects get one more frame step before they are disabled and destroyed.
    a.Destroy();
    EXPECT_TRUE(ref);
    RunFrames(1);
    EXPECT_EQ(TakeSteps(), "b.disable b.enable a.frame b.frame a.disable b.disable a.destroy b.destroy ");
    // The new object may take over the place of the old one, but the old reference must stay empty
    // and not lead to the newcomer.
    SceneObject::Create("takes the free slot");
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, ADestroyStepCanRescueAChild) {
    SceneObject& shelter = SceneObject::Create("shelter");
    SceneObject& parent = SceneObject::Create("parent");
    const Ref<SceneObject> child = parent.AddChild("holder").AddChild("child");
    parent.Add<Script>([&](Script&, std::string_view step) {
        // The parent's destroy step comes before its descendants are gone, so a grandchild moved
        // out at this point survives, although "holder" between them does not.
        if (step == "destroy") child->SetParent(shelter);
    });
    parent.Destroy();
    RunFrames(1);
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->IsActiveInScene());
    EXPECT_EQ(child->Path(), "shelter/child");
}

TEST_F(SceneTest, CallbacksMayDestroyAndDeactivateWhatIsRunning) {
    SceneObject& parent = SceneObject::Create("parent");
    // The callback pulls away everything around itself while it runs: its parent is switched off,
    // and itself, its object and its parent are destroyed, in overlapping order. "second" has had
    // its first step by then but gets no frame step.
    parent.AddChild("first").Add<Script>([&](Script& self, std::string_view step) {
        if (step != "frame") return;
        parent.SetActive(false);
        self.Destroy();
        self.Object().Destroy();
        parent.Destroy();
    });
    Watch(parent.AddChild("second"));
    RunFrames(2);
    EXPECT_EQ(TakeSteps(), "second.create second.enable second.first second.disable second.destroy ");
    EXPECT_EQ(SceneGraph::Get().ObjectCount(), 0u);
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndLeavesRunningStateBehind) {
    SceneObject& other = SceneObject::Create("other");
    SceneObject& original = SceneObject::Create("thing");
    auto& top = original.Add<Linked>();
    auto& below = original.AddChild("part").Add<Linked>();
    top.inside = below.Object();
    top.outside = other;
    top.peers = {below};
    top.tween = top.Timer(5);
    top.pressed.Bind(below, &Linked::Count);
    top.pressed.Add(top, [&] { ++top.count; });

    // The copy is placed under its own source, so the copying must not run into the new child.
    SceneObject& copy = Instantiate(original, original);
    const auto& copied = copy.Require<Linked>();
    // Only the binding to a component's method is carried over, and it now leads to the copied
    // part. Had the lambda come along, or the binding still led to the original, the sum of the
    // original counts would not be 0.
    copied.pressed();

    EXPECT_EQ(copy.Path(), "thing/thing(Clone)");
    EXPECT_EQ(copied.inside, copy.Find("part"));
    EXPECT_EQ(copied.outside.Get(), &other);
    EXPECT_FALSE(copied.tween.IsActive());
    EXPECT_EQ(copied.peers[0]->count, 1);
    EXPECT_EQ(top.count + below.count, 0);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnlessAskedOtherwise) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalAngles({0, 90, 0});
    parent.SetUniformScale(2);
    SceneObject& child = SceneObject::Create("child");
    child.SetLocalPosition({14, 0, 0});

    // The child is 4 units from the parent along world x. The parent's quarter turn makes that
    // local z and its scale of 2 halves it, which gives (0, 0, 2). The angle becomes 0 - 90, read
    // as 270.
    child.SetParent(parent);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-4);
    EXPECT_NEAR(child.LocalAngles().y, 270, 1e-3);
    EXPECT_EQ(child.WorldScale(), Vec3(1));

    parent.SetLocalY(5);
    EXPECT_LT(glm::distance(child.Position(), Vec3(14, 5, 0)), 1e-4);
    // Without a parent the kept local pose is the world pose, so the child jumps from (14, 5, 0)
    // to (0, 0, 2).
    child.SetParent(nullptr, Keep::LocalPose);
    EXPECT_LT(glm::distance(child.Position(), Vec3(0, 0, 2)), 1e-4);
}

// A turn passes over the objects below that have not read their pose since the last turn: each still
// follows, and a watcher hears once until its object's pose is read again.
TEST_F(SceneTest, ATurnReachesEveryObjectBelowAndTellsEachWatcherOnceUntilItIsRead) {
    struct Counter : PoseWatcher {
        int told = 0;
        void OnWorldPoseStale() override { ++told; }
    } watcher;
    SceneObject& table = SceneObject::Create("table");
    SceneObject& seat = table.AddChild("seat", {10, 0, 0});
    SceneObject& piece = seat.AddChild("piece", {0, 1, 0});
    piece.AddPoseWatcher(watcher);
    const auto follows = [&](const SceneObject& object, Vec3 onTable) {
        return glm::distance(object.Position(), table.ToWorld(onTable)) < 1e-4f;
    };
    float angle = 0;
    // Adds 30 degrees at each call, so no turn repeats the pose before it.
    const auto turn = [&] { table.SetLocalAngles({0, angle += 30, 0}); };

    EXPECT_TRUE(follows(piece, {10, 1, 0}));
    turn();
    turn();
    EXPECT_EQ(watcher.told, 1);
    // The seat is read alone, and the piece below it stays out of date through the next turn.
    EXPECT_TRUE(follows(seat, {10, 0, 0}));
    turn();
    EXPECT_EQ(watcher.told, 1);
    EXPECT_TRUE(follows(piece, {10, 1, 0}));
    turn();
    EXPECT_EQ(watcher.told, 2);

    // An object added after several turns has to join the chain as well: it follows at once and
    // after the next turn.
    SceneObject& added = seat.AddChild("added", {0, 2, 0});
    EXPECT_TRUE(follows(added, {10, 2, 0}));
    turn();
    EXPECT_TRUE(follows(added, {10, 2, 0}));
    EXPECT_TRUE(follows(piece, {10, 1, 0}));
    // The watcher lives on this function's stack while the piece lasts until the runtime's
    // teardown, so it has to be taken off here.
    piece.RemovePoseWatcher(watcher);
}

TEST_F(SceneTest, AFaultEndsOneCallbackAndNamesWhatIsMissing) {
    const std::pair<std::function<void(SceneObject&)>, const char*> cases[] = {
        {[](SceneObject&) { Instantiate("Prefabs/Nothing"); }, "Prefabs/Nothing"},
        {[](SceneObject&) { Scenes::Load("Nowhere"); }, "Nowhere"},
        {[](SceneObject& self) { self.Child("no/such"); }, "no/such"},
        {[](SceneObject& self) { self.Require<Linked>(); }, "Linked"},
        {[](SceneObject&) { Ref<SceneObject>()->SetActive(true); }, "Empty reference to engine::SceneObject"},
    };
    for (const auto& [misstep, expected] : cases) {
        SceneObject& object = SceneObject::Create("range").AddChild("faulty");
        // The fault ends the first step alone. The frame step of that same frame still comes, and
        // another in the second frame, hence a whole of 2.
        auto& script = object.Add<Script>([misstep = misstep](Script& self, std::string_view step) {
            if (step == "first") misstep(self.Object());
            if (step == "frame") ++self.whole;
        });
        RunFrames(2);
        EXPECT_THAT(TakeFaults(), testing::AllOf(HasSubstr(expected), HasSubstr("range/faulty")));
        EXPECT_EQ(script.whole, 2);
    }
}

TEST_F(SceneTest, ALoadHappensOnceAtTheEndOfTheFrameAndSparesWhatIsKept) {
    Scenes::Register("Next", [this](SceneObject& scene) {
        Watch(scene.AddChild("x"));
        Watch(scene.AddChild("y"));
    });
    Watch(SceneObject::Create("old"));
    const Ref<SceneObject> kept = SceneObject::Create("holder").AddChild("kept");
    kept->KeepAcrossLoads();
    Time::SetScale(0.5f);
    RunFrames(1);
    // Drops the steps from the setup, so the comparison below starts at the load.
    TakeSteps();

    // Both requests fall in one frame and lead to one load. The old object still gets that frame's
    // step before it goes, and the new ones have their first step in the frame after.
    Scenes::Load("Next");
    Scenes::Load("Next");
    RunFrames(2);
    EXPECT_EQ(TakeSteps(),
              "old.frame old.disable old.destroy x.create y.create x.enable y.enable x.first y.first x.frame "
              "y.frame ");
    EXPECT_EQ(Scenes::LoadCount(), 1);
    EXPECT_EQ(Scenes::Find("kept"), kept);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(SceneTest, AHeldLoadWaitsReadyUntilItIsAllowed) {
    Scenes::Register("Next", [this](SceneObject& scene) { Watch(scene.AddChild("x")); });
    const SceneLoad load = Scenes::LoadHeld("Next");
    EXPECT_EQ(load.Progress(), 0);
    RunFrames(10);
    // A held load stops at 0.9 however many frames pass, and nothing of the new scene exists until
    // activation is allowed.
    EXPECT_EQ(load.Progress(), 0.9f);
    EXPECT_EQ(TakeSteps(), "");
    EXPECT_FALSE(Scenes::Find("x"));

    load.AllowActivation();
    RunFrames(1);
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(SceneTest, PhysicsStepsFollowScaledTimeWhileFramesGoOn) {
    const auto& script = SceneObject::Create("counter").Add<Script>([](Script& self, std::string_view step) {
        self.whole += step == "physics";
        self.number += step == "frame";
    });
    // The totals run on through the loop: 50 physics steps at scale 1, none at 0, then 100 more at
    // 2, which makes 150. Frames ignore the scale: 3 seconds of 60 make 180.
    for (const auto& [scale, steps] : {std::pair{1.f, 50}, {0.f, 50}, {2.f, 150}}) {
        Time::SetScale(scale);
        RunSeconds(1);
        EXPECT_EQ(script.whole, steps);
    }
    EXPECT_EQ(script.number, 180);
}

TEST_F(SceneTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::Post({InputEvent::Kind::Press, {10, 20}});
    Input::Post({InputEvent::Kind::Release, {10, 20}});
    RunFrames(1);
    EXPECT_TRUE(Input::Pressed() && Input::Held());
    // Window points count down from the top and input positions up from the bottom: 960 - 20 =
    // 940.
    EXPECT_EQ(Input::Position(), Vec2(10, 940));
    RunFrames(1);
    EXPECT_TRUE(Input::Released() && !Input::Held());
}

TEST_F(SceneTest, OneSeedGivesOneRunWhateverTheParticlesDraw) {
    const auto run = [this](int seed, bool withParticles) {
        // A fresh runtime per run starts the random numbers over from the seed. It also ends the
        // earlier walker, which is why the position is returned by value.
        runtime.emplace(seed);
        SceneObject& walker = SceneObject::Create("walker");
        walker.Add<Script>([withParticles](Script& self, std::string_view) {
            // Particles draw from a stream of their own, so this extra draw must not shift the
            // numbers taken on the next line.
            if (withParticles) Random::ForParticles().Value();
            self.Animate().LocalAxis(Random::Int(0, 3), Random::Float(-9, 9), Random::Value());
        });
        RunSeconds(2);
        return walker.Position();
    };
    EXPECT_EQ(run(7, false), run(7, true));
    EXPECT_NE(run(7, false), run(8, false));
}

}  // namespace
}  // namespace engine
