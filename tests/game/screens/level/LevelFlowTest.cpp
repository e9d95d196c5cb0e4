/*
 * Plays whole levels, from the tutorial or the hub to the result page and on to the next level,
 * and checks medals, payments, arrows, pauses and logged reports. The constructor replaces the
 * level tables, so scores and rewards are round figures the tests can add up. A test enters a
 * level, shoots a set number of tens and misses through the archer, and waits for the scene that
 * follows. The archer works on the current driver, so it is made anew once a game has been
 * started.
 */
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/save/IOHelper.h"
#include "game/screens/level/UIStatusView.h"
#include "game/shooting/ArrowController.h"
#include "support/PlayTest.h"

namespace playtest {
namespace {

constexpr std::string_view kOneFace = R"({"pieces": [{"piece": "ring_face", "at": [4, 20, 110]}]})";

class LevelFlowTest : public PlayTest {
protected:
    // Every level has the medals at 40, 30 and 20, paying 300, 200 and 100; level 6 lasts 12 seconds.
    LevelFlowTest() {
        // The medal columns run in opposite orders: the stage row 3,40,30,20 begins with gold, the
        // reward row 3,100,200,300,2 with copper. Swapping them would pay the wrong medal.
        std::string stages = "Num,Gold,Sliver,Copper\n", rewards = "Num,Copper,Sliver,Gold,Skill\n",
                    types = "Num,Type,Time\n";
        for (int level = 1; level <= GameDefines::kLevelCount; ++level) {
            stages += fmt::format("{},40,30,20\n", level);
            rewards += fmt::format("{},100,200,300,2\n", level);
            // Every row has the 12 seconds, but only type 2, given to level 6, makes a level run
            // against the clock.
            types += fmt::format("{},{},12\n", level, level == 6 ? 2 : 1);
        }
        ReplaceAsset("Datas/Stage.csv", stages);
        ReplaceAsset("Datas/StageReward.csv", rewards);
        ReplaceAsset("Datas/StageType.csv", types);
    }

    // The tens come first, so with four of them the level is already won in gold and no miss may
    // follow.
    void Shoot(int tens, int misses) {
        for (int i = 0; i < tens; ++i) archer->ShootBest();
        for (int i = 0; i < misses; ++i) archer->ShootMiss();
    }

    void EnterTutorial() {
        // With the tutorial not yet passed, Play leads straight into its scene and not to the hub.
        Launch().WaitForScene("StartScene");
        driver->Tap("Play");
        driver->WaitForScene("工地晴天");
        archer.emplace(*driver);
    }

    int StepsSent() const { return driver->Logged("fw_guide_step"); }
};

TEST_F(LevelFlowTest, TheTutorialWalksThroughItsEightSteps) {
    EnterTutorial();
    // A press let go at once is no shot and must not count as having drawn the bow.
    driver->Press({270, 500});
    driver->Release();
    EXPECT_FALSE(Hud()->CameraMoveComp);
    archer->ShootMiss();
    EXPECT_EQ(StepsSent(), 2);

    // Each of the first two hits is followed by a pause that shows the next wind, and Continue has
    // to end it before another arrow can be shot.
    for (const char* wind : {"1.50", "3.00"}) {
        archer->ShootBest();
        driver->Wait(2);
        EXPECT_TRUE(Driver::Shows(wind) && Game().isPause) << wind;
        driver->Tap("Continue");
    }
    archer->ShootBest();
    EXPECT_EQ(Game().ThisNowScore, 30);
    driver->TapWhenReady("End");
    driver->WaitForScene("Select");
    EXPECT_EQ(StepsSent(), 8);
    EXPECT_TRUE(Record().HavePassedFirsTutorial && Game().GamePattern == GamePattern::Common);
}

TEST_F(LevelFlowTest, SkippingTheTutorialWhileItIsPausedPassesItAndLetsTimeRun) {
    EnterTutorial();
    archer->ShootBest();
    driver->Wait(2);
    driver->Tap("Skip");
    driver->WaitForScene("Select");
    EXPECT_TRUE(Record().HavePassedFirsTutorial);
    // The tutorial was left during its pause, so a time scale still at 0 would freeze the hub.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelFlowTest, EachMedalPaysUnlocksAndIsSavedOnce) {
    for (const auto& [tens, medal, gold] :
         {std::tuple(4, kGoldMedal, 300), {3, kSilverMedal, 200}, {2, kCopperMedal, 100}}) {
        setup.prepare = nullptr;
        EnterLevel(3, kOneFace);
        // Gold ends the level with an arrow to spare.
        Shoot(tens, medal == kGoldMedal ? 0 : 5 - tens);
        driver->WaitForScene("Balance");
        driver->Wait(5);
        // Read back from the file, not from the record in memory, so this shows that the result
        // was really stored.
        const SaveData saved = IOHelper::GetData(GameDefines::SAVEDATA_FILENAME()).value();
        // Index 2 is level 3. Winning it with any medal makes 4 the newest level and gives 2 skill
        // points.
        EXPECT_EQ(std::tuple(saved.NowLevel, saved.LevelMedal[2], saved.PlayerGold, saved.PlayerSkill),
                  std::tuple(4, medal, gold, 2));
        // The logged result runs against the medal's own number. A failed level logs 0 and one
        // that is left logs -1, as other tests here check.
        EXPECT_EQ(driver->Logged(fmt::format("fw_stage_end id=3 result={}", 4 - medal)), 1);
        driver->Tap("Double");
        // The button is gone after one use, so the reward can be doubled only once, such as 300 to
        // 600.
        EXPECT_FALSE(Driver::CanTap("Double"));
        EXPECT_EQ(Record().PlayerGold, 2 * gold);
        // The next-level button that then shows stands beside the map button, as the one before it did.
        const std::vector<Element> shown = Driver::VisibleUi();
        const auto next = std::ranges::find(shown, "NEXT LEVEL", &Element::text);
        const auto back =
            std::ranges::find_if(shown, [](const Element& e) { return e.path.ends_with("Back"); });
        ASSERT_TRUE(next != shown.end() && back != shown.end());
        EXPECT_NEAR(next->point.y, back->point.y, 10);
    }
}

TEST_F(LevelFlowTest, AReplayKeepsTheBetterMedalAndPaysNoTalent) {
    EnterLevel(3, kOneFace);
    Shoot(4, 0);
    driver->TapWhenReady("Back");
    driver->TapWhenReady("3");
    driver->TapWhenReady("Play");
    driver->WaitForScene(Game().GetCondition());
    // Two tens make 20, a copper medal. Its 100 adds to the 300 of the first win, but the gold
    // medal stays and the skill points remain at 2.
    Shoot(2, 3);
    driver->WaitForScene("Balance");
    EXPECT_EQ(
        std::tuple(Record().NowLevel, Record().LevelMedal[2], Record().PlayerGold, Record().PlayerSkill),
        std::tuple(4, kGoldMedal, 400, 2));
}

TEST_F(LevelFlowTest, TheContinueGivesThreeArrowsOnceAndAFailGrantsNothing) {
    EnterLevel(3, kOneFace);
    // One ten is short of the 20 for copper and uses up all five arrows with the misses, which
    // brings up the offer to continue.
    Shoot(1, 4);
    driver->TapWhenReady("Continue");
    // Two of the three extra arrows leave the level running; the third ends it, with no second
    // offer.
    Shoot(0, 2);
    EXPECT_TRUE(Hud());
    Shoot(0, 1);
    driver->WaitForScene("Balance");
    EXPECT_EQ(std::tuple(Record().NowLevel, Record().PlayerGold, driver->Logged("result=0")),
              std::tuple(3, 0, 1));
    driver->Tap("Retry");
    driver->WaitForScene(Game().GetCondition());
    // The retry starts from a score of 0 and five arrows, keeping neither the old ten nor the
    // extra arrows.
    EXPECT_EQ(std::tuple(Game().NowLevel, Game().ThisNowScore, Hud()->ArrowCount()), std::tuple(3, 0, 5));
}

TEST_F(LevelFlowTest, ReleasingOverTheCancelButtonKeepsTheArrow) {
    EnterLevel(3, kOneFace);
    driver->Press({270, 500});
    // The cancel button appears only after the bow has been held for between 1.6 and 1.8 seconds.
    driver->Wait(1.6f);
    EXPECT_FALSE(Driver::CanTap("CancelButton"));
    driver->Wait(0.2f);
    const std::vector<Element> shown = Driver::VisibleUi();
    const auto cancel = std::ranges::find(shown, "CANCEL", &Element::text);
    ASSERT_NE(cancel, shown.end());
    // The finger is still down here, so letting go over the button cancels the shot instead of
    // loosing it.
    driver->Move(cancel->point);
    driver->Release();
    driver->Wait(0.6f);
    EXPECT_TRUE(Archer::CanDraw() && !Driver::CanTap("CancelButton"));
    EXPECT_EQ(Hud()->ArrowCount(), 5);
}

TEST_F(LevelFlowTest, ThePauseHoldsTheClockWhichThenRunsOut) {
    EnterLevel(6, kOneFace);
    // Two tens secure copper before the pause, so the level counts as won when its time runs out.
    Shoot(2, 0);
    driver->Tap("Pause");
    // Longer than the 12 seconds of the level, so a clock that ran on during the pause would have
    // ended it.
    driver->Wait(20);
    driver->Tap("Music");
    EXPECT_TRUE(Record().MuteBgm);
    driver->Tap("Resume");
    driver->WaitUntil("the end", [] { return Driver::Shows("TIME OUT"); });
    driver->WaitForScene("Balance");
    EXPECT_EQ(Record().LevelMedal[5], kCopperMedal);
}

TEST_F(LevelFlowTest, LeavingDuringAMissDoesNotSwallowAReportOfTheNextLevel) {
    EnterLevel(3, kOneFace);
    Scenes::Find("Scenery")->SetActive(false);
    // Called from within the shot once the arrow is released, so the level is left while the miss
    // is still being dealt with.
    archer->afterRelease = [this] {
        EXPECT_TRUE(Game().HaveToChange);
        driver->Tap("Pause");
        driver->TapWhenReady("Leave");
    };
    archer->ShootToward({10, 10});
    EXPECT_EQ(driver->Logged("id=3 result=-1"), 1);
    EnterNewestLevel(*driver);
    // A new archer also drops the hook above, which would otherwise leave this level too.
    archer.emplace(*driver).ShootMiss();
    EXPECT_EQ(archer->Fallbacks(), 0);
}

TEST_F(LevelFlowTest, NextTakesTheNextLevelsRulesButNothingFollowsTheLast) {
    // Level 6 is reached through the Next button and not through EnterLevel, so its layout has to
    // be put in place here.
    ReplaceAsset("levels/6.json", std::string(kOneFace));
    EnterLevel(5, kOneFace).PlayLevel();
    driver->TapWhenReady("Next");
    driver->WaitForScene(Game().GetCondition());
    // Level 5 is not timed, so the visible clock shows that the rules of level 6 were taken over.
    EXPECT_TRUE(Game().NowLevel == 6 && Hud()->TimeUI->IsActive());

    setup.prepare = nullptr;
    EnterLevel(GameDefines::kLevelCount, kOneFace).PlayLevel();
    driver->TapWhenReady("Next");
    driver->WaitForScene("Select");
    // One past the last level stands for all levels won, and Next then returns to the hub.
    EXPECT_EQ(Record().NowLevel, 361);
}

// The skip button is pressed in the very frame in which the first wind's pause would begin, and in the
// frames around it. The runs are alike up to the press, so the first one tells which frame that is.
TEST_F(LevelFlowTest, SkippingAsTheWindPauseBeginsLeavesTheHubRunning) {
    // Thrown from the release hook to break out of ShootBest, which would otherwise go on running
    // frames that this test has to count itself.
    struct Released {};
    const auto shootTheFirstScoringArrow = [this] {
        EnterTutorial();
        archer->afterRelease = [] { throw Released{}; };
        try {
            archer->ShootBest();
        } catch (const Released&) {
        }
    };
    shootTheFirstScoringArrow();
    int framesToPause = 0;
    // Moves on one frame at a time to find the first paused one. The limit keeps a pause that
    // never comes from looping forever.
    for (; !Game().isPause && framesToPause < 1000; ++framesToPause) driver->Wait(1.f / Time::kFrameRate);
    ASSERT_TRUE(Game().isPause);

    // A tap clicks in its second frame.
    for (const int clickFrame : {framesToPause - 1, framesToPause, framesToPause + 1}) {
        shootTheFirstScoringArrow();
        // The tap takes the last two frames. With the pause at frame 100, waits of 97, 98 and 99
        // frames put the click at 99, 100 and 101.
        driver->Wait(static_cast<float>(clickFrame - 2) / Time::kFrameRate);
        driver->Tap("Skip");
        driver->WaitForScene("Select");
        EXPECT_TRUE(Record().HavePassedFirsTutorial);
        // On failure the message gives the click's distance from the pause in frames: -1, 0 or 1.
        EXPECT_TRUE(Time::Scale() == 1 && !Game().isPause) << clickFrame - framesToPause;
        // The daily gift covers the hub until it has paid.
        driver->WaitUntil("a control",
                          [] { return std::ranges::any_of(Driver::VisibleUi(), &Element::isPressable); });
    }
}

}  // namespace
}  // namespace playtest
