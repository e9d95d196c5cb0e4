/*
 * Follows single shots from press to landing and checks score, arrow count, icons, marks and the
 * aim camera's state afterwards. Practise writes stage tables whose scores are out of reach and
 * then enters the level, so a test can go on shooting; a test's own changes to tables or to the
 * setup come before it. AnglesTo turns a point in the world into the angles that ShootToward
 * takes. The archer's beforeRelease and afterRelease callbacks read the scene inside a shot, where
 * the test's own lines cannot reach.
 */
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/screens/level/UIStatusView.h"
#include "game/shooting/ArrowController.h"
#include "game/shooting/RedDotMananger.h"
#include "game/shooting/Tag.h"
#include "game/targets/hits/Reactions.h"
#include "game/targets/hits/ShotEventAniBasic.h"
#include "game/targets/targets/ParadropMananger.h"
#include "support/PlayTest.h"

namespace playtest {
namespace {

using testing::HasSubstr;

constexpr std::string_view kOneFace = R"({"pieces": [{"piece": "ring_face", "at": [-10, 24, 150]}]})";
const Vec3 kFace{-10, 24, 150};
constexpr float kRingWidth = 0.8f;

class ShotTest : public PlayTest {
protected:
    // No score ends the level; with `isTimed`, neither do the arrows.
    Archer& Practise(int level, bool isTimed, std::string_view layout = kOneFace) {
        // A row is written for each level from 1 up to the one asked for. Type 2 is the timed
        // kind, here with a time of 9000, and type 1 leaves the end to the arrows.
        std::string stages = "Num,Gold,Sliver,Copper\n", types = "Num,Type,Time\n";
        for (int n = 1; n <= level; ++n) {
            stages += fmt::format("{},9000,8000,7000\n", n);
            types += fmt::format("{},{},9000\n", n, isTimed ? 2 : 1);
        }
        ReplaceAsset("Datas/Stage.csv", stages);
        ReplaceAsset("Datas/StageType.csv", types);
        return EnterLevel(level, layout);
    }

    static ArrowController& Bow() { return *ArrowController::Instance(); }
    // Gives yaw and pitch in degrees from TargetPoint along a straight line. A point as far to the
    // right as ahead and level with the bow gives {45, 0}. Wind is not allowed for, so the caller
    // has to shift the point.
    static Vec2 AnglesTo(Vec3 point) {
        const Vec3 line = Normalized(point - Bow().TargetPoint->Position());
        return {Degrees(std::atan2(line.x, line.z)), Degrees(std::asin(line.y))};
    }
    // Counts by the sprite on show, so it tells what the player sees and not the number ArrowCount
    // gives.
    static int IconsLeft() {
        return std::ranges::count_if(Hud()->ArrowList, [](const auto& icon) {
            return icon->template Require<Image>().sprite == Hud()->HaveSprite;
        });
    }
};

TEST_F(ShotTest, TheRingThatTheWindBentRayNamesScoresAndHoldsTheArrow) {
    ReplaceAsset("Datas/WindPowerData.csv",
                 "LevelID,Arrow1,Arrow2,Arrow3,Arrow4,Arrow5\n11,3/3,3/3,3/3,3/3,3/3\n");
    Practise(11, true);
    // Power 3 is halved, and a third of that scales a push of 0.02 to the lower left.
    const Vec3 wind{-0.01f, -0.01f, 0};
    RandomStream random;
    for (int shot = 0; shot < 40; ++shot) {
        // Runs through nine ring borders, 0.8 to 7.2 from the centre, and starts again at shot 9.
        // The point lies from 0.04 inside to 0.02 outside a border, where a small error in the
        // wind or the ray would name the wrong ring.
        const float border = kRingWidth * (shot % 9 + 1), angle = random.Float(0, 2 * kPi);
        const Vec3 wanted =
            kFace + Vec3(std::cos(angle), std::sin(angle), 0) * (border + random.Float(-0.04f, 0.02f));
        RayHit named;
        // The ray is cast at the moment of release, because the aim can still move until then.
        archer->beforeRelease = [&] {
            named = Physics::Raycast({Bow().TargetPoint->Position(), Bow().TargetPoint->Forward() + wind})
                        .value();
        };
        const int before = Game().ThisNowScore;
        // Aims against the wind by its push times the distance. At 150 that is 1.5 to the right
        // and 1.5 up, which the wind takes back on the way.
        archer->ShootToward(AnglesTo(wanted - wind * glm::distance(wanted, Bow().TargetPoint->Position())));

        EXPECT_NEAR(glm::distance(named.point, kFace), border, 0.1f);
        EXPECT_EQ(std::to_string(Game().ThisNowScore - before), named.collider->Object().Name());
        EXPECT_LT(glm::distance(Game().ArrowList.back()->Position(), named.point), 0.01f);
    }
    EXPECT_EQ(archer->Fallbacks(), 0);
}

TEST_F(ShotTest, ShotsSweptOverTheWholeAimRangeAllEndInEveryScene) {
    for (const char* scene : {"工地晴天", "靶场1", "室内", "室内外夕阳", "厂房夕阳"}) {
        ReplaceAsset("Datas/Condition.csv", fmt::format("Num,Name\n1,{}\n", scene));
        Practise(1, true);
        // A 7 by 7 grid of angles from -15.9 to 15.9 degrees: cell 0 is the lower left corner,
        // cell 24 straight ahead, cell 48 the upper right.
        for (int cell = 0; cell < 49; ++cell) archer->ShootToward(Vec2(cell % 7 - 3, cell / 7 - 3) * 5.3f);
        EXPECT_EQ(archer->Shots(), 49) << scene;
        EXPECT_EQ(archer->Fallbacks(), 0) << scene;
    }
}

TEST_F(ShotTest, TheFingersOffsetTurnsTheAimAtARateAndAnEarlyReleaseShootsNothing) {
    Practise(1, false);
    driver->Press({270, 600});
    const Vec3 before = Bow().CharactorCamera->Object().LocalAngles();
    // 340 units to the right and 440 up.
    for (int frame = 0; frame < 4; ++frame) driver->Move({440, 380});
    const Vec3 after = Bow().CharactorCamera->Object().LocalAngles();
    // The finger stays at one point for four frames and the view turns by 0.36 in each, so the
    // offset sets a rate and not an angle. Both axes turn alike although the offsets differ, and
    // upward is a negative x angle.
    EXPECT_NEAR(DeltaAngle(before.y, after.y), 4 * 0.36f, 1e-3);
    EXPECT_NEAR(DeltaAngle(before.x, after.x), -4 * 0.36f, 1e-3);

    driver->Wait(0.7f);
    EXPECT_EQ(Bow().CharactorCamera->fieldOfView, 47.5f);
    driver->Release();
    // An early release still plays the bow back, so IsShoting holds for a while and another draw
    // has to wait, but no arrow is used.
    EXPECT_TRUE(Game().IsShoting);
    driver->Wait(0.5f);
    EXPECT_TRUE(Archer::CanDraw());
    EXPECT_EQ(Bow().CharactorCamera->fieldOfView, 70);
    EXPECT_EQ(Hud()->ArrowCount(), 5);
}

// A ready draw whose finger the system takes away, as when the window loses the focus, plays back as one
// released over the cancel button does, whether the lift comes while away or came with the focus loss.
TEST_F(ShotTest, AReadyDrawCutOffByTheBackgroundPlaysBackAndKeepsTheArrow) {
    for (const bool isLiftedFirst : {false, true}) {
        Practise(1, false);
        driver->Press({270, 600});
        driver->WaitUntil("the shot to be ready", [] { return Game().CanShot; });
        if (isLiftedFirst) Input::Post({InputEvent::Kind::Release, {270, 600}});
        driver->SetInBackground(true);
        if (!isLiftedFirst) Input::Post({InputEvent::Kind::Release, {270, 600}});
        driver->SetInBackground(false);
        driver->Step();
        EXPECT_FALSE(Game().IsCameraChange) << isLiftedFirst;
        EXPECT_TRUE(Game().IsShoting) << "the draw plays back";
        driver->WaitUntil("the bow to be lowered", Archer::CanDraw);
        EXPECT_EQ(Hud()->ArrowCount(), 5);
        EXPECT_EQ(IconsLeft(), 5);
        EXPECT_TRUE(Game().ArrowList.empty());
        EXPECT_EQ(Bow().CharactorCamera->fieldOfView, 70);

        archer->ShootToward({0, 0});
        EXPECT_EQ(Hud()->ArrowCount(), 4) << "the next draw shoots";
    }
}

// A finger that rests where it landed leaves the aim drifting by its small step each frame, and the arrow
// still lands where the red dot was: in a target, or in the scenery where it stops.
TEST_F(ShotTest, AStillAimLandsTheArrowUnderTheReticle) {
    for (const bool isTarget : {true, false}) {
        Practise(1, false, R"({"pieces": [{"piece": "ring_face", "at": [0, 16, 150]}]})");
        // The bale's front is at z 116, well ahead of the face at 150, so the arrow stops in it.
        if (!isTarget) {
            SceneObject& bale = SceneObject::Create("Bale");
            bale.SetTag(Tag::Tu);
            bale.SetLocalPosition({0, 16, 120});
            bale.Add<BoxCollider>(Vec3(20, 20, 8));
        }
        driver->Press({270, 600});
        driver->WaitUntil("the shot to be ready", [] { return Game().CanShot; });
        driver->Wait(0.5f);
        const Vec2 reticle = Canvas::ToScreen(Vec2(RedDotMananger::_instance->redDot->Object().Position()));
        const View view = Bow().CharactorCamera->GetView();
        const Vec3 drift = Bow().CharactorCamera->Object().LocalAngles();
        // Without a drift of over half a degree the test would prove nothing about a moving aim.
        EXPECT_GT(std::abs(DeltaAngle(0, drift.x)) + std::abs(DeltaAngle(0, drift.y)), 0.5f) << "no drift";
        driver->Release();
        driver->WaitUntil("the landing", [] { return !Game().IsCameraChange; });

        // Projects the arrow through the view saved before the release: dividing by w gives -1 to
        // 1, and adding 1 and halving gives a share of the screen, so 0 becomes 0.5, the middle.
        const Vec4 clip = view.WorldToClip() * Vec4(Game().ArrowList.back()->Position(), 1);
        const Vec2 landing = (Vec2(clip) / clip.w + 1.f) / 2.f * Vec2(Screen::Width(), Screen::Height());
        EXPECT_LT(glm::distance(landing, reticle), 1) << (isTarget ? "target" : "scenery");
        EXPECT_EQ(Game().ThisNowScore > 0, isTarget);
        EXPECT_EQ(archer->Fallbacks(), 0);
    }
}

// Solid scenery whose tag has no rule of its own ends the shot as a miss at once, as the backdrop does, and
// holds the arrow.
TEST_F(ShotTest, ScenerysUnlistedTagIsAMissAtOnce) {
    for (const std::string_view tag : {"", "Gravel"}) {
        Practise(1, false);
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetTag(tag);
        wall.SetLocalPosition({0, 16, 120});
        wall.Add<BoxCollider>(Vec3(60, 60, 8));
        archer->ShootToward(AnglesTo(wall.Position()));

        EXPECT_EQ(archer->Fallbacks(), 0) << '"' << tag << '"';
        EXPECT_EQ(Game().ThisNowScore, 0);
        EXPECT_EQ(IconsLeft(), 4);
        const SceneObject& arrow = *Game().ArrowList.back();
        EXPECT_TRUE(arrow.IsActiveInScene());
        EXPECT_NEAR(arrow.Position().z, 116, 1);
    }
}

// Soil keeps a mark of where the arrow went in, facing back at the bow; metal, off which it glances, and the
// far backdrop, where it vanishes, keep none.
TEST_F(ShotTest, AnArrowLeavesAMarkOnTheSceneryWhereItLands) {
    for (const auto& [tag, isMarked] : {std::pair{Tag::Tu, true}, {Tag::Tie, false}, {Tag::Far, false}}) {
        Practise(1, false, R"({"pieces": []})");
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetTag(tag);
        wall.SetLocalPosition({0, 16, 124});
        wall.Add<BoxCollider>(Vec3(40, 40, 8));
        // The front of the wall is at 124 - 4 = 120, so the point aimed at lies on its surface and
        // the mark should be there.
        archer->ShootToward(AnglesTo({3, 18, 120}));

        std::vector<SceneObject*> marks;
        for (SceneObject* child : wall.Children())
            if (child->NameContains("Scuff") && child->IsActiveInScene()) marks.push_back(child);
        ASSERT_EQ(marks.size(), isMarked ? 1u : 0u) << tag;
        if (!isMarked) continue;
        EXPECT_NEAR(marks[0]->Position().z, 120, 0.1f) << tag;
        EXPECT_LT(glm::distance(Vec2(marks[0]->Position()), Vec2(3, 18)), 0.5f) << tag;
        EXPECT_GT(glm::dot(marks[0]->Forward(), kForward), 0.99f) << tag;
    }
}

// A tall window steps the drawn bow aside to keep it in view; the arrows must not follow it.
TEST_F(ShotTest, AnArrowLeavesFromTheSamePointInATallWindow) {
    Practise(1, false);
    // Both callbacks write to locals of this call, so each call sets its own before it shoots.
    const auto launchPoint = [&] {
        Vec3 held, launched;
        archer->beforeRelease = [&] { held = Bow().NewArrow->Position(); };
        archer->afterRelease = [&] { launched = Game().ArrowList.back()->Position(); };
        archer->ShootToward({0, 0});
        return std::pair(held, launched);
    };
    const auto [held, launched] = launchPoint();
    Screen::SetWindowSize({540, 1260});
    driver->Wait(0.5f);
    const auto [tallHeld, tallLaunched] = launchPoint();
    EXPECT_GT(glm::distance(tallHeld, held), 1) << "the bow is drawn where it was";
    EXPECT_LT(glm::distance(tallLaunched, launched), 0.01f);
}

TEST_F(ShotTest, TheWindComesFromTheColumnOfTheArrowsLeftAndABadCodeIsCalm) {
    ReplaceAsset("Datas/WindPowerData.csv",
                 "LevelID,Arrow1,Arrow2,Arrow3,Arrow4,Arrow5\n11,1/1,4/x,,4/2,2/4\n");
    Practise(11, false);
    // Five arrows left read the column Arrow5, and the power is halved: 2/4 becomes 2/2. Four read
    // 4/2 as 4/1. Three find an empty cell and two find 4/x, and both count as 0/0 with no push.
    // Each miss uses up an arrow and so moves on to the next column.
    const std::pair<const char*, Vec2> winds[] = {
        {"2/2", {-0.01f, 0.01f}}, {"4/1", Vec2(0.02f, -0.02f) / 3.f}, {"0/0", {}}, {"0/0", {}}};
    for (const auto& [code, push] : winds) {
        EXPECT_EQ(Bow().GetDirectionData(), code);
        EXPECT_LT(glm::distance(Vec2(Bow().WindDeflection()), push), 1e-6) << code;
        archer->ShootMiss();
    }
}

TEST_F(ShotTest, EachArrowUsesOneIconHoweverFastTheBowAndWhateverItHits) {
    setup.prepare = [](SaveData& record) {
        record.BowId = 11;
        record.Power = record.Force = 10;
    };
    Practise(1, false);
    SceneObject& odd = SceneObject::Create("Something odd");
    odd.SetLocalPosition({20, 16, 120});
    odd.Add<BoxCollider>(Vec3(8));

    archer->ShootBest();
    archer->ShootMiss();
    EXPECT_EQ(IconsLeft(), 3);
    archer->ShootAt("Something odd");
    EXPECT_EQ(IconsLeft(), 2);
    EXPECT_EQ(archer->Fallbacks(), 0);

    // With nothing at all to hit.
    Scenes::Find("Scenery")->SetActive(false);
    // Three of the five arrows are gone, so these two are the last, and they must count as spent
    // even though nothing stops them; the page then opens and the game pauses.
    archer->ShootToward({10, 10});
    archer->ShootToward({10, 10});
    EXPECT_TRUE(Game().isPause && Hud()->AdsPage->IsActive());
}

TEST_F(ShotTest, BadContentIsAFaultThatNamesItAndThePlayerCanStillLeave) {
    Practise(
        1, false,
        R"({"pieces": [{"piece": "piano", "at": [0, 0, 90]}, {"piece": "ring_face", "at": [0, 20, 100]}]})");
    EXPECT_THAT(TakeFaults(), testing::AllOf(HasSubstr("levels/1.json"), HasSubstr("piano")));
    // A ring's score comes from its name, and "ten" is not a number, so the hit is reported and
    // scores 0.
    Scenes::Find("Rings/10")->SetName("ten");
    archer->ShootAt("ten");
    EXPECT_THAT(TakeFaults(), HasSubstr("Rings/ten"));
    EXPECT_EQ(Game().ThisNowScore, 0);

    Practise(1, false, "{ broken");
    EXPECT_THAT(TakeFaults(), HasSubstr("levels/1.json"));
    driver->Wait(1);
    // A layout that cannot be read must still leave a level that can be paused and left.
    driver->Tap("Pause");
    driver->TapWhenReady("Leave");
    driver->WaitForScene("Select");
}

TEST_F(ShotTest, TheAirdropStandsStillDuringAShotAndPaysHalfTheCopperReward) {
    Practise(1, false);
    SceneObject& crate = Bow().ParadropMananger->Object();
    crate.SetActive(true);
    driver->Wait(12);
    Vec3 atRelease;
    archer->afterRelease = [&] {
        atRelease = crate.Position();
        driver->Wait(0.5f);
        EXPECT_EQ(crate.Position(), atRelease);
    };
    archer->ShootAt("Airdrop");
    EXPECT_EQ(Record().PlayerGold, Game().ReadStageRewardList[0].Copper / 2);
    EXPECT_EQ(std::tuple(Game().ThisNowScore, IconsLeft(), archer->Fallbacks()), std::tuple(0, 4, 0));
}

TEST_F(ShotTest, AHitSetsOffItsPropWhichTurnsThroughEveryStepOrMovesByOne) {
    Practise(1, false, R"({"pieces": [{"piece": "ring_face", "at": [0, 20, 100], "nods": true}]})");
    auto& prop = SceneObject::Create("Prop").Add<ShotEventAniBasic>();
    prop.rotateType = RotateType::YZ;
    // The angles are positions and not turns to add up: after 90 and 10 the prop ends at 40, not
    // at 140.
    prop.Ani = {{90, 0.2f}, {10, 0.2f}, {40, 0.2f}};
    // The first stop is the piece itself at 0, 20, 100, found two levels above Rings, and the
    // second is the origin. Each hit goes on by one stop, so two shots are needed to see both.
    prop.moveAnis = {{Scenes::Find("Rings")->Parent()->Parent(), 0.3f}, {Scenes::Find("ZeroPos"), 0.3f}};
    Scenes::FindFirst<TargetAnimaTion>()->EventObj = prop.Object();
    archer->ShootBest();
    EXPECT_EQ(prop.Object().LocalAngles(), Vec3(0, 40, 40));

    prop.anitype = AniType::Move;
    for (const Vec3& stop : {Vec3(0, 20, 100), Vec3(0)}) {
        archer->ShootBest();
        EXPECT_EQ(prop.Object().LocalPosition(), stop);
    }
}

}  // namespace
}  // namespace playtest
