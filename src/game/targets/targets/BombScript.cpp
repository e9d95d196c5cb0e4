/*
 * On a hit, turns off the bomb's collider, plays the blast and removes the wall that was looked up
 * on the first frame.
 */
#include "game/targets/targets/BombScript.h"

#include "engine/physics/Collider.h"
#include "game/foundation/flow/AudioManager.h"
#include "game/targets/ShotWatch.h"

namespace game {
namespace {

constexpr int kTopplingLevel = 19;

}  // namespace

void BombScript::OnFirstFrame() {
    BombObj = Object().Child("炸弹");
    TakeBurst("小爆炸");
    WallParent = Object().Ancestor(3).Child("WallParent");
}

void BombScript::BeHit() {
    Object().Require<BoxCollider>().SetEnabled(false);
    PlayParticle();
    BringWallDown();
    BombObj->SetActive(false);
}

void BombScript::PlayParticle() {
    PlayBurst();
    PlaySound(AudioType::Bomb);
}

void BombScript::BringWallDown() {
    if (IsLevel({kTopplingLevel})) {
        // On this level the wall falls over in 1.5 seconds, gathering speed; elsewhere it vanishes
        // at once.
        Animate(WallParent).LocalRotation({0, 0, -90}, 1.5f).SetEase(Ease::InQuad);
    } else {
        WallParent->SetActive(false);
    }
}

}  // namespace game
