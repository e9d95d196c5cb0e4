#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

namespace game {

// Tells the hit hub where an NPC may aim.
class PvpShotDotSen : public Component {
public:
    // Everything active below it is a score spot, named by its worth.
    Ref<SceneObject> ShotDot;

    void OnCreate() override;
};

}  // namespace game
