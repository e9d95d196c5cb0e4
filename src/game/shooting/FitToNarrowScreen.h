#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace game {

// Keeps the first-person arms and bow as much in view on a screen narrower than 9:16 as on a 9:16 one.
// The field of view is vertical, so a narrower screen sees less at the sides, where the drawing hand is;
// for each unit of lost width the figure steps this far left and away from the eye. The step is only
// seen: an arrow leaves from where it would be without it, so that what a shot meets is the same in
// every window.
class FitToNarrowScreen : public Component {
public:
    static inline const Vec3 kStepPerNarrowing{-4, -1, 7};
    static constexpr float kWidestPortrait = 9.f / 16;

    void OnFrame() override;

    // Where a point that moves with the figure would be on a 9:16 screen.
    Vec3 Unfitted(Vec3 point) const;
};

}  // namespace game
