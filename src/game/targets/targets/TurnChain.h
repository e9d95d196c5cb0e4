#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

namespace game {

struct TurnStep {
    Vec3 angles;
    float seconds;
    Ease ease = Ease::OutQuad;
};

// Turns the object to each step's local angles, one after the other.
inline void TurnThrough(Component& owner, SceneObject& object, std::vector<TurnStep> steps) {
    if (steps.empty()) return;
    const TurnStep step = steps.front();
    steps.erase(steps.begin());
    owner.Animate(object)
        .LocalRotation(step.angles, step.seconds)
        .SetEase(step.ease)
        .OnComplete([&owner, &object, steps] { TurnThrough(owner, object, steps); });
}

}  // namespace game
