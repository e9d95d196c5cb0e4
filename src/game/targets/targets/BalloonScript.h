#pragma once

#include "game/targets/targets/BurstTarget.h"

namespace game {

// A balloon, which reports its own points. Its first two children are its skin and its string.
class BalloonScript : public BurstTarget {
public:
    // For the hit clip.
    void BeHit();
    // Arms it again; whoever calls this shows its two children.
    void ChangeMaterial() { CanAddPoint = true; }

    void OnFirstFrame() override { TakeBurst("气球爆炸"); }

private:
    bool CanAddPoint = true;
    int score = 10;
};

}  // namespace game
