#pragma once

#include "content/Content.h"
#include "engine/scene/SceneObject.h"

namespace content {

// The parked camera of `CamearShow` and the animated one of `CamAnimaionMananger`, with a clip for each
// `CamAniType`. Both stay off until a clip event or a button calls on them.
void AddShowCameras(SceneObject& scene);

}  // namespace content
