/*
 * Runs SetUp once and disables the controller if that fails, then calls SetFrozen only when the
 * hold begins or ends, and Advance only outside a hold.
 */
#include "game/targets/levels/LevelController.h"

#include "game/foundation/flow/GameManager.h"
#include "game/targets/ShotWatch.h"

namespace game {

void LevelController::OnFirstFrame() {
    if (!Guard(this, [this] { SetUp(); })) SetEnabled(false);
}

void LevelController::OnFrame() {
    if (HoldsStill() != isFrozen) SetFrozen(isFrozen = !isFrozen);
    if (!isFrozen) Advance();
}

bool LevelController::HoldsStill() const {
    return IsShotRunning();
}

bool LevelController::IsShotRunningOrPaused() {
    return IsShotRunning() || Game().isPause;
}

}  // namespace game
