#pragma once

#include <array>
#include <string_view>

#include "content/Content.h"
#include "engine/scene/SceneObject.h"

namespace content {

// A sunny building site, a range, a hall, a terrace at sunset and a factory at sunset.
inline constexpr std::array<std::string_view, 5> kLevelScenes{"工地晴天", "靶场1", "室内", "室内外夕阳",
                                                              "厂房夕阳"};

// Adds the child "Scenery" with the light, the meshes and the tagged colliders of one of `kLevelScenes`.
// Any other name is a fault.
void BuildScenery(SceneObject& scene, std::string_view name);

}  // namespace content
