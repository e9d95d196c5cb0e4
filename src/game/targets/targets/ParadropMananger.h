#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/targets/movers/TweenMananger.h"

namespace game {

// The airdrop crate: it drifts across the sky, and pays gold when it is hit.
class ParadropMananger : public TweenStateBasic {
public:
    // The hit.
    bool StopMove();

    Ref<engine::MeshRenderer> MeshRenderer;
    Ref<engine::BoxCollider> BoxCollider;
    Ref<engine::ParticleSystem> ParticleSystem;
    // The explosion.
    Ref<engine::ParticleSystem> baoza;
    Ref<Text> Coins_Text;
    Ref<Image> Coins_image;
    Ref<Image> flash_image;
    Ref<Canvas> canvas;

    void OnCreate() override { StartMove(); }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void StartMove();
    void Rotate();
    Routine setAddCoins();

    // The crossing and the sway.
    Tween trX, trY;
    // The two ends of the sway, the yaw now, and the end that it is heading for.
    float Y1 = -100, Y2 = -80;
    float ro = -80;
    float yy = 0;
};

}  // namespace game
