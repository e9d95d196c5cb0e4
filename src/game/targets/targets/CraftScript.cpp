/*
 * Spins the rotors between shots and, on a hit, tilts and sinks the drone around the pose saved on
 * the first frame; a drone with a bomb also blows it up.
 */
#include "game/targets/targets/CraftScript.h"

#include "game/foundation/flow/AudioManager.h"
#include "game/screens/level/UIStatusView.h"
#include "game/targets/ShotWatch.h"
#include "game/targets/targets/TurnChain.h"

namespace game {

void CraftScript::OnFirstFrame() {
    startPos = Object().LocalPosition();
    startRotation = Object().LocalAngles();
    if (!Object().Find("小爆炸")) return;
    NeedBomb = true;
    TakeBurst("小爆炸");
    FarCamera = Object().Ancestor(1).Child("Camera");
    Bomb = Object().Child("炸弹");
}

void CraftScript::OnPhysicsStep() {
    if (IsShotRunning()) return;
    for (const Ref<SceneObject>& wing : Wings) wing->Rotate(WingsRotate);
}

void CraftScript::BeHit() {
    if (NeedBomb) {
        PlayParticle();
        Bomb->SetActive(false);
    }
    Tilt();
    Drop();
}

void CraftScript::PlayParticle() {
    PlayBurst();
    PlaySound(AudioType::Bomb);
    if (const Ref<UIStatusView> hud = Hud()) hud->CloseCamera(*FarCamera);
}

void CraftScript::Tilt() {
    // The second offset is subtracted, so the pitch goes -30, +10, -5 and back to 0 relative to
    // the start.
    TurnThrough(*this, Object(),
                {{startRotation + behitAngles1, 0.6f},
                 {startRotation - behitAngles2, 0.5f},
                 {startRotation + behitAngles3, 0.5f},
                 {startRotation, 0.4f}});
}

void CraftScript::Drop() {
    const auto sink = [this](float depth) {
        return Animate().LocalY(startPos.y - depth, 0.6f).SetEase(Ease::OutBack);
    };
    // Goes to 10 below startPos, then back up to 8 below, so repeated hits do not add up. The
    // callback copies sink because the local one is gone by then.
    sink(10).OnComplete([sink] { sink(8); });
}

}  // namespace game
