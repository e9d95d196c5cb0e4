#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

namespace game {

// Makes a target wobble when an arrow sticks in it.
class TargetShake : public Component {
public:
    void DoShake();

    // Its own object where unset.
    Ref<SceneObject> RotateTargetobj;

private:
    void Jolt(int left);

    Vec3 rotateobjVec;
};

}  // namespace game
