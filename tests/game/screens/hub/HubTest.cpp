/*
 * Presses and reads the hub as a player would: the stage page, the wallet with its coin bursts,
 * the missions shortcut, the developer field and the payout for old levels. Each test first calls
 * Enter, which sets the driver and the hub it works on. Tests then change the save record or the
 * game state directly and compare them with what the hub shows after a given time.
 */
#include "game/screens/hub/HubTest.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/save/GameDefines.h"
#include "game/screens/hub/UIGoldView.h"

namespace game {
namespace {

TEST_F(HubTest, StagePageRefusesLockedLevelsAndStartsOpenOnesAfterItsReveal) {
    Enter(3);
    // The tables count from 0 and the levels from 1, so index 1 is level 2.
    Game().stageTypes[1].Type = 2;
    Game().stageTypes[1].Time = 45.5f;
    driver->Tap("4");
    EXPECT_FALSE(hub->SurePage->IsActive());

    driver->Tap("2");
    // The reveal ends between 1.1 and 1.3 seconds after the tap, and Play cannot be pressed before
    // that.
    driver->Wait(1.1f);
    EXPECT_FALSE(driver->CanTap("Play"));
    driver->Wait(0.2f);
    EXPECT_TRUE(driver->Shows("Achieve the target score within 45.5 seconds."));
    EXPECT_EQ(hub->text_SliverScore->GetText(), std::to_string(Game().ReadStageList[1].Sliver));
    EXPECT_EQ(hub->text_GoldAward->GetText(), std::to_string(Game().ReadStageRewardList[1].Gold));

    driver->Tap("Play");
    EXPECT_EQ(Scenes::ActiveName(), "LoadScene");
    EXPECT_EQ(Game().NowLevel, 2);
    EXPECT_EQ(Game().waveType, WaveType::Time);
    EXPECT_EQ(GameDefines::COMMON_TIME_TIME, 45.5f);
    EXPECT_EQ(driver->Logged("stage_start id=2"), 1);
}

TEST_F(HubTest, StagePageClosesFromOutsideOnlyAndReopensUnrevealed) {
    Enter(3);
    const auto tapAt = [&](Vec2 point) {
        driver->Press(point);
        driver->Release();
    };
    driver->Tap("1");
    // The reveal is still running here, so a press outside must not close the page, though its own
    // Close button does.
    driver->Wait(0.6f);
    tapAt({270, 930});
    EXPECT_TRUE(hub->SurePage->IsActive());
    driver->Tap("StagePage/Panel/Close");
    driver->Tap("3");
    driver->Wait(0.1f);
    EXPECT_EQ(hub->CopperImage->Alpha(), 0);

    // Now the reveal is over: a press on the page leaves it open and one outside closes it.
    driver->Wait(1.5f);
    tapAt({270, 480});
    EXPECT_TRUE(hub->SurePage->IsActive());
    tapAt({270, 930});
    EXPECT_FALSE(hub->SurePage->IsActive());
}

TEST_F(HubTest, WalletStoresAtOnceCountsUpAndStaysInRange) {
    Enter(1);
    Record().PlayerGold = 50;
    // 50 less 80 is held at 0. The true argument changes the wallet without a burst, so no burst
    // view is created.
    hub->FreshCoinsShow(-80, true);
    EXPECT_EQ(Record().PlayerGold, 0);
    EXPECT_FALSE(GetUI<UIGoldView>());

    hub->FreshCoinsShow(500, false);
    EXPECT_EQ(Record().PlayerGold, 500);
    // The record has the sum at once, but the label is still on its way from 0 to 500 after one
    // second.
    driver->Wait(1);
    EXPECT_THAT(std::stoi(hub->Gold->GetText()), testing::AllOf(testing::Gt(0), testing::Lt(500)));
    driver->Wait(2.1f);
    EXPECT_EQ(hub->Gold->GetText(), "500");

    // Adding 7 would overflow an int, so the wallet has to stop at the largest value.
    Record().PlayerDiamond = INT_MAX - 1;
    hub->FreshDiamondShow(7, true);
    driver->Wait(0.6f);
    EXPECT_EQ(hub->PlayerDiamond->GetText(), std::to_string(INT_MAX));
}

TEST_F(HubTest, OverlappingBurstsLeaveNothingBehind) {
    Enter(1);
    hub->FreshCoinsShow(500, false);
    driver->Wait(1.6f);
    EXPECT_TRUE(driver->Shows("+500"));
    // Starts the second burst while the first is still on screen.
    hub->FreshDiamondShow(3, false);
    driver->Wait(3);

    const Ref<UIGoldView> burst = GetUI<UIGoldView>();
    EXPECT_FALSE(burst->Object().IsActive());
    for (const SceneObject* child : burst->Gparent->Children()) EXPECT_FALSE(child->NameContains("(Clone)"));
    EXPECT_TRUE(driver->CanTap("1"));
}

TEST_F(HubTest, MissionsButtonShakesForAFinishedMissionUntilItIsPressed) {
    Enter(30);
    // An empty handler keeps the press from opening another page over the button that is measured
    // next.
    hub->OnClickMission = [] {};
    driver->Wait(0.5f);
    EXPECT_EQ(hub->TaskHitRedDot->Alpha(), 1);
    EXPECT_NEAR(hub->btn_Mission->Object().LocalAngles().z, 20, 0.5f);
    driver->Tap("Missions");
    driver->Wait(0.3f);
    EXPECT_EQ(hub->btn_Mission->Object().LocalAngles().z, 0);
}

// The shortcuts stand over the road: only their disc and what is drawn on it take a press.
TEST_F(HubTest, AShortcutTakesAPressOnItsDiscOrCaptionButNotBesideThem) {
    Enter(3);
    int presses = 0;
    hub->OnClickMission = [&] { ++presses; };
    const Vec2 middle = hub->btn_Mission->Object().Position();
    // Offsets from the middle, each with the running count of presses. The second, about 85 units
    // out, adds none, while the last, about 74 out, does.
    const std::pair<Vec2, int> cases[] = {{{0, 0}, 1}, {{-60, 60}, 1}, {{-72, -41}, 2}, {{52, 52}, 3}};
    for (const auto& [offset, pressed] : cases) {
        driver->Press(Screen::ToWindow(Canvas::ToScreen(middle + offset)));
        driver->Release();
        EXPECT_EQ(presses, pressed) << offset.x << " " << offset.y;
    }
}

TEST_F(HubTest, DeveloperCommandsApplyOrAreRefusedWhole) {
    Enter(1);
    EXPECT_FALSE(driver->CanTap("DeveloperInput"));
    hub->InputField->Object().SetActive(true);
    // An accepted command empties the field and a refused one stays in it, which is how the two
    // are told apart.
    const auto isTaken = [&](std::string_view command) {
        hub->InputField->SetText("");
        driver->Tap("DeveloperInput");
        driver->Type(command);
        driver->Tap("Run");
        return hub->InputField->GetText().empty();
    };
    Record().PlayerGold = 0;
    for (const char* command : {"G_12_99", "T_360", "So_25"}) EXPECT_TRUE(isTaken(command)) << command;
    for (const char* command : {"G_", "D_x", "T_0", "T_361", "S_361"})
        EXPECT_FALSE(isTaken(command)) << command;
    // These values come from the accepted commands, so the refused ones after them, such as T_361,
    // changed nothing.
    EXPECT_EQ(hub->Gold->GetText(), "12");
    EXPECT_EQ(Record().NowLevel, 360);
    EXPECT_EQ(Game().PlayerScore1(), 25);
}

TEST_F(HubTest, OldLevelPagePaysEachClearedLevelOnce) {
    Enter(3);
    Record().PlayerGold = 0;
    Record().LevelMedal[1] = kGoldMedal;
    // The second call must add nothing: one tap on Get pays copper for level 1 and gold for level
    // 2, once each.
    hub->ComputeOldLevel();
    hub->ComputeOldLevel();
    driver->Tap("Get");
    EXPECT_EQ(Record().PlayerGold, Game().ReadStageRewardList[0].Copper + Game().ReadStageRewardList[1].Gold);
    EXPECT_EQ(Record().OldCoinsAdd, 1);
}

}  // namespace
}  // namespace game
