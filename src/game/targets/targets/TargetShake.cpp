/*
 * Tilts an object about x and z by up to 3 degrees, four times for 0.05 s each, and then restores
 * the angles that `DoShake` stored. Each jolt starts the next when its animation completes.
 */
#include "game/targets/targets/TargetShake.h"

namespace game {
namespace {

constexpr int kJolts = 4;
constexpr float kJoltSeconds = 0.05f;
constexpr float kTilt = 3;

}  // namespace

void TargetShake::DoShake() {
    if (!RotateTargetobj) RotateTargetobj = Object();
    rotateobjVec = RotateTargetobj->LocalAngles();
    Jolt(kJolts);
}

void TargetShake::Jolt(int left) {
    if (left == 0) return RotateTargetobj->SetLocalAngles(rotateobjVec);
    const Vec3 tilt{Random::Float(-kTilt, kTilt), 0, Random::Float(-kTilt, kTilt)};
    Animate(RotateTargetobj)
        .LocalRotation(rotateobjVec + tilt, kJoltSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, left] { Jolt(left - 1); });
}

}  // namespace game
