#pragma once

#include "content/Content.h"

namespace content {

// The five scenes in which levels are played: scenery, the player's rig, the HUD and the level's anchor.
void RegisterLevelScenes();

}  // namespace content
