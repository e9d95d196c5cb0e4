/*
 * These tests open the lobby from the hub and work it by taps and swipes: choosing a type of
 * match, turning the pages of stages, paying to enter and cancelling the search for an opponent.
 * They then check what is on show against the game's state and the save. Points, fees and gold are
 * set just at or beside each limit, so that a limit moved by one is noticed. The last test skips
 * the screens and draws opponents straight from the ranking.
 */
#include <set>

#include "game/foundation/flow/AudioManager.h"
#include "game/pvp/ArenaTest.h"

namespace game {
namespace {

using playtest::Driver;

class LobbyTest : public ArenaTest {
protected:
    // The row of cards moves left by one cell a page: x = 0 is page 1, and x = -2 cells is page 3.
    // During a turn the result is a fraction, so tests wait before they compare it.
    static float Page() { return 1 - Lobby().Con->LocalPosition().x / Lobby().GridLayoutGroup->cell.x; }
};

// The limit itself is not enough: 10 points are refused for the race and 20 for the classic match,
// which opens at 21. A refused tap leaves the type chosen before.
TEST_F(LobbyTest, TypesOpenAboveTheirCupPoints) {
    EnterWith(10);
    playtest::OpenLobby(*driver);
    // A stage has a name for each type: Name2 in the duel, Name1 in the race and Name3 in the
    // classic match.
    EXPECT_TRUE(Shows(StageRow(1).Name2));
    Tap({"Race"});
    EXPECT_TRUE(Toasts("10 SCORES TO UNLOCK"));
    EXPECT_EQ(Game().GamePattern, GamePattern::Pvp);

    Game().SetPlayerScore1(20);
    Tap({"Race", "Classic"});
    EXPECT_TRUE(Toasts("20 SCORES TO UNLOCK"));
    EXPECT_EQ(Game().GamePattern, GamePattern::PvpRace);
    EXPECT_TRUE(Shows(StageRow(2).Name1));

    Game().SetPlayerScore1(21);
    Tap({"Classic"});
    EXPECT_EQ(Game().GamePattern, GamePattern::PvpClassic);
    EXPECT_EQ(TaskMananger::PvpType1, PvpType::ClassicPvp);
    driver->Wait(0.6f);
    EXPECT_TRUE(Shows(StageRow(2).Name3));
}

// The card's picture is the scene that the chosen type of match loads: the range by day for the duel and
// the race, the courtyard at sunset for the classic match.
TEST_F(LobbyTest, EachCardPicturesTheSceneItsTypeIsPlayedIn) {
    // Enough points for all three types, the highest limit being 20.
    EnterWith(50);
    playtest::OpenLobby(*driver);
    const auto pictureOf = [](int stage) {
        const SceneObject& card = Lobby().Con->Child(fmt::format("Stage{}/Picture", stage));
        return std::string(card.Get<Image>()->sprite->Name());
    };
    // The order makes the picture change in both directions, so one that is set only once would
    // fail.
    const struct {
        const char* type;
        const char* picture;
    } cases[] = {{"Classic", "Courtyard"}, {"Race", "Range"}, {"Classic", "Courtyard"}, {"Duel", "Range"}};
    for (const auto& [type, picture] : cases) {
        Tap({type});
        driver->Wait(0.1f);
        for (int stage : {1, 8}) EXPECT_EQ(pictureOf(stage), picture) << type << " stage " << stage;
    }
}

TEST_F(LobbyTest, OfflineItRefusesEveryTypeAndASwipeClosesIt) {
    playtest::Setup offline;
    offline.game.web.isOffline = true;
    // With 50 points the race would open online, so the refusal comes from the connection.
    EnterWith(50, kGold, offline);
    playtest::OpenLobby(*driver);
    driver->Wait(2);
    Tap({"Race"});
    EXPECT_TRUE(Toasts("UNCONNECTED"));
    EXPECT_EQ(Game().GamePattern, GamePattern::Common);
    EXPECT_FALSE(Lobby().LevelselectPanel->IsActive());
    EXPECT_TRUE(Lobby().images.front()->Object().IsActive());

    // Only a swipe to the right closes the lobby; the same distance to the left leaves it open.
    Swipe({300, 600}, -100);
    EXPECT_TRUE(hub->PvpPanel->IsActive());
    Swipe({300, 600}, 100);
    EXPECT_FALSE(hub->PvpPanel->IsActive());
}

TEST_F(LobbyTest, AStageOpensAtItsCupPointsAndStaysOpen) {
    EnterWith(0);
    // Unlike a type, a stage opens at its number of points and not one above it.
    Game().SetPlayerScore1(StageRow(3).Unlock - 1);
    EXPECT_FALSE(Pvp().GetWaveIsUnk(3));
    Game().SetPlayerScore1(StageRow(3).Unlock);
    EXPECT_TRUE(Pvp().GetWaveIsUnk(3));
    // Back to no points, so that stage 3 is open from here on only because it was opened before.
    Game().SetPlayerScore1(0);

    playtest::OpenLobby(*driver);
    EXPECT_EQ(Page(), 3);
    EXPECT_TRUE(Driver::CanTap("Stage3/OpenGame"));
    // While the points were high this test asked only about stage 3. Stage 2 is shut at 0 points,
    // so an open stage does not open those before it.
    playtest::TurnToStage(*driver, 2);
    EXPECT_FALSE(Driver::CanTap("Stage2/OpenGame"));
    EXPECT_FALSE(Driver::CanTap("Stage2/Abs"));
}

TEST_F(LobbyTest, PagesOneStageAtATimeBetweenItsEnds) {
    EnterWith(0);
    playtest::OpenLobby(*driver);
    EXPECT_FALSE(Driver::CanTap("Stages/Previous"));
    Swipe({200, 450}, 150);
    EXPECT_EQ(Page(), 1);

    Tap({"Stages/Next", "Stages/Next"});
    driver->Wait(1.2f);
    EXPECT_EQ(Page(), 2) << "the second press came during the turn";
    // Six swipes lead from page 2 to page 8, and the other two push against the end.
    for (int swipe = 0; swipe < 8; ++swipe) Swipe({350, 450}, -150);
    EXPECT_EQ(Page(), 8);
    EXPECT_FALSE(Driver::CanTap("Stages/Next"));
    Swipe({200, 450}, 150);
    EXPECT_EQ(Page(), 7);
}

// The lobby sets a type of match, and leaving it has to put the common one back, or the next level
// would be played as a match. The lobby is left once by a swipe and once by its button, and the
// level follows the button.
TEST_F(LobbyTest, ALevelAfterTheLobbyIsACommonOne) {
    EnterWith(0);
    playtest::OpenLobby(*driver);
    Swipe({100, 935}, 200);
    EXPECT_FALSE(hub->PvpPanel->IsActive());
    EXPECT_TRUE(Record().PvpCloseHint);

    playtest::OpenLobby(*driver);
    Tap({"Lobby/Back", "12"});
    driver->Wait(1.3f);
    Tap({"Play"});
    driver->WaitForScene("LoadScene");
    EXPECT_FALSE(Game().IsPvp());
    EXPECT_EQ(TaskMananger::PvpType1, PvpType::One);
}

struct Entry {
    const char* button;
    int fee;
    int gold;
    // Nothing where the entry is refused.
    std::optional<int> goldAfter;
};

// The suite makes its test names from this text, as in OpenGame1000With999, so it may hold only
// letters and digits, and two entries may not print alike.
void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.button << entry.fee << "With" << entry.gold;
}

class EntryFeeTest : public ArenaTest, public testing::WithParamInterface<Entry> {};

TEST_P(EntryFeeTest, IsChargedOrRefused) {
    const Entry entry = GetParam();
    EnterWith(0, entry.gold);
    // Set before the lobby opens, since the card shows the price.
    StageRow(1).Infee = entry.fee;
    playtest::OpenLobby(*driver);
    // The `Abs` button takes 600 off the fee. A fee of 1000 costs 400 there, so 399 gold is
    // refused, and a fee of 500 costs nothing and leaves the 30 gold alone.
    EXPECT_EQ(Shows("FREE"), entry.fee < 600);
    Tap({fmt::format("Stage1/{}", entry.button)});

    EXPECT_EQ(Toasts("MONEY ARE NOT ENOUGH"), !entry.goldAfter);
    EXPECT_EQ(Lobby().VSPanel->IsActive(), entry.goldAfter.has_value());
    EXPECT_EQ(Record().PlayerGold, entry.gold) << "nothing is charged before the counts end";
    // A refused entry loads no scene, so there is nothing to wait for.
    if (!entry.goldAfter) return;
    driver->WaitForScene("LoadScene");
    EXPECT_EQ(Record().PlayerGold, entry.goldAfter);
    EXPECT_EQ(Game().PvPLevelName, StageRow(1).LevelPrefab);
}

INSTANTIATE_TEST_SUITE_P(Lobby, EntryFeeTest,
                         testing::Values(Entry{"OpenGame", 1000, 1000, 0}, Entry{"OpenGame", 1000, 999, {}},
                                         Entry{"Abs", 1000, 400, 0}, Entry{"Abs", 1000, 399, {}},
                                         Entry{"Abs", 500, 30, 30}),
                         testing::PrintToStringParamName());

// The race needs more than 10 points, hence the 15. Each pass cancels at a later moment of the
// same search.
TEST_F(LobbyTest, AnAbandonedMatchmakingCostsNothingAndTheNextCountsUnderItsType) {
    EnterWith(15);
    playtest::OpenLobby(*driver, "Race");
    // During the roll, the pause and the counts.
    for (const float seconds : {0.5f, 1.8f, 2.4f}) {
        playtest::PayEntry(*driver, 1);
        driver->Wait(seconds);
        driver->Tap("Cancel");
        driver->Wait(1);
        // No source may still hold the matchmaking sound a second after the cancel.
        for (const Ref<AudioSource>& source :
             AudioManager::Instance().Object().GetAllInSubtree<AudioSource>())
            EXPECT_NE(source->clip, AudioManager::Instance().SetDic(AudioType::PiPei));
        // Long enough for a countdown that outlived the cancel to load the match or take the fee.
        driver->Wait(3);
        ASSERT_EQ(Scenes::ActiveName(), "Select");
        EXPECT_EQ(Record().PlayerGold, kGold);
    }
    playtest::PayEntry(*driver, 1);
    driver->Wait(0.5f);
    // The new search starts with this text empty, whatever the cancelled ones had put there.
    EXPECT_EQ(Lobby().MaxAwared->GetText(), "");
    driver->WaitForScene("LoadScene");
    EXPECT_EQ(TaskMananger::PvpType1, PvpType::ShotPvP);
    // Four entries were begun and one was finished, so the fee is gone once.
    EXPECT_EQ(Record().PlayerGold, kGold - StageRow(1).Infee);
}

TEST_F(LobbyTest, TheOpponentIsRankedJustBelowThePlayer) {
    EnterWith(0);
    SpreadRanking();
    const auto placesDrawnAt = [](int cupPoints) {
        std::set<int> places;
        // With 400 draws, an even choice among 20 would miss one of them about once in forty
        // million runs, so the sets can be compared exactly.
        for (int draw = 0; draw < 400; ++draw) places.insert(PvpMananger::GetPvPNpc(cupPoints).Num);
        return places;
    };
    EXPECT_THAT(placesDrawnAt(999), testing::ElementsAre(1, 2));
    // Place n holds 210 - 10n points, so 135 lies just above place 8 with its 130, and the draw is
    // between 8 and 9. An NPC with equal points counts as below, as 20 and 10 show. With 9 points
    // nobody is below, and the draw is open to all 20.
    EXPECT_THAT(placesDrawnAt(135), testing::ElementsAre(8, 9));
    EXPECT_THAT(placesDrawnAt(20), testing::ElementsAre(19));
    EXPECT_THAT(placesDrawnAt(10), testing::ElementsAre(20));
    EXPECT_THAT(placesDrawnAt(9), testing::SizeIs(20));
}

}  // namespace
}  // namespace game
