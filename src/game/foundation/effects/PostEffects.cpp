/*
 * Makes an effect's material on first use, keeps it, and hands it out with the current settings
 * written in.
 */
#include "game/foundation/effects/PostEffects.h"

namespace game {

const MaterialPtr& PostEffectBase::_Material() {
    // A missing shader leaves null here, so the next call looks for it again.
    if (!_material) _material = GenerateMaterial(shader);
    return _material;
}

MaterialPtr PostEffectBase::GenerateMaterial(const std::string& shaderName) {
    return Material::ShaderExists(shaderName) ? std::make_shared<Material>(shaderName) : nullptr;
}

MaterialPtr ColorAdjustEffect::PrepareImageEffect() {
    if (!IsRunning() || !_Material()) return nullptr;
    _Material()->Set("_Brightness", brightness).Set("_Saturation", saturation).Set("_Contrast", contrast);
    return _Material();
}

}  // namespace game
