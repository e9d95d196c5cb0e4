#pragma once

#include "content/Content.h"
#include "game/targets/targets/ParadropMananger.h"

namespace content {

// The crate under its parachute, inactive, at the start of its crossing.
ParadropMananger& BuildAirdrop(SceneObject& scene);

}  // namespace content
