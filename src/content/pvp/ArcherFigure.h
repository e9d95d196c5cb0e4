#pragma once

#include "content/Content.h"
#include "engine/scene/SceneObject.h"

namespace content {

// Builds an archer who stands side-on at the origin of `root` and shoots along +z. The hands follow the
// two objects, wherever those are moved.
void BuildArcherFigure(SceneObject& root, SceneObject& grip, SceneObject& nock);

}  // namespace content
