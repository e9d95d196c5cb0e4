/*
 * Opens a gift box, pays its fixed coins and diamonds and closes it again. `WaitToSureOpenOrNo`
 * decides whether to open, on enabling after a check of the network time; from there each step
 * starts the next: the box grows, a short pause follows, `GetReward` pays, and a last wait hides
 * everything. The date saved at payment is what `IsDue` compares next time.
 */
#include "game/screens/daily/UIGiftBoxView.h"

#include <utility>

#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/ui/UIManager.h"
#include "game/screens/hub/UISelectView.h"

namespace game {
namespace {

constexpr int kNoon = 12;
constexpr float kBoxGrowSeconds = 1.2f;
constexpr float kSuspenseSeconds = 0.3f;
constexpr float kPrizeGrowSeconds = 0.3f;
constexpr float kPrizeShowSeconds = 2;

}  // namespace

bool UIGiftBoxView::IsDue(DateTime now) {
    // The year and the day of the year are one date: a stored day later than today, as after the clock
    // was set back, is not due.
    const DateTime last = Record().GiftGetTime;
    // Pairs compare the year first: day 365 of 2023 is before day 1 of 2024, so the box is due
    // that day from 12:00.
    return std::pair(last.Year(), last.DayOfYear()) < std::pair(now.Year(), now.DayOfYear()) &&
           now.Hour() >= kNoon;
}

void UIGiftBoxView::OnEnable() {
    // Closing the view ends a check that was still waiting.
    iswait = false;
    OutlookToSure(true);
}

Routine UIGiftBoxView::WaitToSureOpenOrNo(bool asksClock) {
    co_await NextFrame();
    if (std::exchange(iswait, false)) co_return;
    iswait = true;
    if (asksClock) {
        Game().GetNowTime();
        // An answer without a valid time does not end the wait.
        co_await Until([] { return Game().isGet && Game().CanGetTime; });
        // Both flags are used up here, so that the next check cannot pass on this answer.
        Game().isGet = Game().CanGetTime = false;
    }
    if (!asksClock || IsDue(Game().nowTime)) ShowBox();
    iswait = false;
}

Tween UIGiftBoxView::Grow(SceneObject& object, float seconds) {
    // Scaled to zero before it is shown, or it would flash at its old size.
    object.SetUniformScale(0);
    object.SetActive(true);
    return Animate(object).Scale(1, seconds);
}

void UIGiftBoxView::ShowBox() {
    BoxPage->SetActive(true);
    Grow(*Box, kBoxGrowSeconds).OnComplete([this] { Start(waitToGetReward()); });
}

Routine UIGiftBoxView::waitToGetReward() {
    co_await Seconds(kSuspenseSeconds);
    GetReward();
}

void UIGiftBoxView::GetReward() {
    PlaySound(AudioType::reward);
    Box->SetActive(false);
    Grow(*obj_Diamond, kPrizeGrowSeconds);
    Grow(*obj_Coins, kPrizeGrowSeconds);
    Record().PlayerGold = SaturatingAdd(Record().PlayerGold, kCoins);
    Record().PlayerDiamond = SaturatingAdd(Record().PlayerDiamond, kDiamonds);
    Record().GiftGetTime = Game().nowTime;
    // The save already holds the prize, so the payment stands even when no hub view is there to
    // refresh.
    if (const auto hub = GetUI<UISelectView>()) {
        hub->FreshCoinsShow(0, true);
        hub->FreshDiamondShow(0, true);
    }
    Start(waitToCloseBox());
}

Routine UIGiftBoxView::waitToCloseBox() const {
    co_await Seconds(kPrizeShowSeconds);
    for (const Ref<SceneObject>& object : {obj_Diamond, obj_Coins, BoxPage}) object->SetActive(false);
}

}  // namespace game
