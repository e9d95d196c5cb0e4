/*
 * Keeps RenderScene's list of billboards to the enabled ones, by adding and erasing them as they
 * switch.
 */
#include "engine/render/Billboards.h"

#include "engine/render/RenderScene.h"

namespace engine {

void Billboards::OnEnable() {
    Animated::OnEnable();
    RenderScene::Get().billboards.push_back(this);
}

void Billboards::OnDisable() {
    Animated::OnDisable();
    std::erase(RenderScene::Get().billboards, this);
}

}  // namespace engine
