/*
 * These tests play no shots: they enter a match through the lobby, write both final scores and
 * load the result scene. From there they check gold, cup points, the opponent's points, the
 * streak, the missions and the texts on the panel. StartMatch has to come before Finish, because
 * it notes the gold and the opponent's points that later changes are measured from.
 */
#include "engine/scene/Scenes.h"
#include "game/pvp/ArenaTest.h"
#include "game/pvp/result/RankPrefabDataLaod.h"
#include "game/pvp/result/UIPvpSettlePanel.h"
#include "game/screens/result/UIBalanceView.h"

namespace game {
namespace {

using playtest::Driver;

// Mission numbers, by which Progress finds a row in the save.
constexpr int kCloseDuelWins = 10014;
constexpr int kCloseRaceWins = 10017;
constexpr int kLuckyScore = 10018;
constexpr int kWideWins = 10019;
// Above zero, so that a loss has something to take away.
constexpr int kStreak = 2;

class MatchResultTest : public ArenaTest {
protected:
    // Through the lobby into a match on stage 1, which costs 100, pays 301, and wins 10 or loses 5 up to 100.
    void StartMatch(int cupPoints, std::string_view type = "Duel") {
        EnterWith(cupPoints);
        SpreadRanking();
        SaveData::SetSaveVictoryData(kStreak);
        PvpStage& stage = StageRow(1);
        // Written before the lobby is opened and the entry paid, so that the fee charged is this
        // one.
        std::tie(stage.Infee, stage.Reward, stage.Win, stage.Lose, stage.Highscore) =
            std::tuple(100, 301, 10, -5, 100);
        playtest::OpenLobby(*driver, type);
        playtest::PayEntry(*driver, 1);
        driver->WaitForScene("靶场1");
        // Taken after the fee is paid, so GoldWon counts winnings alone.
        goldBefore = Record().PlayerGold;
        npcBefore = Pvp().NpcData.Score;
    }

    // Cuts the match short at that score, and waits for the counts.
    void Finish(int player, int npc) {
        Pvp().PlyerPvpShotScore = player;
        Pvp().NpcShotScore = npc;
        Game().LoadScene("Balance");
        driver->Wait(2.2f);
        // Looked up after each load, since the scene brings a new panel. With no panel, at()
        // throws and the test ends here.
        panel = Scenes::FindAll<UIPvpSettlePanel>().at(0);
    }

    // The gold noted at the start is kept, so GoldWon then covers both matches.
    void Rematch() {
        Tap({"Rematch"});
        driver->WaitForScene("靶场1");
    }

    int GoldWon() const { return Record().PlayerGold - goldBefore; }
    int NpcChange() const {
        return RequireRow(Record().SaveRankPersonList, &RankPerson::Name, Pvp().NpcData.Name).Score -
               npcBefore;
    }
    static int Progress(int mission) {
        return RequireRow(Record().taskDatas, &TaskData::TaskID, mission).nowProgress;
    }

    // "place:points" from the top down, the player's with a star.
    std::string RankRows() const {
        auto rows = panel->Con->GetAllInSubtree<RankPrefabDataLaod>();
        // Higher on the screen means a larger y, so sorting by -y lists the rows from the top
        // down.
        std::ranges::sort(rows, {}, [](const auto& row) { return -row->Object().LocalPosition().y; });
        std::string text;
        for (const auto& row : rows) {
            // The player's row is told by its background, whose red is below full.
            const bool isTinted = row->Object().Child("Bg").Require<Image>().GetColor().r < 1;
            text +=
                fmt::format("{}:{}{} ", row->RankText->GetText(), row->Score->GetText(), isTinted ? "*" : "");
        }
        return text;
    }

    Ref<UIPvpSettlePanel> panel;
    int goldBefore = 0;
    int npcBefore = 0;
};

TEST_F(MatchResultTest, AWinPaysOnceHoweverOftenTheResultIsLoaded) {
    StartMatch(15);
    // The second load brings the same scores, and nothing may be paid or counted again: the points
    // stay at 15 + 10 = 25 and the streak at 3.
    for (int load = 0; load < 2; ++load) {
        Finish(66, 60);
        EXPECT_EQ(GoldWon(), 301);
        EXPECT_EQ(Record().PvpMaxScore, 25);
        EXPECT_EQ(Record().WaveAwardCount[1].V, 10);
        EXPECT_EQ(NpcChange(), -5);
        EXPECT_EQ(SaveData::SaveVictoryData(), kStreak + 1);
        EXPECT_EQ(Progress(kCloseDuelWins), 1);
        EXPECT_EQ(Progress(kLuckyScore), 66);
    }
    EXPECT_EQ(panel->playerWaveScore->GetText(), "66");
    EXPECT_EQ(panel->playerAward->GetText(), "301");
    EXPECT_EQ(panel->NpcAward->GetText(), "0");
    EXPECT_TRUE(Shows("VICTORY"));
    EXPECT_FALSE(GetUI<UIBalanceView>());
}

// A loss takes 5 points, and 3 - 5 would be -2, so the total stops at 0. The opponent gets the
// full 10, and the mission for the player's score still counts its 66.
TEST_F(MatchResultTest, ALossCostsCupPointsDownToZero) {
    StartMatch(3);
    Finish(66, 70);
    EXPECT_EQ(GoldWon(), 0);
    EXPECT_EQ(Record().PvpMaxScore, 0);
    EXPECT_EQ(NpcChange(), 10);
    EXPECT_EQ(SaveData::SaveVictoryData(), kStreak - 1);
    EXPECT_EQ(Progress(kCloseDuelWins), 0);
    EXPECT_EQ(Progress(kLuckyScore), 66);
    EXPECT_EQ(panel->NpcAward->GetText(), "301");
    driver->Wait(4);
    EXPECT_TRUE(Shows("DEFEAT"));
    EXPECT_FALSE(panel->RankPanel->IsActive());
}

TEST_F(MatchResultTest, ADrawPaysHalfAndChangesNothingElse) {
    StartMatch(15);
    Finish(40, 40);
    // Half of 301, rounded down, for each side.
    EXPECT_EQ(GoldWon(), 150);
    EXPECT_EQ(Record().PvpMaxScore, 15);
    EXPECT_EQ(NpcChange(), 0);
    EXPECT_EQ(SaveData::SaveVictoryData(), kStreak);
    EXPECT_EQ(Progress(kCloseDuelWins), 0);
    EXPECT_EQ(panel->playerAward->GetText(), "150");
    EXPECT_EQ(panel->NpcAward->GetText(), "150");
    driver->Wait(4);
    EXPECT_TRUE(Shows("DRAW"));
    EXPECT_FALSE(panel->RankPanel->IsActive());
}

TEST_F(MatchResultTest, ARematchIsFreeAndAFullStagePaysOnlyGold) {
    StartMatch(15, "Race");
    // Five short of the stage's 100. The first win passes the limit and is cut to 100, though the
    // cup points still grow by the full 10, from 15 to 25. The second win finds the stage full and
    // adds only gold.
    Record().WaveAwardCount[1].V = 95;
    Finish(50, 40);
    Rematch();
    Finish(50, 20);
    EXPECT_EQ(GoldWon(), 2 * 301);
    EXPECT_EQ(Record().WaveAwardCount[1].V, 100);
    EXPECT_EQ(Record().PvpMaxScore, 25);
    // A lead of 10 counts as a close win, and one of 30 does not.
    EXPECT_EQ(Progress(kCloseRaceWins), 1);
    // Only the second match adds here, with its lead of 50 - 20 = 30.
    EXPECT_EQ(Progress(kWideWins), 30);
}

TEST_F(MatchResultTest, TheOpponentLeavesAndTheLobbyReopensOnTheSameTypeAndStage) {
    StartMatch(100, "Race");
    Finish(50, 40);
    Tap({"Ranks/Panel/Close"});
    driver->Wait(3.9f);
    EXPECT_TRUE(Shows("I want to play again"));
    driver->Wait(6.2f);
    EXPECT_TRUE(Shows("have already left"));
    EXPECT_FALSE(Driver::CanTap("Rematch"));

    Tap({"Page/Lobby"});
    driver->WaitForScene("Select");
    driver->Wait(1);
    EXPECT_EQ(Game().GamePattern, GamePattern::PvpRace);
    EXPECT_FALSE(Pvp().PvpReset);
    EXPECT_TRUE(Driver::CanTap("Stage1/OpenGame"));
    // The points won on this stage, out of the most it gives.
    EXPECT_TRUE(Shows("10/100"));
}

class RankWindowTest : public MatchResultTest,
                       public testing::WithParamInterface<std::pair<int, std::string>> {};

TEST_P(RankWindowTest, ShowsThePlacesAroundThePlayer) {
    const auto [cupPoints, rows] = GetParam();
    StartMatch(0);
    Finish(50, 40);
    // The win has changed the opponent's points, so the scores are spread again. This and the
    // player's points have to be in place before the ranks appear, during the wait below.
    SpreadRanking();
    Game().SetPlayerScore1(cupPoints);
    driver->Wait(3);
    EXPECT_EQ(RankRows(), rows);
    // The player is only shown among the NPCs, and is not added to their list.
    EXPECT_THAT(Record().SaveRankPersonList, testing::SizeIs(20));
}

// There are five rows. At 125 points the player comes after the 130 of place 8, with two rows on
// either side. At 120 the equal NPC shares place 9 and stands below the player, and the next one
// is 10. Near both ends the player leaves the middle, down to place 21 under all the NPCs.
INSTANTIATE_TEST_SUITE_P(MatchResult, RankWindowTest,
                         testing::Values(std::pair(500, "1:500* 2:200 3:190 4:180 5:170 "),
                                         std::pair(195, "1:200 2:195* 3:190 4:180 5:170 "),
                                         std::pair(125, "7:140 8:130 9:125* 10:120 11:110 "),
                                         std::pair(120, "7:140 8:130 9:120* 9:120 10:110 "),
                                         std::pair(25, "16:50 17:40 18:30 19:25* 20:20 "),
                                         std::pair(15, "17:40 18:30 19:20 20:15* 21:10 "),
                                         std::pair(5, "17:40 18:30 19:20 20:10 21:5* ")),
                         [](const auto& info) { return fmt::format("At{}", info.param.first); });

}  // namespace
}  // namespace game
