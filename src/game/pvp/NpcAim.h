#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Game.h"

// What the opponents of all three match types share.
namespace game {

// Negative while the NPC is ahead.
int PlayersLead();
// A high spot while the NPC is behind, a low one otherwise. Empty when the level has none.
Ref<SceneObject> SpotForTheLead();

inline constexpr int kAimOffsets = 5;
// What an unsteady hand adds to a unit aim: nothing for direction 0, a diagonal for 1 to 4.
Vec3 AimOffset(int direction);
// How much of that is added. An NPC that leads is careless; any other is at most `steadyLimit` off.
float DrawAimPower(float steadyLimit);

// Hangs the trail effect of that arrow under `holder`, as its first child.
SceneObject& AttachArrowEffect(int arrowId, SceneObject& holder);

}  // namespace game
