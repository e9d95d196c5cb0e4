/*
 * Spins a preview model and slides it forward while it is selected, and returns it to rest
 * afterwards.
 */
#include "game/screens/shop/WeaponStaus.h"

namespace game {
namespace {

constexpr float kTurnSeconds = 5;
constexpr float kShownZ = 84.2f;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void WeaponStaus::SetID(int id, int index) {
    weaponid = id;
    DicIndex = index;
}

void WeaponStaus::StartRotate() {
    ExitMove();
    // One turn takes 5 seconds. Linear easing and the match of 360 with 0 degrees hide the seam
    // between loops.
    M_Tween = TweenValue(0, 360, kTurnSeconds, [this](float yaw) { Object().SetLocalAngles({0, yaw, 0}); });
    M_Tween.SetEase(Ease::Linear).SetLoops(Tween::kForever).OnStart([this] {
        slide = Animate().LocalZ(kShownZ, kSlideSeconds).SetEase(Ease::Linear);
    });
}

void WeaponStaus::ExitMove() {
    // Both tweens must stop before the pose is reset, or they would move the model again.
    M_Tween.Kill();
    slide.Kill();
    Object().SetLocalAngles({});
    Object().SetLocalZ(0);
}

}  // namespace game
