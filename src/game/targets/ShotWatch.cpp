/*
 * Answers questions about the running level and alternates two coroutines, so that a target
 * freezes and thaws with each shot.
 */
#include "game/targets/ShotWatch.h"

#include "game/foundation/flow/GameManager.h"

namespace game {

bool IsShotRunning() {
    return Game().IsCameraChange;
}

bool IsLevel(std::initializer_list<int> levels) {
    return std::ranges::find(levels, Game().NowLevel) != levels.end();
}

Routine waitToPause(Component& owner, std::function<void(bool)> setFrozen) {
    co_await ShotBegins();
    // The callback runs before it is moved into the next routine, which then owns it.
    setFrozen(true);
    owner.Start(waitToContinue(owner, std::move(setFrozen)));
}

Routine waitToContinue(Component& owner, std::function<void(bool)> setFrozen) {
    co_await ShotEnds();
    setFrozen(false);
    owner.Start(waitToPause(owner, std::move(setFrozen)));
}

}  // namespace game
