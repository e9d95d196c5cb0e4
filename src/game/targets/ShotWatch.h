#pragma once

#include <functional>
#include <initializer_list>

#include "engine/scene/Component.h"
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

// These two hand over to each other for as long as `owner` lives: the first calls `setFrozen` with true when
// a shot begins, the second with false when it ends.
Routine waitToPause(Component& owner, std::function<void(bool)> setFrozen);
Routine waitToContinue(Component& owner, std::function<void(bool)> setFrozen);

}  // namespace game
