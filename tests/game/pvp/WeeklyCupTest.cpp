/*
 * These tests cover the weekly cup: its countdown, its list of players and the coins it pays at
 * the end. Time passes in two ways: the game is quit and started again on the same save with a
 * later clock, or the start of the cup is moved back in the running game. The cup's window is then
 * opened from the hub and its texts are read.
 */
#include "game/pvp/ArenaTest.h"
#include "game/pvp/cup/UIRankingView.h"
#include "playtest/Archer.h"

namespace game {
namespace {

using playtest::Driver;

constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour, kWeek = 7 * kDay;

class WeeklyCupTest : public ArenaTest {
protected:
    // The game saves as it quits, so it goes before its folder.
    ~WeeklyCupTest() override { driver.reset(); }

    // Starts a cup, quits, and comes back to the same save with the clock that much later.
    void ComeBackAfter(std::int64_t seconds, int cupPoints, playtest::Setup setup = {}) {
        // A caller that brings its own folder keeps it; otherwise the test's folder holds the
        // save.
        if (setup.game.dataFolder.empty()) setup.game.dataFolder = folder.Path();
        EnterWith(cupPoints, 0, setup);
        driver.reset();
        // The clock counts milliseconds.
        setup.clock += seconds * 1000;
        // EnterWith worked on a copy of the setup, so its preparation is not repeated here, and
        // the points come from the save alone.
        driver.emplace(setup);
        playtest::EnterHub(*driver);
        driver->Wait(8);
        // What days away have left waiting over the map.
        for (const char* button : {"Ok", "Close"}) {
            if (Driver::CanTap(button)) Tap({button});
            driver->Wait(1);
        }
    }

    static void LeaveSeconds(std::int64_t seconds) {
        // Puts the start so far back that this many seconds of the week remain. With 2 seconds
        // left, the cup began a week less 2 seconds ago.
        Record().LastCupTime = DateTime::Now();
        Record().LastCupTime.ticks -= (kWeek - seconds) * DateTime::kTicksPerSecond;
    }

    void OpenCup() {
        Tap({"Shortcuts/Cup"});
        driver->Wait(0.4f);
    }

    // Takes the column as a member pointer, so one walk over the rows can read names, grades or
    // ranks.
    static std::vector<std::string> Column(Ref<Text> ItemScript::*column) {
        std::vector<std::string> texts;
        for (const auto& row : GetUI<UIRankingView>()->Content->GetAllInSubtree<ItemScript>())
            texts.push_back(((*row).*column)->GetText());
        return texts;
    }

    TemporaryFolder folder;
};

TEST_F(WeeklyCupTest, AWeekLaterItPaysTenCoinsAPointOnceAndStartsAnew) {
    ComeBackAfter(kWeek, 37);
    const int gold = Record().PlayerGold;
    OpenCup();
    const auto oldNames = Column(&ItemScript::Name);
    EXPECT_TRUE(Shows("370"));

    Tap({"Claim"});
    driver->Wait(3);
    // Ten coins for each of the 37 points.
    EXPECT_EQ(Record().PlayerGold, gold + 370);
    // The new week is already a few seconds old, so its first full minute is gone.
    EXPECT_TRUE(Shows("06d:23h:59m"));
    EXPECT_THAT(Column(&ItemScript::Name), testing::AllOf(testing::SizeIs(20), testing::Ne(oldNames)));
    Tap({"Close"});
    OpenCup();
    EXPECT_FALSE(Driver::CanTap("Claim"));
}

TEST_F(WeeklyCupTest, TheCountdownRunsAtEachOpeningUntilTheEndPage) {
    EnterWith(37);
    // The 30 spare seconds keep the minute from changing while the window opens.
    LeaveSeconds(3 * kDay + 4 * kHour + 5 * kMinute + 30);
    OpenCup();
    EXPECT_TRUE(Shows("03d:04h:05m"));
    Tap({"Close"});

    LeaveSeconds(2);
    OpenCup();
    // Seconds are not shown, so the countdown reads zero before the cup is over, and the claim has
    // to wait for the real end.
    EXPECT_TRUE(Shows("00d:00h:00m"));
    EXPECT_FALSE(Driver::CanTap("Claim"));
    driver->Wait(2);
    EXPECT_TRUE(Driver::CanTap("Claim"));
}

TEST_F(WeeklyCupTest, AcrossADaylightSavingChangeTheCupLastsItsSecondsAndNotItsClockReadings) {
    // Set before the game starts, so that its local time has the change of clocks.
    setenv("TZ", "Europe/Berlin", true);
    const auto clockAt = [](std::string_view universal) {
        return std::llround(DateTime::Parse(universal)->SecondsSince(DateTime::Of(1970, 1, 1)) * 1000);
    };
    // Summer time begins on 31 March 2030 and ends on 27 October.
    const std::tuple<const char*, std::int64_t, bool> cases[] = {
        {"2030-03-28T12:00:00Z", kWeek - 10 * kMinute, false},
        {"2030-03-28T12:00:00Z", kWeek + 10 * kMinute, true},
        {"2030-10-24T12:00:00Z", kWeek - 10 * kMinute, false},
        {"2030-10-24T12:00:00Z", kWeek + 10 * kMinute, true},
    };
    // Counted by local readings, ten minutes before the end in March would look like 50 minutes
    // after it, and ten minutes after the end in October like 50 before it. Each pair would then
    // have one wrong answer.
    for (const auto& [start, later, isOver] : cases) {
        const TemporaryFolder data;
        playtest::Setup setup;
        setup.game.dataFolder = data.Path();
        setup.clock = clockAt(start);
        ComeBackAfter(later, 37, setup);
        OpenCup();
        EXPECT_EQ(Driver::CanTap("Claim"), isOver) << start << " + " << later;
        if (!isOver) {
            EXPECT_THAT(GetUI<UIRankingView>()->text_ShowTime->GetText(),
                        testing::MatchesRegex("00d:00h:0.m"));
        }
        // The game saves as it quits, so it has to go before this pass's folder does.
        driver.reset();
    }
}

TEST_F(WeeklyCupTest, ThePlayerGoesAheadOfAnEqualAndIsUnlistedBelowAll) {
    EnterWith(160);
    SpreadRanking();
    OpenCup();
    const auto names = Column(&ItemScript::Name);
    ASSERT_EQ(names.size(), 20u);
    // Places 1 to 4 hold 200 to 170 points, so 160 comes fifth, ahead of the NPC with the same
    // 160. The list keeps its 20 rows, which pushes out the NPC with 10 points and leaves the one
    // with 20 last.
    EXPECT_EQ(names[4], "Robin");
    EXPECT_EQ(names[5], Record().SaveRankPersonList[4].Name);
    EXPECT_EQ(Column(&ItemScript::Grade).back(), "20");
    EXPECT_EQ(Column(&ItemScript::Rank).back(), "20");
    Tap({"Close"});

    // One point below the last NPC, so the player gets no row and the 20 NPCs fill the list.
    Game().SetPlayerScore1(9);
    OpenCup();
    EXPECT_THAT(Column(&ItemScript::Name),
                testing::AllOf(testing::SizeIs(20), testing::Not(testing::Contains("Robin"))));
}

}  // namespace
}  // namespace game
