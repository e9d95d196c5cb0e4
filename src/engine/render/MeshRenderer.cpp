/*
 * Renderers list themselves in the scene while enabled. A static one also raises the version on
 * entering and leaving, which has the merged scenery rebuilt.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderScene.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : material(std::move(material)), mesh(std::move(mesh)), bounds(BoundsOf(*this->mesh)) {}

// Half the diagonal of the bounds, times the largest scale, still holds the mesh when the scale is
// uneven.
Vec4 MeshRenderer::WorldSphere() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    return {Object().ToWorld(bounds.Center()),
            glm::length(bounds.Size()) / 2 * std::max({scale.x, scale.y, scale.z})};
}

void MeshRenderer::OnEnable() {
    RenderScene& scene = RenderScene::Get();
    scene.renderers.push_back(this);
    scene.staticVersion += isStatic;
}

void MeshRenderer::OnDisable() {
    RenderScene& scene = RenderScene::Get();
    std::erase(scene.renderers, this);
    scene.staticVersion += isStatic;
}

}  // namespace engine
