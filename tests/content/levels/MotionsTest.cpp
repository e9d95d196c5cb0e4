/*
 * Plays small layouts, written as JSON in the tests, to check how motions and set pieces behave:
 * they stand still while an arrow flies, go on afterwards, can be hit, and keep their time and
 * distance. `MovingTest` holds the shared tools, which compare poses of the whole level taken at
 * different moments. The hooks `archer->afterRelease` and `driver->afterFrame` let a test look on
 * while a shot or a wait is still running. The last suite plays whole shipped levels instead.
 */
#include <map>
#include <set>

#include "engine/render/MeshRenderer.h"
#include "game/targets/levels/WaveMananger.h"
#include "game/targets/targets/ShatteringTargets.h"
#include "game/targets/targets/SmokeTargets.h"
#include "support/PlayTest.h"

namespace playtest {
namespace {

// The level matters because some scripts behave differently by level number; 11 is the default for
// subjects that need no particular one.
struct Subject {
    std::string name;
    int level = 11;
};

// GoogleTest finds this by its name and uses it to show the parameter when a test fails.
void PrintTo(const Subject& subject, std::ostream* out) {
    *out << subject.name;
}

std::string MotionLayout(const Subject& motion) {
    // Doubled braces come out of `fmt::format` as single ones, so only the plain {} is filled in,
    // with the type of the motion.
    return fmt::format(R"({{"pieces": [{{"piece": "ring_face", "at": [-18, 22, 170],
        "motion": {{"type": "{}", "to": [18, 22, 170]}}}}]}})",
                       motion.name);
}

std::string SetPieceLayout(std::string_view piece) {
    return fmt::format(R"({{"pieces": [{{"piece": "{}", "at": [0, 0, 180]}}]}})", piece);
}

class MovingTest : public PlayTest {
protected:
    // A point off the origin of each object of the level, so that turning shows too.
    using Pose = std::map<Handle, Vec3>;

    static SceneObject& Level() { return Scenes::FindAll<ItemSelect>().at(0)->ZeroPos->Child(0); }

    static Pose PoseNow() {
        Pose pose;
        for (const SceneObject* object : Level().Subtree())
            pose[object->GetHandle()] = object->Position() + object->Rotation() * Vec3(0.3f, 0.5f, 0.7f);
        return pose;
    }

    // The farthest that any one object has moved between two poses. Objects that are in only one
    // of them are passed over, so a target that spawns or vanishes does not count as movement.
    static float Travel(const Pose& before, const Pose& after) {
        float farthest = 0;
        for (const auto& [handle, point] : after) {
            if (before.contains(handle))
                farthest = std::max(farthest, glm::distance(point, before.at(handle)));
        }
        return farthest;
    }

    // `delay`: how long after the release it may still move.
    void ExpectFreezeThenMotion(float delay) {
        Pose frozen;
        float drift = 0;
        // Runs within each shot, after the release. It takes the pose once `delay` is over and
        // then compares every frame with it, but only while `IsCameraChange` is set, since
        // afterwards the pieces may move again. `drift` keeps the largest value over all three
        // shots.
        archer->afterRelease = [&] {
            driver->Wait(delay);
            frozen = PoseNow();
            driver->afterFrame = [&] {
                if (Game().IsCameraChange) drift = std::max(drift, Travel(frozen, PoseNow()));
            };
        };
        // A shot does not prolong the start delay of "dodge".
        driver->Wait(3);
        // Three shots, so that not all fall into a rest.
        for (int shot = 0; shot < 3; ++shot) {
            archer->ShootMiss();
            // The frame hook has to go before the wait below, in which the pieces are expected to
            // move.
            driver->afterFrame = nullptr;
            EXPECT_LT(drift, 1e-3f);
            // Here `frozen` is still the pose from the flight. The limit of 2 leaves room for the
            // first frames of renewed motion, but not for a piece that skips ahead to where it
            // would have been without the pause.
            EXPECT_LT(Travel(frozen, PoseNow()), 2) << "it jumped when the camera came back";
            // Each poll compares with the pose of the poll before it, so what counts is movement
            // between two polls and not the distance from the frozen pose. Overwriting `frozen`
            // does no harm, because the next release takes it afresh.
            driver->WaitUntil("it to go on", [&] {
                const Pose before = std::exchange(frozen, PoseNow());
                return Travel(before, frozen) > 0.01f;
            });
        }
    }

    void ExpectToScore() {
        // The hook set by `ExpectFreezeThenMotion` refers to local variables of that function,
        // which has returned, so it must be cleared before another shot is made.
        archer->afterRelease = nullptr;
        archer->ShootBest();
        EXPECT_GT(Game().ThisNowScore, 0);
        // Long enough for a spawned target to vanish with the arrow in it.
        driver->Wait(10);
        archer->ShootMiss();
        EXPECT_EQ(archer->Fallbacks(), 0);
    }
};

class MotionTest : public MovingTest, public testing::WithParamInterface<Subject> {};
class SetPieceTest : public MovingTest, public testing::WithParamInterface<Subject> {};

TEST_P(MotionTest, StandsStillDuringAFlightGoesOnAndCanBeHit) {
    EnterLevel(GetParam().level, MotionLayout(GetParam()));
    ExpectFreezeThenMotion(0);
    ExpectToScore();
}

// What is drawn with the scenery is joined once, where the level was laid out: a part that moved would be
// left behind.
TEST_P(MotionTest, DrawsWithTheSceneryOnlyWhatNeverMoves) {
    EnterLevel(GetParam().level, MotionLayout(GetParam()));
    std::map<const MeshRenderer*, Mat4> placed;
    for (const Ref<MeshRenderer>& part : Level().GetAllInSubtree<MeshRenderer>())
        placed[part.Get()] = part->Object().WorldMatrix();
    int moved = 0;
    std::set<std::string> movedThoughStatic;
    driver->afterFrame = [&] {
        for (const Ref<MeshRenderer>& part : Level().GetAllInSubtree<MeshRenderer>()) {
            const auto known = placed.find(part.Get());
            // Parts that were spawned after the start have no entry and are skipped. The others
            // are compared with their matrix at the start and not with the last frame, so a part
            // that comes to rest elsewhere still counts as moved.
            if (known == placed.end() || known->second == part->Object().WorldMatrix()) continue;
            ++moved;
            if (part->isStatic) movedThoughStatic.insert(part->Object().Path());
        }
    };
    driver->Wait(4);
    driver->afterFrame = nullptr;
    // Without any movement the check below would pass without having tested anything.
    EXPECT_GT(moved, 0);
    EXPECT_THAT(movedThoughStatic, testing::IsEmpty());
}

// "roll" is missing because its wagon comes to a stop for good, while the first test waits for
// motion to resume after each of three shots. It has tests of its own below.
INSTANTIATE_TEST_SUITE_P(Each, MotionTest,
                         testing::ValuesIn(std::vector<Subject>{{"slide"},
                                                                {"cable"},
                                                                {"arch"},
                                                                {"coaster"},
                                                                {"parade"},
                                                                {"swing"},
                                                                {"circle"},
                                                                {"sway"},
                                                                {"dodge"},
                                                                {"pop_up"},
                                                                {"gate"},
                                                                {"spin"},
                                                                {"wheel"},
                                                                {"carousel"},
                                                                {"hop"},
                                                                {"pulse"},
                                                                {"toss"},
                                                                {"rise"},
                                                                {"lob"}}));

TEST_P(SetPieceTest, StandsStillDuringAFlightGoesOnAndCanBeHit) {
    EnterLevel(GetParam().level, SetPieceLayout(GetParam().name));
    // A controller notices a shot in its next frame.
    ExpectFreezeThenMotion(0.05f);
    ExpectToScore();
}

// "swing_boxes" has its own test below, as its boxes start again from the sides after a shot
// instead of going on from where they stopped.
INSTANTIATE_TEST_SUITE_P(Each, SetPieceTest,
                         testing::ValuesIn(std::vector<Subject>{{"turntables"},
                                                                {"windmills"},
                                                                {"shelves"},
                                                                {"peekaboo"},
                                                                {"shields"},
                                                                {"truck"},
                                                                {"doll_track"},
                                                                {"fruit_toss"},
                                                                {"bomb_wall"},
                                                                {"conveyor"},
                                                                {"ball_run"},
                                                                {"cars"},
                                                                {"coop"},
                                                                {"pond"},
                                                                {"walkway", 26},
                                                                {"chicken_run"}}));

TEST_F(MovingTest, APairOfGatesSwingsBeforeOneGalleryWallWithoutReachingIt) {
    EnterLevel(11, R"({"pieces": [
        {"piece": "ring_face", "at": [12, 21.5, 191], "size": 1.05, "motion": {"type": "gate"}},
        {"piece": "ring_face", "at": [-12, 21.5, 191], "size": 1.05, "motion": {"type": "gate"}}]})");
    // Both gates stand at the same depth and must share a single wall; the lookup by name below
    // relies on there being just one.
    const auto walls = std::ranges::count_if(
        Level().Children(), [](const SceneObject* child) { return child->Name() == "GalleryWall"; });
    ASSERT_EQ(walls, 1);
    const SceneObject& wall = Level().Child("GalleryWall");
    // The face of the wall towards the archer: larger z is farther away, so it lies at the
    // smallest z of the mesh, moved by the wall's position.
    const float front = wall.Position().z + BoundsOf(wall.Require<MeshRenderer>().GetMesh()).min.z;
    // How far back any corner of what the gates carry comes.
    float reach = 0;
    driver->afterFrame = [&] {
        for (const SceneObject* gate : Level().Child("Gates").Children()) {
            for (const Ref<MeshRenderer>& part : gate->Child("Seat").GetAllInSubtree<MeshRenderer>()) {
                // Every vertex is taken to world space in every frame, since a turning piece
                // reaches farthest back with a corner and not with its centre.
                for (const Vertex& corner : part->GetMesh().vertices)
                    reach = std::max(reach, part->Object().ToWorld(corner.position).z);
            }
        }
    };
    driver->Wait(6);
    driver->afterFrame = nullptr;
    // The gates are placed at z = 191, so something must have swung behind that depth. This shows
    // that the gates did move, and that staying in front of the wall is not merely the result of
    // standing still.
    EXPECT_GT(reach, 191);
    EXPECT_LT(reach, front);
}

// A backdrop stands still and is drawn with the scenery; one that a motion carries must be drawn as moving,
// or it would be left where it was joined.
TEST_F(MovingTest, ABackdropIsStaticUnlessAMotionCarriesIt) {
    EnterLevel(11, R"({"pieces": [
        {"piece": "backdrop", "at": [0, 0, 230]},
        {"piece": "backdrop", "at": [0, 0, 200], "width": 20, "height": 10, "motion": {"type": "sway"}}]})");
    std::vector<bool> isStatic;
    for (SceneObject* piece : Level().Subtree()) {
        if (!piece->Name().starts_with("backdrop(")) continue;
        const auto parts = piece->GetAllInSubtree<MeshRenderer>();
        // `all_of` is true for an empty range, so a backdrop without parts would otherwise pass as
        // static.
        ASSERT_FALSE(parts.empty());
        isStatic.push_back(std::ranges::all_of(parts, [](const auto& part) { return part->isStatic; }));
        // All parts and any part give the same answer only if the parts of one backdrop agree; a
        // mixture fails here.
        EXPECT_EQ(isStatic.back(),
                  std::ranges::any_of(parts, [](const auto& part) { return part->isStatic; }));
    }
    // In the order of the layout: first the backdrop that stands still, then the one that sways.
    EXPECT_EQ(isStatic, (std::vector<bool>{true, false}));
}

// The fixed frame of a motion and the support under a piece never move, and are drawn with the scenery.
TEST_F(MovingTest, AMotionsFrameAndASupportAreDrawnWithTheScenery) {
    EnterLevel(11, R"({"pieces": [
        {"piece": "ring_face", "at": [-18, 22, 170], "motion": {"type": "hop"}},
        {"piece": "ring_face", "at": [18, 22, 170]}]})");
    // Only direct children with a renderer of their own are entered, so what the piston carries is
    // left to the check further down. Children of the same name share one entry.
    std::map<std::string, bool> isStatic;
    for (const SceneObject* part : Level().Children()) {
        if (const Ref<MeshRenderer> drawn = part->Get<MeshRenderer>())
            isStatic[part->Name()] = drawn->isStatic;
    }
    EXPECT_EQ(isStatic, (std::map<std::string, bool>{{"Support", true}, {"Wood", true}}));
    const auto carried = Level().Child("Piston").GetAllInSubtree<MeshRenderer>();
    ASSERT_FALSE(carried.empty());
    EXPECT_TRUE(std::ranges::none_of(carried, [](const auto& part) { return part->isStatic; }));
}

TEST_F(MovingTest, ARollingWagonStopsAtItsBuffer) {
    EnterLevel(11, MotionLayout({"roll"}));
    driver->Wait(6);
    const float stop = Level().Child("Wagon").Position().z;
    driver->Wait(2);
    // Compared exactly on purpose: after 6 s the wagon must be at rest, and not just creeping on.
    EXPECT_EQ(Level().Child("Wagon").Position().z, stop);
    EXPECT_THAT(stop, testing::AllOf(testing::Gt(200), testing::Le(210.5f)));
}

TEST_F(MovingTest, AnArrowCatchesUpWithAWagonThatRollsOn) {
    // There is no wait before the shot, so the wagon is still on its way when the arrow is
    // released.
    EnterLevel(11, MotionLayout({"roll"})).ShootBest();
    EXPECT_GT(Game().ThisNowScore, 0);
    EXPECT_EQ(archer->Fallbacks(), 0);
}

TEST_F(MovingTest, ASharedCloseUpShowsTheTargetThatWasHit) {
    EnterLevel(11, SetPieceLayout("coop"));
    // The birds share one camera, so shooting a second one shows that the camera is set anew for
    // each hit and does not stay with the first.
    for (const int index : {0, 2}) {
        SceneObject& bird = Level().Child(0).Child(index);
        archer->ShootAt(bird.GetInSubtree<Collider>()->Path());
        const SceneObject& camera = Level().Child(0).Child("Camera");
        // In the camera's own space x and y tell how far the bird is from the middle of the view;
        // the depth is dropped.
        EXPECT_LT(glm::length(Vec2(camera.ToLocal(bird.Position()))), 8);
        driver->Wait(3);
    }
}

TEST_F(MovingTest, SwingingBoxesHangStillDuringAFlightAndStartAgainFromTheSides) {
    EnterLevel(11, SetPieceLayout("swing_boxes"));
    const SceneObject& arm = Level().Child(0).Child("Swings/Swing");
    // The world x of a point 28 below the case, which tells to which side the box hangs and how
    // far.
    const auto offset = [&] { return arm.Child("Case").ToWorld({0, -28, 0}).x; };
    archer->afterRelease = [&] {
        driver->Wait(0.05f);
        const Pose frozen = PoseNow();
        driver->Wait(0.5f);
        EXPECT_LT(Travel(frozen, PoseNow()), 1e-3f);
    };
    archer->ShootMiss();
    driver->Wait(0.1f);
    const float side = offset();
    EXPECT_GT(std::abs(side), 15);
    // Into the second round of the clip.
    driver->Wait(9);
    // The clip swings the boxes to and fro, so at this moment of its second round they must be as
    // far out on the other side, give or take 1.
    EXPECT_NEAR(offset(), -side, 1);
    ExpectToScore();
}

TEST_F(MovingTest, OnLevel15AShotBallIsReplacedOnceTheCameraIsBack) {
    EnterLevel(15, SetPieceLayout("ball_run"));
    // The replacement is a further object and the shot ball stays in the count, so one renewal
    // raises the number by exactly 1.
    const auto balls = [] { return Level().GetAllInSubtree<BubbleScript>(true).size(); };
    const std::size_t before = balls();
    archer->afterRelease = [&] {
        driver->WaitUntil("the hit", [] { return Game().ThisNowScore > 0; });
        // Even 0.6 s after the hit there must be no new ball, since the camera is not back yet;
        // the count may rise only by the time `ShootBest` has returned.
        driver->Wait(0.6f);
        EXPECT_EQ(balls(), before);
    };
    archer->ShootBest();
    driver->Wait(0.1f);
    EXPECT_EQ(balls(), before + 1);
    // The fresh ball comes round unshot, and is not replaced in its turn.
    driver->Wait(7);
    EXPECT_EQ(balls(), before + 1);
}

TEST_F(MovingTest, OnLevel17EachHitFellsAFigureAndHandsOverToTheNextCar) {
    EnterLevel(17, SetPieceLayout("cars"));
    const SceneObject& frame = Level().Child(0).Child("Frame");
    // An up vector with y above 0.99 is within about 8 degrees of vertical, so a figure that is
    // still falling or rising does not pass.
    const auto isUpright = [&](const std::string& car) { return frame.Child(car + "/Tar").Up().y > 0.99f; };
    // "Car4" appears only as the next car: a hit on it starts no other and leaves its figure
    // standing.
    for (const auto& [shot, next] : {std::pair("Car", "Car2"), {"Car2", "Car3"}, {"Car3", "Car4"}}) {
        EXPECT_FALSE(isUpright(next));
        archer->ShootAt(
            frame.Child(shot).GetAllInSubtree<HumanTargetScript>().at(0)->Object().Child("Body/5").Path());
        // Copies taken right after the shot. A second later the car that was hit must be exactly
        // where it was, while the next must have driven more than 5.
        const Vec3 stopped = frame.Child(shot).Position(), waiting = frame.Child(next).Position();
        driver->Wait(1);
        EXPECT_FALSE(isUpright(shot)) << shot;
        EXPECT_TRUE(isUpright(next)) << next;
        EXPECT_EQ(frame.Child(shot).Position(), stopped);
        EXPECT_GT(glm::distance(frame.Child(next).Position(), waiting), 5);
    }
    EXPECT_EQ(archer->Fallbacks(), 0);
}

// A lone target that comes back after each hit; the name is its entry.
class RenewalTest : public MovingTest, public testing::WithParamInterface<Subject> {};

TEST_P(RenewalTest, ScoresThreeTimes) {
    EnterLevel(GetParam().level, R"({"pieces": [{"at": [0, 0, 150], )" + GetParam().name + "}]}");
    for (int shot = 1; shot <= 3; ++shot) {
        archer->ShootBest();
        // The score adds up, so three perfect hits give 10, 20 and 30. A target that did not come
        // back, or that scored twice for one arrow, would break the row.
        EXPECT_EQ(Game().ThisNowScore, 10 * shot);
    }
    EXPECT_EQ(archer->Fallbacks(), 0);
}

// Each name is a stretch of JSON that is pasted into the piece's entry, so that a motion can be
// given along with the piece.
const Subject kRenewing[] = {
    {R"("piece": "conveyor")", 16},
    {R"("piece": "ball_run")", 15},
    {R"("piece": "ball_run")"},
    {R"("piece": "chicken_run")"},
    {R"("piece": "fruit_toss")"},
    {R"("piece": "balloon", "motion": {"type": "rise"})"},
    {R"("piece": "apple", "motion": {"type": "toss", "renews": true})", 13},
};

// GoogleTest allows only letters, digits and underscores in these names, so the index stands in
// for the JSON text.
INSTANTIATE_TEST_SUITE_P(Each, RenewalTest, testing::ValuesIn(kRenewing),
                         [](const auto& test) { return "Case" + std::to_string(test.index); });

// The seconds in which a part of a set piece comes round, and how far it goes.
struct Cycle : Subject {
    std::string part;
    float seconds, span;
};

// Prints the level too, because some pieces are listed for two levels.
void PrintTo(const Cycle& cycle, std::ostream* out) {
    *out << cycle.name << cycle.level;
}

class CycleTest : public MovingTest, public testing::WithParamInterface<Cycle> {};

TEST_P(CycleTest, KeepsItsTimeAndDistance) {
    const Cycle& cycle = GetParam();
    EnterLevel(cycle.level, SetPieceLayout(cycle.name));
    driver->Wait(1);
    const SceneObject& part = Level().Child(0).Child(cycle.part);
    // Waits for a crossing of x = 0 from left to right, which happens once per round. Without the
    // wait for the left half, the second call would return at once, as the part is then already on
    // the right.
    const auto awaitCrossing = [&] {
        driver->WaitUntil("the left half", [&] { return part.Position().x < 0; });
        driver->WaitUntil("the right half", [&] { return part.Position().x >= 0; });
        return Time::Now();
    };
    const double first = awaitCrossing();
    float reach = 0;
    driver->afterFrame = [&] { reach = std::max(reach, std::abs(part.Position().x)); };
    EXPECT_NEAR(awaitCrossing() - first, cycle.seconds, 0.1);
    driver->afterFrame = nullptr;
    // The part swings evenly about x = 0, so the span is twice the farthest point: a conveyor that
    // reaches 25 covers 50.
    EXPECT_NEAR(2 * reach, cycle.span, 0.6f);
}

// "bomb_wall" and "walkway" come twice: on the later level the distance is the same and only the
// time is shorter, such as 5 s instead of 10 s for 34.
INSTANTIATE_TEST_SUITE_P(Each, CycleTest,
                         testing::ValuesIn(std::vector<Cycle>{
                             {{"conveyor"}, "传送带/Watermelon", 8, 50},
                             {{"cars"}, "Frame/Car", 16, 40},
                             {{"doll_track"}, "人偶", 12, 44},
                             {{"truck"}, "Frame/Car", 9, 40},
                             {{"shelves"}, "Rack/Shelf", 10, 15},
                             {{"bomb_wall"}, "Frame/Machine", 10, 34},
                             {{"bomb_wall", 92}, "Frame/Machine", 5, 34},
                             {{"walkway", 26}, "Frame/DUCK(Clone)1", 22, 72},
                             {{"walkway", 80}, "Frame/DUCK(Clone)1", 8, 72}}));

// The levels on which some script behaves in a way of its own.
class SpecialLevelTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(SpecialLevelTest, AnExpertEarnsGold) {
    EnterLevel(GetParam()).PlayLevel();
    driver->WaitForScene("Balance");
    driver->Wait(1);
    // Levels count from 1 and the medals from 0, so level 17 is found in entry 16.
    EXPECT_EQ(Record().LevelMedal.at(GetParam() - 1), kGoldMedal);
    EXPECT_EQ(archer->Fallbacks(), 0);
}

INSTANTIATE_TEST_SUITE_P(Each, SpecialLevelTest,
                         testing::Values(1, 2, 3, 13, 14, 15, 16, 17, 19, 21, 23, 25, 26, 27, 34, 35, 36, 65,
                                         66, 68, 70, 71, 72, 73, 76, 80, 92, 96));

}  // namespace
}  // namespace playtest
