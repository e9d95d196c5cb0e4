#include "game/foundation/effects/Player.h"

#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

// The normal, and the height along it.
const Vec4 kShadowPlane{0, 1, 0, 0.1f};
// Where the fading starts, its exponent, and the shadow's full strength.
const Vec4 kFadeParams{0, 1.5f, 0.7f, 0};
constexpr float kFalloff = 1.35f;

}  // namespace

// Materials are shared, but what is written to them here holds for one character, so it takes copies.
void Player::OnCreate() {
    Instance = this;
    mMatList.clear();
    for (const Ref<MeshRenderer>& renderer : Object().GetAllInSubtree<MeshRenderer>()) {
        if (!renderer->material) continue;
        renderer->material = std::make_shared<Material>(*renderer->material);
        mMatList.push_back(renderer->material);
    }
}

void Player::OnFirstFrame() {
    mAnim = Object().GetInSubtree<Animation>();
}

void Player::OnFrame() {
    for (const std::weak_ptr<Material>& entry : mMatList) {
        const MaterialPtr material = entry.lock();
        if (!material) continue;
        material->Set("_WorldPos", Vec4(Object().Position(), 0))
            .Set("_ShadowProjDir", Vec4(mLight->Object().Forward(), 0))
            .Set("_ShadowPlane", kShadowPlane)
            .Set("_ShadowFadeParams", kFadeParams)
            .Set("_ShadowFalloff", kFalloff);
    }
}

}  // namespace game
