#include "game/foundation/flow/GameManager.h"
#include "game/screens/hub/UISelectView.h"

namespace game {
namespace {

constexpr float kClockPatienceSeconds = 15;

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
}

Routine UISelectView::waitToClose() {
    co_await Seconds(kClockPatienceSeconds);
    Stop("waitToOpenDaily");
}

}  // namespace game
