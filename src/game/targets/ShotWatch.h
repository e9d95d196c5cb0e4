#pragma once

#include <functional>
#include <initializer_list>

#include "engine/routines/Routine.h"
#include "game/Game.h"

// What targets and set pieces ask about the running level.
namespace game {

// A camera rides an arrow, and whatever moves must stand still.
bool IsShotRunning();
// Whether the level being played is one of these.
bool IsLevel(std::initializer_list<int> levels);

inline auto ShotBegins() {
    return Until([] { return IsShotRunning(); });
}

inline auto ShotEnds() {
    return Until([] { return !IsShotRunning(); });
}

// Calls `setFrozen` with true when a shot begins and with false when it ends, for ever.
Routine FreezeDuringShots(std::function<void(bool)> setFrozen);

}  // namespace game
