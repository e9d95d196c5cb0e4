/*
 * Plays the missions panel through taps and drags in the hub and compares rows, toasts and gold
 * with what a claim should leave behind. Enter brings up the hub, and Open then stores the panel
 * that Rows and ClosesOnDrag read, so both need an earlier Open. Rows are known by their mission
 * ids from 10001 on, which are also the object names that Press taps.
 */
#include "game/foundation/save/GameDefines.h"
#include "game/screens/hub/HubTest.h"
#include "game/screens/missions/UIMissionView.h"

namespace game {
namespace {

using playtest::Driver;
using testing::ElementsAre;

class MissionTest : public HubTest {
protected:
    void Open() {
        Tap({"Missions"});
        driver->Wait(0.6f);
        panel = GetUI<UIMissionView>();
    }

    void Press(int mission) {
        Tap({fmt::format("{}/ClickButton", mission)});
        // The rows close up in the next frame.
        driver->Step();
    }

    std::vector<int> Rows() const {
        std::vector<int> ids;
        // The object name is the id, so stoi throws if anything but a mission row stands under
        // Content.
        for (const SceneObject* row : panel->Content->Children()) ids.push_back(std::stoi(row->Name()));
        return ids;
    }

    bool ClosesOnDrag(Vec2 from, float pixels) {
        // The last drag may have closed the panel, so calls can follow each other without an Open
        // between them.
        if (!panel->Object().IsActive()) Open();
        driver->Press(from);
        for (const float share : {0.5f, 1.f}) driver->Move(from + Vec2(pixels * share, 0));
        driver->Release();
        driver->Wait(0.6f);
        return !panel->Object().IsActive();
    }

    Ref<UIMissionView> panel;
};

TEST_F(MissionTest, AClaimPaysOnceAndItsRowIsNotRefilled) {
    Enter(4);
    Open();
    EXPECT_THAT(Rows(), ElementsAre(10001, 10002, 10003, 10004, 10005));
    EXPECT_EQ(hub->TaskHitRedDot->Alpha(), 1);
    Press(10001);
    EXPECT_TRUE(Toasts("GET THE SUCCESS "));
    EXPECT_EQ(Record().PlayerGold, 500);

    Press(10002);
    EXPECT_TRUE(Toasts("LEVEL NEED UNLOCK "));
    Tap({"Close"});
    EXPECT_EQ(hub->TaskHitRedDot->Alpha(), 0);
    Open();
    EXPECT_THAT(Rows(), ElementsAre(10002, 10003, 10004, 10005));
}

TEST_F(MissionTest, TheCountingMissionsFollowTheLastLevelMission) {
    Enter(361);
    Game().ReadrealTaskRewards[0].Type = "Diamond//Coin";
    Open();
    Press(10001);
    EXPECT_EQ(Record().PlayerGold, 0);
    for (int mission = 10002; mission <= 10009; ++mission) Press(mission);
    EXPECT_THAT(Rows(), ElementsAre(10010));
    EXPECT_TRUE(Driver::Shows("MISSION"));
    Press(10010);
    EXPECT_THAT(Rows(), ElementsAre(10011, 10012, 10013, 10014, 10015));
    EXPECT_TRUE(Driver::Shows("DAILY TASK"));

    Press(10012);
    driver->Wait(0.6f);
    EXPECT_FALSE(panel->Object().IsActive());

    // What a button does is decided when it is pressed.
    Record().taskDatas[11].nowProgress = 30;
    // Mission 10012 is index 11, counted from 10001 at 0. Gold is read here because the earlier
    // claims have already paid.
    const int gold = Record().PlayerGold;
    Open();
    Press(10012);
    EXPECT_EQ(Record().PlayerGold, gold + 3000);
}

TEST_F(MissionTest, GoStartsTheLevelUnderItsOwnRules) {
    Enter(10);
    Game().waveType = WaveType::Common;
    StageType& rules = RequireRow(Game().stageTypes, &StageType::Num, 10);
    // The row for level 10 must win over the Common wave set above and give its own time of 33.
    rules.Type = 2;
    rules.Time = 33;
    Open();
    Press(10002);
    EXPECT_EQ(Scenes::ActiveName(), "LoadScene");
    EXPECT_EQ(Game().NowLevel, 10);
    EXPECT_EQ(Game().waveType, WaveType::Time);
    EXPECT_EQ(GameDefines::COMMON_TIME_TIME, 33);
}

TEST_F(MissionTest, ADragToTheRightClosesThePanel) {
    Enter(4);
    Open();
    // A drag to the left leaves the panel open, so the next drag starts without opening it again.
    EXPECT_FALSE(ClosesOnDrag({280, 480}, -60));
    EXPECT_TRUE(ClosesOnDrag({280, 480}, 60));
    EXPECT_TRUE(ClosesOnDrag({10, 480}, 30));
    Open();
    EXPECT_NEAR(panel->btn_Back->Face().Alpha(), 0.588f, 0.001f);
}

}  // namespace
}  // namespace game
