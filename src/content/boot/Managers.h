#pragma once

#include "content/Content.h"
#include "engine/scene/SceneObject.h"

namespace content {

inline constexpr std::string_view kBootScene = "Boot";

// The objects that live for the whole run, for the boot scene.
void AddManagers(SceneObject& scene);
void RegisterSoundSources();

}  // namespace content
