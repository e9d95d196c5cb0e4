/*
 * These tests play real matches of the three types, with the archer shooting for the player and
 * the NPC left to its own timing or given a chosen target. The race and the classic match go by
 * turns, so their tests wait for the NPC after each shot, while the duel runs on a clock and its
 * tests wait for seconds. The last two check the spots that the NPC aims at, first as they are
 * collected and then as seen from where it shoots.
 */
#include "game/foundation/core/MessageCentre.h"
#include "game/pvp/MatchFixture.h"
#include "game/pvp/PvpShotDotSen.h"
#include "game/shooting/Arrow.h"
#include "game/shooting/ArrowController.h"

namespace game {
namespace {

using playtest::Driver;
using testing::ElementsAre;

using RaceTest = MatchFixture;
using ClassicTest = MatchFixture;
using DuelTest = MatchFixture;
using ScoreSpotTest = MatchFixture;

// Walks all the roots of the scene and keeps only the NPC's arrows, since the player's are of the
// same class.
std::vector<Ref<Arrow>> NpcArrows() {
    std::vector<Ref<Arrow>> arrows;
    for (SceneObject* root : Scenes::Roots())
        std::ranges::copy(root->GetAllInSubtree<Arrow>(true), std::back_inserter(arrows));
    std::erase_if(arrows, [](const Ref<Arrow>& arrow) { return arrow->GetArrow() != ArrowType::Npc; });
    return arrows;
}

// Fetches the function registered under this name and calls it for its answer, so it needs a
// running match.
bool ComboBurns() {
    return MessageCentre::SenMessage("TimeSlider")();
}

TEST_F(RaceTest, EveryMissHandsTheTurnOverOnceAndTheFifthNpcArrowEndsIt) {
    Enter(GamePattern::PvpRace);
    for (int shot = 1; shot <= 5; ++shot) {
        // Odd shots of the NPC go into the ground and even ones into the sky, so a turn has to end
        // both with and without something being hit. The player's two kinds of miss alternate in
        // the same way.
        AimNpcAt(shot % 2 ? kGround : kSky);
        shot % 2 ? archer.ShootToward({0, 15}) : archer.ShootMiss();
        // Each shot turns one more arrow icon into the empty one.
        EXPECT_EQ(
            std::ranges::count(Hud()->ArrowPool, Hud()->NoSprite, [](auto icon) { return icon->sprite; }),
            shot);
        EXPECT_FALSE(playtest::Archer::CanDraw());
        WaitForTheNpc();
        // After the fifth the match is over, and there is no turn to come back.
        if (shot == 5) break;
        // A second hand-over would take the turn away again.
        driver.Wait(5);
        ASSERT_EQ(Camera::Main(), ArrowController::Instance()->CharactorCamera.Get());
        ASSERT_EQ(Npc().ArrowCount, shot);
    }
    driver.WaitForScene("Balance");
    EXPECT_EQ(Match().PlyerPvpShotScore + Match().NpcShotScore, 0);
}

TEST_F(RaceTest, AnNpcThatIsBehindHitsItsSpotAndItsCameraStaysThere) {
    Enter(GamePattern::PvpRace);
    // Good equipment shortens the flight, but not the path of the NPC's camera.
    Game().CameraSpeed = 0.6f;
    auto& spots = LevelManangr::_instance().ScoreList;
    // The list is the game's own, so the NPC now has only spots worth 4 to aim at. The player's
    // best shots keep it behind.
    std::erase_if(spots, [](const ScoreGameObj& spot) { return spot.Score != 4; });
    for (int shot = 1; shot <= 4; ++shot) {
        archer.ShootBest();
        // Waits for the total to pass that of the shots before: the third hit is seen once the
        // score is above 8. The check below then finds 12, so a hit counted twice would fail.
        driver.WaitUntil("the NPC's hit", [&] { return Match().NpcShotScore > 4 * (shot - 1); });
        driver.Wait(1.1f);
        EXPECT_EQ(Match().NpcShotScore, 4 * shot);
        EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), spots[0].Tran->Position()), 60);
    }
}

// The player's shot comes first, because the hint belongs to the NPC's turn. Choosing an emoji
// closes the box and shows the emoji without a hint.
TEST_F(RaceTest, ATapInTheNpcsTurnGetsAHintUnlessItIsOnAnEmoji) {
    Enter(GamePattern::PvpRace);
    archer.ShootBest();
    driver.Tap("Emoji");
    driver.TapWhenReady("EmojiCool");
    EXPECT_FALSE(Hud()->HintPanel->IsActive());
    EXPECT_FALSE(Hud()->EmojiKuang->IsActive());
    EXPECT_TRUE(Hud()->EmojiShowBg->IsActive());

    driver.Press({270, 480});
    driver.Release();
    EXPECT_TRUE(Driver::Shows("WAIT FOR YOUR TURN"));
    // The tap must not start drawing the bow either.
    EXPECT_FALSE(Game().isDown);
    driver.Wait(2.1f);
    EXPECT_FALSE(Hud()->HintPanel->IsActive());
    EXPECT_FALSE(Hud()->EmojiShowBg->IsActive());
}

TEST_F(RaceTest, AnAvatarThatTheGameLacksIsShownAsTheDefaultOne) {
    // Changed before the match is entered, so that its screen is built with the unknown name.
    Record().PlayerIcon = "Retired";
    Enter(GamePattern::PvpRace);
    EXPECT_EQ(Hud()->PlayerIcon->sprite, Sprite::Load("UiIcon/None"));
}

TEST_F(RaceTest, LeavingWhileEitherSidesArrowFliesLeavesTheNextLevelSound) {
    for (const bool onNpcsTurn : {true, false}) {
        Enter(GamePattern::PvpRace);
        const auto leave = [&] {
            driver.Tap("Pause");
            driver.TapWhenReady("Leave");
        };
        if (onNpcsTurn) {
            archer.ShootBest();
            driver.WaitUntil("the NPC's shot", [] { return Npc().ArrowCount == 1; });
            leave();
        } else {
            // The archer calls this once the arrow is off, so the match is left in mid-flight. It
            // is cleared afterwards, or the shot in the next level would try to leave as well.
            archer.afterRelease = leave;
            archer.ShootBest();
            archer.afterRelease = nullptr;
        }
        driver.WaitForScene("Select");
        playtest::EnterNewestLevel(driver);
        archer.ShootBest();
        // The full 10 in a common level shows that nothing of the abandoned match still holds the
        // bow or the score.
        EXPECT_EQ(Game().ThisNowScore, 10);
        // Enter waits for this scene on the next pass.
        Game().LoadScene("StartScene");
    }
}

TEST_F(ClassicTest, ATieAddsAShotAndTwoRoundsWinTheMatch) {
    Enter(GamePattern::PvpClassic);
    AimNpcAt(kGround);
    // One shot from each side. The NPC only knows a point on the ground, so it does not score by
    // itself.
    const auto exchange = [&](bool hits) {
        hits ? archer.ShootBest() : archer.ShootMiss();
        WaitForTheNpc();
    };
    const auto isLit = [](Ref<SceneObject> row, int round) {
        return row->Child(round).Require<Image>().GetColor() == kWhite;
    };

    // A round has two shots each. Both sides miss both, so a third is added, the text says 3/3,
    // and the hit that follows wins the first star.
    exchange(false);
    exchange(false);
    EXPECT_EQ(Hud()->YourNumRoundText->GetText(), "3/3");
    EXPECT_FALSE(isLit(Hud()->StarPool, 0));
    exchange(true);
    EXPECT_TRUE(isLit(Hud()->StarPool, 0));

    // The totals run on, so the next round goes to whoever leads then.
    Match().NpcShotScore = 15;
    // The 15 puts the NPC ahead of the player's one hit, so two more misses give it the second
    // round.
    exchange(false);
    exchange(false);
    EXPECT_TRUE(isLit(Hud()->NpcStartPool, 1));
    EXPECT_FALSE(isLit(Hud()->StarPool, 1));

    exchange(true);
    // The player has passed the NPC again, but the round still has a shot to go, so the match must
    // not be over yet.
    ASSERT_TRUE(Hud());
    exchange(true);
    driver.WaitForScene("Balance");
    EXPECT_GT(Match().PlyerPvpShotScore, Match().NpcShotScore);
    // The word is Chinese for a draw, and only the first round was tied.
    EXPECT_EQ(driver.Logged("平局"), 1);
}

TEST_F(DuelTest, ThreeScoresOfEightBurnTheArrowUntilALowOneOrTheDrain) {
    Enter(GamePattern::Pvp);
    const auto score = [&](std::initializer_list<int> scores) {
        for (const int points : scores) Hud()->AddScore(points, ArrowType::Player);
        driver.Wait(0.8f);
    };
    // The 7 breaks the run begun by 8 and 10, so the two nines make only two in a row. The next 8
    // is the third.
    score({8, 10, 7, 9, 9});
    EXPECT_FALSE(ComboBurns());
    score({8});
    EXPECT_TRUE(ComboBurns());
    EXPECT_TRUE(Driver::Shows("X3"));
    score({5});
    EXPECT_FALSE(ComboBurns());

    score({8, 8, 8});
    // With the 0.8 seconds inside `score`, the arrow still burns after 14.8 seconds without a hit
    // and is out after 15.8.
    driver.Wait(14);
    EXPECT_TRUE(ComboBurns());
    driver.Wait(1);
    EXPECT_FALSE(ComboBurns());
    EXPECT_TRUE(Driver::Shows("X0"));
}

TEST_F(DuelTest, AnNpcMissOnlyResumesTheMovers) {
    Enter(GamePattern::Pvp, 6);
    const Ref<SceneObject> mover = LevelManangr::_instance().ScoreList.front().Tran;
    AimNpcAt(kGround);
    // The targets stand still while the NPC's arrow flies, so the place is noted as soon as the
    // arrow exists.
    driver.WaitUntil("the NPC's shot", [] { return !NpcArrows().empty(); });
    const Vec3 frozenAt = mover->Position();
    driver.Wait(0.2f);
    EXPECT_EQ(mover->Position(), frozenAt);

    // As if an arrow of the player's were on its way.
    Game().IsCameraChange = true;
    driver.Wait(4);
    EXPECT_NE(mover->Position(), frozenAt);
    // The miss sets the targets moving again but must leave this flag alone, or it would end the
    // flight of the player's own arrow.
    EXPECT_TRUE(Game().IsCameraChange);
}

TEST_F(DuelTest, TheNpcWaitsForASpotThenShootsOnUntilTheClockEndsIt) {
    Enter(GamePattern::Pvp);
    // Takes the spots away and leaves the list empty, so the NPC has nothing to aim at until they
    // are put back.
    const auto spots = std::exchange(LevelManangr::_instance().ScoreList, {});
    driver.Wait(10);
    EXPECT_THAT(NpcArrows(), testing::IsEmpty());

    LevelManangr::_instance().ScoreList = spots;
    driver.Wait(35);
    // Arrows that have landed are still counted, so this is the number of shots.
    EXPECT_EQ(NpcArrows().size(), 6u);
    EXPECT_GT(Match().NpcShotScore, 0);
    EXPECT_EQ(Hud()->NpcScore->GetText(), std::to_string(Match().NpcShotScore));
    // After the 45 seconds waited so far the match was still on, and a moment later it has ended
    // by itself.
    driver.Wait(1.2f);
    EXPECT_EQ(Scenes::ActiveName(), "Balance");
}

TEST_F(DuelTest, AnArrowWhoseTargetHasMovedAwayStillLands) {
    Enter(GamePattern::Pvp);
    // Lifts the targets away once the arrow is off. The flight still has to end, with no points,
    // and give the bow back, or the player could not shoot again.
    archer.afterRelease = [] {
        for (const ScoreGameObj& spot : LevelManangr::_instance().ScoreList)
            spot.Tran->Ancestor(3).SetLocalY(500);
    };
    archer.ShootBest();
    EXPECT_EQ(Match().PlyerPvpShotScore, 0);
    EXPECT_TRUE(playtest::Archer::CanDraw());
}

TEST_F(DuelTest, TheArcherWithoutAViewShootsEveryFiveSeconds) {
    Enter(GamePattern::Pvp);
    // Stops the NPC's shooting that belongs to the scene, so that the arrows counted below are the
    // new robot's.
    ArrowController::Instance()->Stop("TimeRobotShot");
    SceneObject& shelf = SceneObject::Create("Shelf");
    // Under an inactive parent the robot does not start until its parts are filled in.
    shelf.SetActive(false);
    SceneObject& figure = Instantiate("Prefabs/Item/RobotHaveCamera", shelf);
    auto& model = figure.Require<RobotCameraController>();
    model.SetEnabled(false);
    auto& robot = figure.Add<RobotController>();
    // Both controllers share the base RobotShooter, so one list of member pointers copies the
    // parts from the model to the robot.
    for (const auto part : {&RobotShooter::Arrow, &RobotShooter::ArrowPool, &RobotShooter::arrowAni,
                            &RobotShooter::Xian1, &RobotShooter::Xian2, &RobotShooter::exitposObj,
                            &RobotShooter::recoverObj, &RobotShooter::RayStartPos})
        robot.*part = model.*part;
    robot.RobotCamera = model.RobotCamera;
    shelf.SetActive(true);

    driver.Wait(6.9f);
    EXPECT_THAT(NpcArrows(), testing::IsEmpty());
    // Three shots in these 13 seconds fit a gap of five, with the first soon after the wait above.
    driver.Wait(13);
    EXPECT_EQ(NpcArrows().size(), 3u);
    EXPECT_GT(Match().NpcShotScore, 0);
}

TEST_F(ScoreSpotTest, SpotsRegisterDepthFirstUpToABadName) {
    SceneObject& level = SceneObject::Create("Level");
    // Kept inactive until ShotDot is set, since the spots are collected when the level wakes.
    level.SetActive(false);
    SceneObject& spots = level.AddChild("ShotDot");
    spots.AddChild("10");
    spots.AddChild("9").SetActive(false);
    spots.AddChild("8").AddChild("4");
    for (const char* name : {"6", "six", "5"}) spots.AddChild(name);
    level.Add<PvpShotDotSen>().ShotDot = spots;
    level.SetActive(true);

    std::vector<int> worths;
    for (const ScoreGameObj& spot : LevelManangr::_instance().ScoreList) worths.push_back(spot.Score);
    // The inactive 9 is left out, and the 4 follows its parent 8. The name "six" is no number and
    // ends the walk, so the 5 after it is not reached.
    EXPECT_THAT(worths, ElementsAre(10, 8, 4, 6));
    // Taking the fault here also empties the list, which the fixture checks at its end.
    EXPECT_EQ(Faults::Take().size(), 1u);
}

// Moving faces are looked at all along their way.
TEST_F(ScoreSpotTest, TheNpcSeesEverySpotOfEveryStageAsItsWorth) {
    for (const GamePattern pattern : {GamePattern::Pvp, GamePattern::PvpRace, GamePattern::PvpClassic}) {
        for (int stage = 1; stage <= 8; ++stage) {
            Enter(pattern, stage);
            // In a duel the view is from the player's starting point, and in the other types from
            // the NPC's own.
            const Vec3 eye =
                (pattern == GamePattern::Pvp ? ArrowController::Instance()->Startpos : Npc().RayStartPos)
                    ->Position();
            // Without any spots the loops below would check nothing and pass.
            ASSERT_THAT(LevelManangr::_instance().ScoreList, testing::Not(testing::IsEmpty()));
            for (int look = 0; look < 20; ++look, driver.Wait(0.5f)) {
                for (const auto& [worth, spot] : LevelManangr::_instance().ScoreList) {
                    // The first thing on the line from the eye has to be named after the spot's
                    // worth. Anything standing in front has another name, and the message tells
                    // what it is.
                    const SceneObject& seen =
                        Physics::Raycast({eye, spot->Position() - eye})->collider->Object();
                    ASSERT_EQ(seen.Name(), std::to_string(worth))
                        << spot->Path() << " behind " << seen.Path();
                }
            }
            Game().LoadScene("StartScene");
        }
    }
}

}  // namespace
}  // namespace game
