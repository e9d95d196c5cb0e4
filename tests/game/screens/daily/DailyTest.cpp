/*
 * Plays the daily sign-in, the gifts tab and the gift box in the running game at chosen clock
 * readings. The clock and the saved claim times are set before the game starts; a test then taps,
 * and moves the clock while the view is closed. Payments are read from the save record, offers
 * from the view. The sign-in and the gifts come back a fixed span after their saved claim time,
 * while the box goes by calendar day and noon.
 */
#include <cstdlib>

#include "game/screens/daily/UIDailyView.h"
#include "game/screens/daily/UIGiftBoxView.h"
#include "game/screens/hub/HubTest.h"

namespace game {
namespace {

using playtest::Driver;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

DateTime At(std::string_view reading) {
    return DateTime::Parse(reading).value();
}

class DailyTest : public HubTest {
protected:
    // Noon is the player's own.
    DailyTest() { setenv("TZ", "UTC", 1); }

    // The claim times go in through setup.prepare, so the hub already opens with them. The lambda
    // copies the views but not their characters; the callers pass string literals, which outlive
    // it.
    void EnterAt(std::string_view now, std::string_view lastSignIn, std::string_view lastBox,
                 bool isOffline = false) {
        playtest::Setup setup;
        setup.clock = std::llround(At(now).SecondsSince(DateTime::Of(1970, 1, 1))) * 1000;
        setup.game.web.isOffline = isOffline;
        setup.prepare = [=](SaveData& record) {
            record.DailyGetTime = At(lastSignIn);
            record.GiftGetTime = At(lastBox);
        };
        Enter(5, setup);
        driver->Wait(0.5f);
    }

    // The box was taken at midnight of the same date, so it is not due and does not come up before
    // the sign-in.
    void EnterWithSignInDue() {
        EnterAt("2030-03-10T08:00:00", "2019-01-01T00:00:00", "2030-03-10T00:00:00");
    }

    // Closes the view and opens it again that long after `earlier`.
    void Reopen(DateTime earlier, int seconds) {
        Tap({"Close"});
        // Rounding follows the change to milliseconds, which keeps a claim's fraction of a second.
        // Rounded to whole seconds, a reading meant to be a full day later could fall short of it.
        WallClock::StartAt(std::llround(earlier.SecondsSince(DateTime::Of(1970, 1, 1)) * 1000) +
                           seconds * 1000LL);
        Tap({"Daily"});
        driver->Wait(0.3f);
    }

    // One character for each day: ticked, lit or neither.
    static std::string Week() {
        std::string week;
        for (const SceneObject* day : GetUI<UIDailyView>()->DailyContent->Children())
            week += day->Child("YesImage").IsActive() ? 'v' : day->Child("Light").IsActive() ? '*' : '.';
        return week;
    }

    static std::pair<int, int> Wallet() { return {Record().PlayerGold, Record().PlayerDiamond}; }
};

TEST_F(DailyTest, TheWeekPaysDayByDayAndThenStartsAgain) {
    EnterWithSignInDue();
    // Running totals of gold and diamonds. The days in turn add 500 gold, 3 diamonds, 1000 gold, 5
    // diamonds, 1500 gold, 2000 gold and 7 diamonds.
    const std::pair<int, int> totals[]{{500, 0},  {500, 3},  {1500, 3}, {1500, 8},
                                       {3000, 8}, {5000, 8}, {5000, 15}};
    for (int day = 0; day < 7; ++day) {
        const std::string path = fmt::format("Days/{}", day);
        EXPECT_EQ(Week(), std::string(day, 'v') + '*' + std::string(6 - day, '.'));
        // Presses a day that is not due, then the due one twice; the total allows for one payment
        // only. On the last day the remainder wraps to day 0, which is already ticked.
        Tap({fmt::format("Days/{}", (day + 1) % 7), path, path});
        EXPECT_EQ(Wallet(), totals[day]);
        // A minute short of a day nothing is lit yet; at exactly one day the next is, or after the
        // seventh the whole week starts over.
        Reopen(Record().DailyGetTime, kDay - 60);
        EXPECT_EQ(Week(), std::string(day + 1, 'v') + std::string(6 - day, '.'));
        Reopen(Record().DailyGetTime, kDay);
    }
    EXPECT_EQ(Week(), "*......");
}

TEST_F(DailyTest, GiftsComeInTurnAndOnceADay) {
    EnterWithSignInDue();
    // The second gift pays nothing while the first is still to be taken.
    Tap({"GiftsTab", "1/CollectButton"});
    EXPECT_EQ(Wallet(), std::pair(0, 0));
    Tap({"0/CollectButton", "0/CollectButton", "1/CollectButton", "2/CollectButton", "3/CollectButton"});
    EXPECT_EQ(Wallet(), std::pair(1500, 4));
    GetUI<UIDailyView>()->GetAdReward();
    EXPECT_EQ(Wallet(), std::pair(1500, 4)) << "the record guards a gift, not its button";

    Reopen(Record().FreeAllGetTime, kDay - 1);
    Tap({"GiftsTab", "0/CollectButton"});
    EXPECT_EQ(Record().PlayerGold, 1500);
    Reopen(Record().FreeAllGetTime, kDay);
    Tap({"GiftsTab", "0/CollectButton"});
    EXPECT_EQ(Record().PlayerGold, 2000);
}

TEST_F(DailyTest, TheFreeCoinsComeBackAnHourAfterTheClaim) {
    EnterWithSignInDue();
    Tap({"GiftsTab"});
    // Five minutes pass with the view open, so a countdown started from the opening would differ
    // plainly from one started at the claim.
    driver->Wait(5 * 60);
    Tap({"Hourly/Collect"});
    const DateTime claim = DateTime::FromUnixMilliseconds(WallClock::Now()).value();
    EXPECT_EQ(Record().PlayerGold, 100);
    EXPECT_NEAR(Record().FreeOneGetTime.SecondsSince(claim), 0, 0.1) << "the claim, not the opening";
    EXPECT_TRUE(Driver::Shows("00:59:59"));
    // 3600 less 3.5 seconds leaves 3596.5, shown cut down to 59:56.
    driver->Wait(3.5f);
    EXPECT_TRUE(Driver::Shows("00:59:56"));

    Reopen(claim, 60);
    Tap({"GiftsTab"});
    EXPECT_TRUE(Driver::Shows("00:58:59")) << "as the countdown at the claim would read now";
    Reopen(claim, kHour - 3);
    Tap({"GiftsTab"});
    EXPECT_TRUE(Driver::Shows("00:00:02"));
    EXPECT_FALSE(Driver::CanTap("Hourly/Collect"));
    driver->Wait(3);
    driver->Tap("Hourly/Collect");
    EXPECT_EQ(Record().PlayerGold, 200);
}

TEST_F(DailyTest, TheBoxIsDueFromNoonOfALaterDay) {
    Enter(5);
    // Last claim, present reading, whether due. Both a later date and noon are needed. Across a
    // year the day or month number alone misleads: from 2030-12-31 to 2031-01-01 both fall, yet
    // the box is due.
    const std::tuple<const char*, const char*, bool> cases[]{
        {"2030-03-10T09:00:00", "2030-03-10T13:00:00", false},
        {"2030-03-09T13:00:00", "2030-03-10T11:59:59", false},
        {"2030-03-09T13:00:00", "2030-03-10T12:00:00", true},
        {"2030-03-11T13:00:00", "2030-03-10T13:00:00", false},
        {"2030-12-31T13:00:00", "2031-01-01T12:00:00", true},
        {"2030-06-01T13:00:00", "2031-01-01T12:00:00", true},
        {"2030-02-01T13:00:00", "2031-01-15T12:00:00", true},
        // The clock set back across a new year.
        {"2031-01-01T13:00:00", "2030-12-31T13:00:00", false},
        {"2031-06-01T13:00:00", "2030-12-31T13:00:00", false}};
    for (const auto& [last, now, isDue] : cases) {
        Record().GiftGetTime = At(last);
        EXPECT_EQ(UIGiftBoxView::IsDue(At(now)), isDue) << last << " " << now;
    }
}

TEST_F(DailyTest, AtNewYearsNoonTheBoxPaysOnceAndTheSignInWaitsForIt) {
    EnterAt("2031-01-01T12:00:00", "2030-12-30T13:00:00", "2030-12-31T13:00:00");
    driver->WaitUntil("the way out", [] { return Driver::CanTap("Ok"); });
    EXPECT_EQ(Wallet(), std::pair(60000, 20));
    EXPECT_EQ(hub->Gold->GetText(), "60000");
    EXPECT_FALSE(GetUI<UIDailyView>());
    Tap({"Ok", "Days/0", "Close"});

    // Loading the hub again must bring up neither page: the wallet stays at 60500 and Equip lies
    // uncovered.
    Game().LoadScene("Select");
    driver->Wait(5);
    EXPECT_EQ(Wallet(), std::pair(60500, 20));
    EXPECT_TRUE(Driver::CanTap("Equip"));
}

TEST_F(DailyTest, OfflineNothingIsPaidAndEveryPageCanBeLeft) {
    EnterAt("2030-03-10T13:00:00", "2019-01-01T00:00:00", "2019-01-01T00:00:00", true);
    driver->Wait(20);
    Tap({"Daily", "GiftsTab"});
    driver->Wait(1);
    EXPECT_TRUE(GetUI<UIDailyView>()->RotateImage->IsActive());
    EXPECT_FALSE(Driver::CanTap("Days/0") || Driver::CanTap("Hourly/Collect"));
    Tap({"Close"});
    // Opened by hand, since offline it has not come up by itself. Tapping Equip afterwards proves
    // that Ok really led back to the hub.
    UIManager::Instance().ShowUI("GiftBoxView");
    Tap({"Ok", "Equip"});
    EXPECT_EQ(Wallet(), std::pair(0, 0));
}

}  // namespace
}  // namespace game
