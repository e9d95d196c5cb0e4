#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

namespace game {

// Lets a clip remove its own object.
class ShootingDestroyObj : public Component {
public:
    void DestroyObj() { Object().Destroy(); }
};

// Marks a hanging box; it does nothing.
class SwingBox : public Component {};

}  // namespace game
