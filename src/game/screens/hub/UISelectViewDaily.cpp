#include "game/foundation/flow/GameManager.h"
#include "game/foundation/ui/UIManager.h"
#include "game/screens/daily/UIDailyView.h"
#include "game/screens/daily/UIGiftBoxView.h"
#include "game/screens/hub/UISelectView.h"

namespace game {
namespace {

constexpr float kClockPatienceSeconds = 15;

void OpenGiftBox() {
    if (const auto box = GetUI<UIGiftBoxView>()) return box->OutlookToSure(false);
    UIManager::Instance().ShowUI("GiftBoxView");
}

bool GetGiftBoxClosed() {
    const auto box = GetUI<UIGiftBoxView>();
    return !box || !box->Object().IsActive();
}

}  // namespace

void UISelectView::ShowDailyPage() {
    Game().GetNowTime();
    Start("waitToOpenDaily", waitToOpenDaily());
}

Routine UISelectView::waitToOpenDaily() {
    Start("waitToClose", waitToClose());
    co_await Until([] { return Game().isGet && Game().CanGetTime; });
    Game().isGet = Game().CanGetTime = false;
    Stop("waitToClose");

    if (UIGiftBoxView::IsDue(Game().nowTime)) OpenGiftBox();
    if (!UIDailyView::IsSignInDue(Game().nowTime)) co_return;
    co_await Until([] { return GetGiftBoxClosed(); });
    if (!GetUI<UIDailyView>()) UIManager::Instance().ShowUI("DailyView");
}

Routine UISelectView::waitToClose() {
    co_await Seconds(kClockPatienceSeconds);
    Stop("waitToOpenDaily");
}

}  // namespace game
