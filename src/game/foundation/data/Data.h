#pragma once

#include "engine/scene/SceneObject.h"
#include "game/foundation/core/Enumerations.h"

namespace game {

// One hit, on its way from the arrow to the target's reaction.
struct Data {
    // What the reaction is registered under.
    std::string name;
    Ref<SceneObject> arrow;
    // The points.
    int grade = 0;
    // Whether the target takes the arrow along.
    bool IsSetParent = true;
    game::ArrowType ArrowType = ArrowType::One;
    // The arrows left and the level's score at that moment.
    int count = 0;
    int score = 0;
};

}  // namespace game
