/*
 * Has a camera draw into a texture and gives that texture, with the camera's matrices, to a
 * material. One component writes the matrices anew each frame into a material it was given; the
 * other writes them once into a material that it makes and puts on the receiver.
 */
#include "game/foundation/effects/ProjectedShadows.h"

#include "engine/core/Screen.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

constexpr int kAnisotropy = 8;
constexpr int kFixedMapSize = 256;
constexpr int kFixedMapDepthBits = 16;

void SetMatrices(Material& material, const Camera& camera) {
    const View view = camera.GetView();
    material.Set("_WorldToCameraMatrix", view.worldToCamera).Set("_ProjectionMatrix", view.projection);
}

Material& Required(const MaterialPtr& material) {
    if (!material) throw Fault("The shadow has no material");
    return *material;
}

}  // namespace

void MShadow::OnFirstFrame() {
    // The size is read once, so the texture keeps it even if the screen changes later.
    mm_RT = std::make_shared<Texture>(Size(Screen::Width(), Screen::Height()));
    mm_RT->depthBits = 0;
    mm_RT->anisotropy = kAnisotropy;
    m_ShadowCamera->target = mm_RT;
    Required(m_Mat).Set(Material::kMainTexture, mm_RT);
}

void MShadow::OnFrame() {
    SetMatrices(Required(m_Mat), *m_ShadowCamera);
}

void Shadow::OnFirstFrame() {
    m_RT = std::make_shared<Texture>(Size(kFixedMapSize));
    m_RT->depthBits = kFixedMapDepthBits;
    m_Cam->target = m_RT;

    const auto material = std::make_shared<Material>(m_ShadowShader);
    SetMatrices(material->Set(Material::kMainTexture, m_RT), *m_Cam);
    m_ShadowReceiveObj->Require<MeshRenderer>().material = material;
}

}  // namespace game
