/*
 * Runs the daily rewards page: the sign-in row, the free gifts and an hourly coin claim. Opening
 * the view asks for the network time, and `waitToGetTime` holds both pages back until a valid
 * answer arrives, then fills them from the save. `nowtime` and `nowtimeArrival` are the base of
 * the date checks, so those run only after both are set. Claims are written to the save and paid
 * through the hub view. Day and gift presses are handled by the view itself; the other buttons go
 * through its callbacks to `DailyViewHandler`.
 */
#include "game/screens/daily/UIDailyView.h"

#include <cmath>

#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/FirstScript.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/ui/UIManager.h"
#include "game/screens/hub/UISelectView.h"

namespace game {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
constexpr float kQuarterTurnSeconds = 2;

void Pay(int amount, bool inDiamonds) {
    UISelectView& hub = *GetUI<UISelectView>();
    inDiamonds ? hub.FreshDiamondShow(amount, false) : hub.FreshCoinsShow(amount, false);
}

// The light is more than decoration: `GetDailyReward` reads it to decide whether a day may be
// claimed.
void ShowDay(const SceneObject& day, bool isClaimed, bool isClaimable) {
    day.Child("YesImage").SetActive(isClaimed);
    day.Child("Light").SetActive(isClaimable);
}

}  // namespace

// Counts 24 full hours, not calendar days: after a claim dated 20:00, the next one is due at 20:00
// the day after.
bool UIDailyView::IsSignInDue(DateTime now) {
    return now.SecondsSince(Record().DailyGetTime) >= kDay;
}

void UIDailyView::OnFirstFrame() {
    btn_Back->onClick.Bind(*this, &UIDailyView::Back);
    btn_Free->onClick.Bind(*this, &UIDailyView::Free);
    btn_Daily->onClick.Bind(*this, &UIDailyView::Daily);
    btn_FreeGet->onClick.Bind(*this, &UIDailyView::FreeGet);
    SetUpGifts();
    SetUpDays();
}

void UIDailyView::SetUpGifts() {
    for (SceneObject* gift : FreeContent->Children()) {
        // The size before the append gives names from "0" up, which `WatchAds` parses back into
        // the gift's index.
        gift->SetName(std::to_string(FreeItem.size()));
        gift->Child("Num").SetName(gift->Name());
        FreeItem.emplace_back(gift);
        FreeButton.emplace_back(gift->Child("CollectButton").Require<Button>());
        FreeButton.back()->onClick.Bind(*this, &UIDailyView::WatchAds);
    }
}

void UIDailyView::SetUpDays() {
    for (SceneObject* day : DailyContent->Children()) {
        day->SetName(std::to_string(DailyItem.size()));
        DailyItem.emplace_back(day);
        // The day is already in the list here, so the object named "0" reads "Day 1".
        day->Child("Day").Require<Text>().SetText(fmt::format("Day {}", DailyItem.size()));
        day->Require<Button>().onClick.Bind(*this, &UIDailyView::GetDailyReward);
        day->Child("YesImage").SetActive(false);
        // Each loop adds another -90 degrees to the last, which with linear easing makes a steady
        // turn of 8 seconds.
        Animate(day->Child("Light"))
            .LocalAngles({0, 0, -90}, kQuarterTurnSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kForever, Loop::Incremental);
    }
}

void UIDailyView::OnEnable() {
    GetContinue = false;
    DailyPage->SetActive(false);
    FreePage->SetActive(false);
    RotateImage->SetActive(true);
    // An answer that nobody waited for would pass for this one's.
    Game().isGet = false;
    Game().GetNowTime();
    Start(waitToGetTime());
}

Routine UIDailyView::waitToGetTime() {
    // Opening may come before the first frame's set-up, and `FreshDaily` needs the days in place.
    co_await Until([this] { return Game().isGet && !DailyItem.empty(); });
    Game().isGet = false;
    GetContinue = Game().CanGetTime;
    // Without a valid time the spinner stays and `SetPage` switches only the titles.
    if (!GetContinue) co_return;
    nowtime = Game().nowTime;
    nowtimeArrival = Time::Real();
    // Has to follow the two assignments above, since the wait is computed from `Now()`.
    StartTime();
    RotateImage->SetActive(false);
    FreshFreeAll();
    FreshDaily();
    SetPage(kSignInPage);
}

void UIDailyView::SetPage(int page) const {
    FreeTitle->SetActive(page == kGiftsPage);
    DailyTitle->SetActive(page == kSignInPage);
    if (!GetContinue) return;
    FreePage->SetActive(page == kGiftsPage);
    DailyPage->SetActive(page == kSignInPage);
}

void UIDailyView::FreshDaily() const {
    // A view into the save itself, so the fill below resets the stored week.
    const std::span<int> week = std::span(Record().DailyGet).first(DailyItem.size());
    const bool isDue = IsSignInDue(nowtime);
    // A full week is cleared only once the next claim is due; until then all its days stay ticked.
    if (isDue && std::ranges::count(week, 0) == 0) std::ranges::fill(week, 0);
    // With {1, 1, 0, 0, 0, 0, 0} this is 2, so the third day lights up if due. With no zero left
    // it equals the size and matches no day.
    const auto next = std::ranges::find(week, 0) - week.begin();
    for (int day = 0; day < std::ssize(week); ++day)
        ShowDay(*DailyItem[day], week[day] != 0, isDue && day == next);
}

void UIDailyView::GetDailyReward() {
    const SceneObject& day = *Pointer::Selected();
    if (!day.Child("Light").IsActive()) return;
    PlaySound(AudioType::Click);
    dailyIndex = GameHelp::CutInt(day.Name());
    ShowDay(day, true, false);
    const int amount = Game().DailyAward.at(dailyIndex);
    // The limits differ: an award of 50 is paid in coins here, a gift of 50 in diamonds.
    Pay(amount, IsDiamondAward(amount));
    Record().DailyGet.at(dailyIndex) = 1;
    // Dated with the time of this opening, so the next 24 hours run from there.
    Record().DailyGetTime = nowtime;
    Game().logDailyReward(fmt::format("SignReward{}", dailyIndex + 1));
}

void UIDailyView::FreshFreeAll() const {
    // `FreeAllGetTime` is the last renewal, not a claim: all gifts come back together 24 hours
    // after it.
    if (nowtime.SecondsSince(Record().FreeAllGetTime) >= kDay) {
        std::ranges::fill(Record().FreeGet, 0);
        Record().FreeAllGetTime = nowtime;
    }
    FreshButton();
}

// Grays the claimed gifts up to the first unclaimed one, turns that green and stops; the buttons
// after it keep their sprite. With {1, 0, 0, 0} only the first two are touched.
void UIDailyView::FreshButton() const {
    for (std::size_t gift = 0; gift < FreeButton.size(); ++gift) {
        const bool isClaimed = Record().FreeGet.at(gift) != 0;
        FreeButton[gift]->Face().sprite = isClaimed ? GrayButtonSprite : GreenButtonSprite;
        if (!isClaimed) return;
    }
}

void UIDailyView::WatchAds() {
    const SceneObject& button = *Pointer::Selected();
    if (button.Require<Image>().sprite == GrayButtonSprite) return;
    PlaySound(AudioType::Click);
    index = GameHelp::CutInt(button.Parent()->Name());
    GetAdReward();
}

void UIDailyView::GetAdReward() const {
    // Marks and tests in one step, so a repeated call for the same gift pays nothing.
    if (std::exchange(Record().FreeGet.at(index), 1) != 0) return;
    const int amount = Game().FreeRewards.at(index);
    Pay(amount, IsDiamondGift(amount));
    FreshButton();
    Game().LogVideoReward(fmt::format("VideoReward{}", index + 1));
}

void UIDailyView::ShowCoinWait(double secondsLeft) const {
    btn_FreeGet->Object().SetActive(secondsLeft <= 0);
    CanNotCollect->SetActive(secondsLeft > 0);
    if (secondsLeft <= 0) return;
    // Fractions are dropped: 3725.8 seconds show as 01:02:05, and the last fraction of a second as
    // 00:00:00.
    const auto whole = static_cast<std::int64_t>(secondsLeft);
    text_Time->SetText(fmt::format("{:02}:{:02}:{:02}", whole / kHour, whole / 60 % 60, whole % 60));
}

DateTime UIDailyView::Now() const {
    DateTime now = nowtime;
    now.ticks += std::llround((Time::Real() - nowtimeArrival) * DateTime::kTicksPerSecond);
    return now;
}

Routine UIDailyView::waitToStartTime() const {
    while (true) {
        // Taken from the clock anew each frame, so slow frames add no drift. A claim 59 minutes
        // old leaves 60 seconds.
        const double left = kHour - Now().SecondsSince(Record().FreeOneGetTime);
        ShowCoinWait(left);
        if (left <= 0) co_return;
        co_await NextFrame();
    }
}

Routine UIDailyView::waitToStartTime2() const {
    // Counts down by one-second waits from 3599 without asking the clock; the next opening
    // computes the rest from the saved claim time.
    for (int left = kHour - 1; left > 0; --left) {
        ShowCoinWait(left);
        co_await Seconds(1);
    }
    ShowCoinWait(0);
}

// The callbacks capture this handler, so it has to outlive their use by the view.
DailyViewHandler::DailyViewHandler(UIBase& view) : ViewHandler(view) {
    View->OnClickBack = [this] { Back(); };
    View->OnClickFree = [this] { Free(); };
    View->OnClickDaily = [this] { Daily(); };
    View->OnClickFreeGet = [this] { FreeGet(); };
}

void DailyViewHandler::Back() const {
    PlaySound(AudioType::Click);
    View->Close();
}

void DailyViewHandler::Free() const {
    PlaySound(AudioType::Click);
    View->SetPage(UIDailyView::kGiftsPage);
}

void DailyViewHandler::Daily() const {
    PlaySound(AudioType::Click);
    View->SetPage(UIDailyView::kSignInPage);
}

// Checks no wait itself: the claim button is shown only when `ShowCoinWait` finds nothing left.
void DailyViewHandler::FreeGet() const {
    PlaySound(AudioType::Click);
    Pay(UIDailyView::kHourlyCoins, false);
    // The hour runs from the claim, not from the page's opening.
    Record().FreeOneGetTime = View->Now();
    View->NewFresh();
}

}  // namespace game
