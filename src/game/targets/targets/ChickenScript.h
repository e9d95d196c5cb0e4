#pragma once

#include "engine/animation/Animator.h"
#include "game/Game.h"

namespace game {

// A chicken that pecks about until it is shot. Its close-up "Camera" is its sibling.
class ChickenScript : public Component {
public:
    // For the hit clip.
    void BeHit();

    bool IsDeath = false;

    void OnFirstFrame() override;

private:
    Routine waitToStop();
    Routine waitToContinue();
    Routine waitToDestory();

    Ref<Animator> Ani;
    Ref<SceneObject> camera;
};

}  // namespace game
