#pragma once

#include <array>

#include "game/targets/targets/BurstTarget.h"

namespace game {

// A drone that lurches and sinks when hit. One with a child "小爆炸" carries a bomb, and needs a sibling
// "Camera" to show it go off.
class CraftScript : public BurstTarget {
public:
    // For the hit clip.
    void BeHit();
    void PlayParticle();

    // The rotors, which turn about their own z axes.
    std::array<Ref<SceneObject>, 4> Wings;

    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    void Tilt();
    void Drop();

    Vec3 WingsRotate{0, 0, -15};
    Vec3 startPos, startRotation;
    Vec3 behitAngles1{-30, 0, 0}, behitAngles2{-10, 0, 0}, behitAngles3{-5, 0, 0};
    bool NeedBomb = false;
    Ref<SceneObject> Bomb, FarCamera;
};

}  // namespace game
