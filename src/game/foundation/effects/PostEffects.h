#pragma once

#include "engine/render/Camera.h"
#include "game/Game.h"

namespace game {

// The base of the effects that sit beside a camera and rework its whole picture.
class PostEffectBase : public Component, public ImageEffect {
public:
    std::string shader;

    // Made on demand; null while `shader` is missing.
    const MaterialPtr& _Material();
    // Null where there is no such shader.
    static MaterialPtr GenerateMaterial(const std::string& shaderName);

private:
    Transient<MaterialPtr> _material;
};

// Changes the picture's brightness, contrast and saturation; 1 leaves each as it is.
class ColorAdjustEffect : public PostEffectBase {
public:
    ColorAdjustEffect() { shader = "color_adjust"; }

    float brightness = 1;
    float contrast = 1;
    float saturation = 1;

    MaterialPtr PrepareImageEffect() override;
};

}  // namespace game
