/*
 * Drives the target movers frame by frame and checks where they put their object, when they stop
 * and which faults they report. The tests hang movers on one level that the fixture builds, most
 * of them on its single prop. Helpers count arrivals or track the range of a reading while they
 * advance the frames themselves, so successive calls in a test carry on from where the last one
 * stopped.
 */
#include <set>

#include "engine/core/Input.h"
#include "engine/platform/Device.h"
#include "game/targets/hits/Reactions.h"
#include "game/targets/levels/Battle.h"
#include "game/targets/movers/Copies.h"
#include "game/targets/movers/CurveMovers.h"
#include "game/targets/movers/Spawners.h"
#include "game/targets/movers/Throws.h"
#include "support/RuntimeTest.h"

namespace game {
namespace {

using testing::HasSubstr;

class MoversTest : public RuntimeTest {
protected:
    SceneObject& Point(Vec3 position) { return level.AddChild("Point", position); }

    // From x = 0 to 10 in a second, with half a second's rest at each end.
    WaveMoveScript& AddShuttle() {
        WaveMoveScript& mover = prop.Add<WaveMoveScript>();
        for (const float x : {0.f, 10.f})
            mover.movePos.push_back({{.pos = Point(kRight * x), .StopTime = 0.5f, .moveTime = 1}});
        return mover;
    }

    // How often the prop comes to x = 10 within that time.
    int ArrivalsIn(float seconds) {
        int arrivals = 0;
        for (int frame = 0; frame < seconds * Time::kFrameRate; ++frame) {
            // An arrival is the frame on which x becomes exactly 10, so a rest of many frames
            // there counts once. A mover that only came near 10 would count as none.
            const bool wasThere = prop.LocalPosition().x == 10;
            RunFrames(1);
            arrivals += !wasThere && prop.LocalPosition().x == 10;
        }
        return arrivals;
    }

    // The lowest and highest value of a reading within that time.
    Vec2 RangeIn(float seconds, const std::function<float()>& read) {
        // Both ends start from the reading before the first frame, so the starting value belongs
        // to the range.
        Vec2 range(read());
        for (int frame = 0; frame < seconds * Time::kFrameRate; ++frame) {
            RunFrames(1);
            range = {std::min(range.x, read()), std::max(range.y, read())};
        }
        return range;
    }

    // The prop is made from the level, so the level must be declared first. The base class has
    // started the runtime by the time either is created.
    SceneObject& level = SceneObject::Create("Level");
    SceneObject& prop = level.AddChild("Prop");
};

TEST_F(MoversTest, APathIsRunTwiceMoreThanItsPeriod) {
    AddShuttle().MovePeriod = 1;
    // A round trip takes at most 3 seconds, so 20 leave ample time for a fourth run. A count of 3
    // therefore means that the path has ended, and the last x shows that it ended at the far end.
    EXPECT_EQ(ArrivalsIn(20), 3);
    EXPECT_EQ(prop.LocalPosition().x, 10);
}

TEST_F(MoversTest, APathThatDestroysDoesSoAfterItsLastRest) {
    // The path lasts 0.5 + 1 + 0.5 = 2 seconds, so the mover is there at 1.9 and gone at 2.2. The
    // Ref turns false when its component goes, where a plain reference would dangle.
    const Ref<WaveMoveScript> mover = AddShuttle();
    mover->MoveOverIsDes = true;
    RunSeconds(1.9f);
    EXPECT_TRUE(mover);
    RunSeconds(0.3f);
    EXPECT_FALSE(mover);
}

TEST_F(MoversTest, ResetPosStartsTheLegAgainFromWhereThePropBegan) {
    WaveMoveScript& mover = AddShuttle();
    RunSeconds(1.3f);
    // The prop is 0.8 seconds into its leg here. Half a second later it is expected at 5, the
    // middle of the leg, so the reset goes back to x = 0 without a new rest.
    mover.ResetPos();
    RunSeconds(0.5f);
    EXPECT_NEAR(prop.LocalPosition().x, 5, 0.2f);
}

TEST_F(MoversTest, ARotatorSweepsBothSidesAboutYButReturnsToZeroAboutX) {
    for (const auto& [axis, lowest] : {std::pair(RotateType::Y, -45.f), {RotateType::X, 0.f}}) {
        ObjectRotate& mover = level.AddChild("Rotator").Add<ObjectRotate>();
        mover.M_Rotate = axis;
        mover.IsRotation = LoopMode::ClockwiseOrAnticlockwise;
        mover.RoatateAngle = 45;
        mover.RotateTime = 1;
        mover.StopTime = mover.WaitTime = 0.2f;
        // The sum reads whichever axis turns, as the other stays at 0. Exact equality demands that
        // the sweep reaches its ends and never passes them.
        EXPECT_EQ(RangeIn(5, [&] { return mover.vector3.x + mover.vector3.y; }), Vec2(lowest, 45));
    }
}

// F and G freeze and resume every mover as a shot does, but only as a debug aid.
TEST_F(MoversTest, TheKeysFAndGFreezeAndResumeTheMoversOnlyAsADebugAid) {
    ObjectRotate& mover = level.AddChild("Rotator").Add<ObjectRotate>();
    mover.M_Rotate = RotateType::Y;
    // A full turn in 60 seconds is so slow that the angle cannot come round to an earlier value
    // during the test, which would look like a freeze.
    mover.RoatateAngle = 360;
    mover.RotateTime = 60;
    const auto hit = [&](Key key) {
        Input::Post({.kind = InputEvent::Kind::Key, .key = key});
        RunFrames(1);
    };
    for (const bool hasDebugAids : {false, true}) {
        Services::Get<Device>().hasDebugAids = hasDebugAids;
        hit(Key::F);
        const float frozen = mover.vector3.y;
        RunSeconds(0.5f);
        EXPECT_EQ(mover.vector3.y == frozen, hasDebugAids) << hasDebugAids;
        hit(Key::G);
        RunSeconds(0.5f);
        EXPECT_NE(mover.vector3.y, frozen) << hasDebugAids;
    }
}

TEST_F(MoversTest, ABouncePairPassesOverAnEmptySlot) {
    level.Add<BounceMananager>().BounceperiodTime = 1;
    BounceRotate& mover = prop.Add<BounceRotate>();
    mover.maxangle = 30;
    mover.BounceTime = 0.4f;
    const auto angle = [&] { return mover.vector3.x; };
    // The windows end at 0.95, 1.95 and 2.95 seconds, just before each turn of one second changes,
    // so none catches the start of the next swing. The empty slot keeps its whole second, in which
    // nothing moves.
    EXPECT_NEAR(RangeIn(0.95f, angle).y, 30, 0.1f);
    EXPECT_EQ(RangeIn(1, angle).y, 0);
    EXPECT_NEAR(RangeIn(1, angle).y, 30, 0.1f);
}

TEST_F(MoversTest, AThrowComesBackDownAndABalloonStartsAgain) {
    const auto addThrow = [&](std::string_view name) -> ItemThrow& {
        ItemThrow& mover = level.AddChild(name).Add<ItemThrow>();
        mover.MoveDis = 10;
        mover.TotalTime = 2;
        mover.WaitTime = 0.5f;
        return mover;
    };
    const Ref<ItemThrow> fruit = addThrow("Fruit"), balloon = addThrow("气球");
    fruit->NeedDes = true;
    RunSeconds(1.5f);
    // After the wait, one of the 2 seconds has passed. The fruit goes out and back in that time
    // and is at its far point of 10, while the balloon goes one way and is halfway.
    EXPECT_NEAR(fruit->Object().LocalPosition().x, 10, 0.1f);
    EXPECT_NEAR(balloon->Object().LocalPosition().x, 5, 0.2f);
    RunSeconds(1.2f);
    EXPECT_FALSE(fruit);
    EXPECT_EQ(balloon->Object().LocalPosition().x, 0);
}

TEST_F(MoversTest, ACurveIsSampledUpToItsShare) {
    BezierCurve& curve = prop.Add<BezierCurve>();
    for (int i = 0; i < 8; ++i) curve.moveTran.emplace_back(Point(kRight * (10.f * i)));
    // Samples lie 0.01 apart and stop below the share: 0.505 takes 0.00 to 0.50, which is 51
    // points. Each call to Info replaces the earlier points, or the sizes would add up.
    for (const auto& [share, points] : {std::pair(0.f, 0), {0.505f, 51}, {1.f, 100}}) {
        curve.currcoefficient = share;
        curve.Info();
        EXPECT_EQ(std::ssize(curve.vecList), points);
    }
    // Control points 10 apart from 0 to 70 make x = 70 * t, and the last sample is at t = 0.99,
    // hence 69.3.
    EXPECT_NEAR(curve.vecList.back().x, 69.3f, 0.01f);
}

// Far more copies in one second of the clock than there are random numbers for their names.
TEST_F(MoversTest, LiveCopiesAndTheirReactionsNeverShareAName) {
    prop.SetActive(false);
    prop.AddChild("Face").Add<ShootingFollow>();
    BulleyeRoll& spawner = level.Add<BulleyeRoll>();
    for (int i = 0; i < 150; ++i) spawner.InstaceObj(prop);
    for (int i = 0; i < 3; ++i) CloneInPlace(prop);

    std::set<std::string> names;
    for (const SceneObject* object : level.Subtree()) names.insert(object->Name());
    // A name shared by two objects enters the set once, so a clash would bring the count below
    // 307, which is two names for each of the 153 copies and one more.
    EXPECT_EQ(names.size(), 1 + 2 * 153);
    EXPECT_THAT(level.Child(1).Name(), testing::MatchesRegex("-?[0-9]+Prop\\(Clone\\)[0-9]+"));
}

TEST_F(MoversTest, AnEmptyListIsOneFaultThatNamesTheObject) {
    level.AddChild("Glider").Add<WaveMoveScript>();
    level.AddChild("Roller").Add<PathRoll>();
    level.AddChild("Curve").Add<BezierCurve>();
    level.AddChild("Spawner").Add<BulleyeRoll>();
    AddShuttle();
    // The shuttle still arrives at 1.5 seconds, so the faults of the other movers do not hold it
    // up. Four faults after all these frames mean one for each empty list, not one a frame.
    EXPECT_EQ(ArrivalsIn(2), 1);
    EXPECT_EQ(Faults::Count(), 4);
    EXPECT_THAT(TakeFaults(), testing::AllOf(HasSubstr("Level/Glider"), HasSubstr("Level/Roller"),
                                             HasSubstr("Level/Curve"), HasSubstr("Level/Spawner")));
}

TEST_F(MoversTest, TheDesignersFormSetsUpAWorkingPath) {
    Battle& form = level.Add<Battle>();
    form.运动物体 = prop;
    form.运动类型 = Sports::平移;
    form.AddSport();
    // The second call must leave a single mover on the prop, as the component count below checks.
    form.AddSport();
    form.移动点数量 = 2;
    form.AddPointobject();
    form.点的坐标[1] = kRight * 10.f;
    form.SetPointVec();
    form.移动周期 = 2;
    form.SetMoveFinal();
    EXPECT_EQ(prop.Components().size(), 1);
    // A period of 2 gives two runs and two more, hence four arrivals.
    EXPECT_EQ(ArrivalsIn(2), 4);
}

}  // namespace
}  // namespace game
