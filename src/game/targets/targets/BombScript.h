#pragma once

#include "game/targets/targets/BurstTarget.h"

namespace game {

// The bomb of the bomb machine, which brings down the wall of its set piece, three levels up.
class BombScript : public BurstTarget {
public:
    // For the hit clip.
    void BeHit();

    void OnFirstFrame() override;

private:
    void PlayParticle();
    void BringWallDown();

    Ref<SceneObject> BombObj, WallParent;
};

}  // namespace game
