#pragma once

#include "content/Content.h"
#include "engine/scene/SceneObject.h"

namespace content {

// The game's own advert, which covers every screen while the local ad network is showing. It is kept
// across scene loads.
void AddHouseCard(SceneObject& scene);

}  // namespace content
