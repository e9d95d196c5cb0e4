/*
 * Answers the first hit on a fruit with a sound, the change of models and a burst, and ignores
 * more until it is armed again. PlayParticle sets the order, and the fruits supply the models.
 */
#include "game/targets/targets/FruitScripts.h"

#include "game/foundation/flow/AudioManager.h"
#include "game/targets/ShotWatch.h"

namespace game {

void FruitScript::PlayParticle() {
    if (!std::exchange(CanAddPoint, false)) return;
    PlaySound(AudioType::HitRuan);
    ShowRemains();
    PlayBurst();
}

void AppleScript::OnFirstFrame() {
    HoleApple = Object().Child("HoleApple");
    HalfApple = Object().Child("HalfApple");
    TakeBurst("苹果爆炸");
}

void AppleScript::ShowRemains() {
    HoleApple->SetActive(false);
    HalfApple->SetActive(IsLevel({2, 3, 96}));
}

void AppleScript::OnBurstOver() {
    // On these levels the fruit can be hit again once the burst's copy is removed; elsewhere one
    // hit is final.
    if (IsLevel({13, 23, 34})) CanAddPoint = true;
}

void WatermelonScript::OnFirstFrame() {
    Watermelon = Object().Child(0);
    HalfWatermelon = Object().Child(1);
    TakeBurst("西瓜爆炸");
}

void WatermelonScript::ShowRemains() {
    Watermelon->SetActive(false);
    HalfWatermelon->SetActive(IsLevel({2, 96}));
}

void WatermelonScript::OnBurstOver() {
    if (IsLevel({16, 25, 34, 71})) CanAddPoint = true;
}

void PineAppleScript::OnFirstFrame() {
    pineAppleObj = Object().Child("菠萝");
    TakeBurst("菠萝爆炸");
}

}  // namespace game
