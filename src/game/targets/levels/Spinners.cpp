/*
 * Turns props by a fixed step, or pauses and resumes tween components found in the set piece.
 * SetUp works out the steps or finds the components once, and the frame, the physics step or
 * SetFrozen then uses them.
 */
#include "game/targets/levels/Spinners.h"

#include "game/targets/movers/AxisMapping.h"

namespace game {
namespace {

void SetPlaying(TweenComponent& tween, bool isPlaying) {
    isPlaying ? tween.Play() : tween.Pause();
}

}  // namespace

void Level3Controller::SetUp() {
    // The step is worked out once, so a later change to dir or speed has no effect.
    rotateAngle = OnAxis(dir, static_cast<float>(speed));
}

void Level3Controller::Advance() {
    for (const Ref<SceneObject>& prop : RotateObjPool) prop->Rotate(rotateAngle);
}

void Level11Controller::SetUp() {
    // The check comes before any step is stored, so after this fault rotateAngle is empty and no
    // prop turns. Surplus speeds are ignored.
    if (speed.size() < RotateObj.size()) throw Fault("Each prop needs a speed");
    for (std::size_t i = 0; i < RotateObj.size(); ++i)
        rotateAngle.push_back(OnAxis(dir, static_cast<float>(speed[i])));
}

void Level11Controller::OnPhysicsStep() {
    // The physics step does not pass through OnFrame, so it checks the hold here.
    if (HoldsStill()) return;
    for (std::size_t i = 0; i < rotateAngle.size(); ++i) RotateObj[i]->Rotate(rotateAngle[i]);
}

void Level20Controller::SetUp() {
    const auto found = Object().GetAllInSubtree<TweenComponent>();
    // Tween components after the eighth are not paused. With fewer, the remaining slots stay
    // empty, which is why SetFrozen tests each one.
    for (std::size_t i = 0; i < std::min(found.size(), UpPoint.size()); ++i) UpPoint[i] = found[i]->Object();
}

void Level20Controller::SetFrozen(bool isFrozen) {
    isPlaying = !isFrozen;
    for (const Ref<SceneObject>& point : UpPoint) {
        if (point) SetPlaying(point->Require<TweenComponent>(), isPlaying);
    }
}

void Level21Controller::SetUp() {
    MaskCircle = Object().Child("MaskCircle");
    MaskCircle2 = Object().Child("MaskCircle2");
    dt1 = MaskCircle->Require<TweenComponent>();
    dt2 = MaskCircle2->Require<TweenComponent>();
}

void Level21Controller::SetFrozen(bool isFrozen) {
    isPlaying = !isFrozen;
    SetPlaying(*dt1, isPlaying);
    SetPlaying(*dt2, isPlaying);
}

}  // namespace game
