#pragma once

#include "engine/render/Camera.h"
#include "game/Game.h"

// Shadows from a second camera: it photographs the casters from the light's side, and a material on
// the shader "projected_shadow" throws that picture onto a receiver.
namespace game {

// Feeds a given material, and follows the camera as it moves.
class MShadow : public Component {
public:
    Ref<Camera> m_ShadowCamera;
    MaterialPtr m_Mat;
    TexturePtr mm_RT;

    void OnFirstFrame() override;
    void OnFrame() override;
};

// Gives the receiver a material of its own, for a camera that stays where it is.
class Shadow : public Component {
public:
    Ref<Camera> m_Cam;
    std::string m_ShadowShader = "projected_shadow";
    Ref<SceneObject> m_ShadowReceiveObj;
    TexturePtr m_RT;

    void OnFirstFrame() override;
};

}  // namespace game
