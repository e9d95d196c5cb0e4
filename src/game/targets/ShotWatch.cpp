#include "game/targets/ShotWatch.h"

#include "game/foundation/flow/GameManager.h"

namespace game {

bool IsShotRunning() {
    return Game().IsCameraChange;
}

bool IsLevel(std::initializer_list<int> levels) {
    return std::ranges::find(levels, Game().NowLevel) != levels.end();
}

Routine FreezeDuringShots(std::function<void(bool)> setFrozen) {
    while (true) {
        co_await ShotBegins();
        setFrozen(true);
        co_await ShotEnds();
        setFrozen(false);
    }
}

}  // namespace game
