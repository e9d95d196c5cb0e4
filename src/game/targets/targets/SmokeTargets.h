#pragma once

#include "game/targets/targets/BurstTarget.h"

namespace game {

// A target that can puff smoke where it is hit. One without an effect of its own gets the standard one.
class SmokeTarget : public BurstTarget {
protected:
    void PrepareSmoke();
};

// A plain target, which now and then shows the hit in close-up.
class TargetScript : public SmokeTarget {
public:
    void PlayParticle(Vec3 pos);

    void OnFirstFrame() override;

private:
    bool HasCloseUp() const { return Object().Tag() == "Target"; }

    Ref<SceneObject> camera;
};

// A figure that rides a car or hangs from a drone.
class HumanTargetScript : public SmokeTarget {
public:
    void BeHit(Vec3 localPos);
    void PlayParticle(Vec3 localPos) { PlayBurst(localPos); }

    void OnFirstFrame() override { PrepareSmoke(); }

private:
    void FallAndStartNextCar();
};

}  // namespace game
