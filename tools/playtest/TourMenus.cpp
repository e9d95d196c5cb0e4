/*
 * Pictures the pages around the levels in one long leg, and the rate prompt in another. The long
 * walk never goes back to the hub between its parts: each tap needs the page that the tap before
 * it left open. A step added or moved therefore has to end on the page where the next one starts.
 */
#include "playtest/Tour.h"

namespace playtest {
namespace {

// Long enough for a page to slide or pop in.
constexpr float kSettleSeconds = 0.7f;

void TapAndPicture(Visit& visit, std::initializer_list<std::string_view> taps, std::string_view name,
                   float wait = kSettleSeconds) {
    for (const std::string_view tap : taps) visit.driver.TapWhenReady(tap);
    visit.Picture(name, wait);
}

// A player some weeks into the game, with a gift box and a sign-in due.
void PrepareRegular(Setup& setup) {
    setup.prepare = [](SaveData& record) {
        record.PlayerName = "Robin";
        record.PlayerGold = 24800;
        record.PlayerDiamond = 46;
        record.PlayerSkill = 7;
        record.Sight = 2;
        record.Force = 6;
        record.Power = 10;
        record.DailyGet = {1, 1};
        // Both times lie far back, so that the sign-in and the gift are due at once.
        record.DailyGetTime = record.GiftGetTime = DateTime::Of(2019, 1, 1);
    };
    setup.Unlocked(14);
}

void WalkDaily(Visit& visit) {
    EnterHub(visit.driver);
    // Before noon there is no box.
    visit.Picture("gift-box", 1.3f);
    visit.Picture("gift-box-open", 1);
    visit.Picture("gift-box-note", 2);
    // Without a box there is no note to close, and an unconditional tap would have nothing to
    // press. The three pictures above are taken either way.
    if (Driver::CanTap("Ok")) visit.driver.Tap("Ok");
    visit.Picture("daily-sign-in", kSettleSeconds);
    TapAndPicture(visit, {"Days/2"}, "reward-burst");
    TapAndPicture(visit, {"GiftsTab", "Hourly/Collect", "0/CollectButton", "GiftsTab"}, "daily-gifts");
    TapAndPicture(visit, {"Close", "GoldAd"}, "video", 2);
}

void WalkShop(Visit& visit) {
    TapAndPicture(visit, {"Equip", "4/Select"}, "shop-bows");
    TapAndPicture(visit, {"2/Select", "Buy"}, "shop-purchase", 0.5f);
    TapAndPicture(visit, {"Owned", "1/Select"}, "shop-owned", 2);
    TapAndPicture(visit, {"ForDiamonds", "2/Select"}, "shop-premium");
    TapAndPicture(visit, {"Arrows", "6/Select"}, "shop-arrows");
    TapAndPicture(visit, {"Talents"}, "talents");
}

void WalkMenus(Visit& visit) {
    // Has to come first, since it starts by entering the hub; the shop then goes on from there.
    WalkDaily(visit);
    WalkShop(visit);
    TapAndPicture(visit, {"Levels", "Missions"}, "missions");
    TapAndPicture(visit, {"Close", "Settings", "Sound/Switch"}, "settings");
    TapAndPicture(visit, {"Avatar", "6/Button"}, "avatars");
}

// The prompt follows the first clear of every tenth level.
void PrepareTenthLevel(Setup& setup) {
    setup.prepare = [](SaveData& record) { record.GetThanksReward = false; };
    // Level 70 is a tenth level and the newest, so it is not yet cleared and the walk's win is its
    // first.
    setup.Unlocked(70);
}

void WalkRatePrompt(Visit& visit) {
    EnterNewestLevel(visit.driver);
    Archer(visit.driver).PlayLevel();
    // The length of the level depends on the shots, so the walk waits for the prompt's own button
    // instead of a fixed time.
    visit.driver.WaitUntil("the rate prompt", [] { return Driver::CanTap("Yes"); });
    visit.Picture("rate-question", kSettleSeconds);
    TapAndPicture(visit, {"Yes"}, "rate-review");
}

}  // namespace

Leg MenusLeg() {
    return {PrepareRegular, WalkMenus};
}

Leg RatePromptLeg() {
    return {PrepareTenthLevel, WalkRatePrompt};
}

}  // namespace playtest
