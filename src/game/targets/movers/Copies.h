#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Game.h"

// Copies of targets. Hits are dispatched by name, so no two live copies, nor their reactions, may share one.
namespace game {

// Adds the first free number to the name of a fresh copy.
void NameApart(SceneObject& copy);
// Names a fresh copy by the clock: the seconds field now less that of `since`, its name, and a random number.
void NameByClock(SceneObject& copy, std::int64_t since);
// An active copy next to its original, named apart.
SceneObject& CloneInPlace(SceneObject& original);

}  // namespace game
