/*
 * Moves the figure each frame in proportion to the missing screen width, and undoes that shift for
 * a given point.
 */
#include "game/shooting/FitToNarrowScreen.h"

#include "engine/core/Screen.h"

namespace game {

void FitToNarrowScreen::OnFrame() {
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // At 9:20, 1 - 0.45 / 0.5625 is 0.2, giving (-0.8, -0.2, 1.4); wider screens clamp to zero.
    Object().SetLocalPosition(kStepPerNarrowing * std::max(0.f, 1 - aspect / kWidestPortrait));
}

Vec3 FitToNarrowScreen::Unfitted(Vec3 point) const {
    const Vec3 step = Object().LocalPosition();
    const Ref<SceneObject> parent = Object().Parent();
    return point - (parent ? parent->ToWorld(step) - parent->Position() : step);
}

}  // namespace game
