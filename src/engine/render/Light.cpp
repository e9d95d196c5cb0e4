/*
 * Enabling a light makes it the scene's light and outdates the static shadows.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderScene.h"

namespace engine {

void Light::OnEnable() {
    RenderScene& scene = RenderScene::Get();
    scene.light = this;
    ++scene.staticVersion;
}

}  // namespace engine
