#pragma once

#include "engine/animation/Animation.h"
#include "game/Game.h"

namespace game {

// A duck that idles until it is shot. Its close-up "Camera" is its sibling.
class DuckScript : public Component {
public:
    // For the hit clip.
    void BeHit();
    // Starts an endless run of idle clips, chosen at random.
    void PlayRandomAni();

    bool isDeath = false;

    void OnCreate() override { ani = Object().Require<Animation>(); }
    void OnFirstFrame() override;

private:
    Routine WaitToPlayIdle2();
    Routine waitToStop();
    Routine waitToContinue();

    Ref<Animation> ani;
    Ref<SceneObject> camera;
    // The idle clip that is playing.
    int num = 0;
};

}  // namespace game
