/*
 * Builds one tween from the component's fields on the first frame and keeps its handle. A pause
 * asked for before then is remembered in `isPaused` and applied as soon as the tween exists.
 */
#include "engine/scene/TweenComponent.h"

namespace engine {

void TweenComponent::OnFirstFrame() {
    tween = StartTween().SetEase(ease).SetDelay(delay).SetLoops(loops, loop).SetUnscaled(isUnscaled);
    if (isPaused) tween.Pause();
}

Tween TweenComponent::StartTween() {
    // From a start of 2, an `end` of 3 gives 5 when relative and 3 otherwise.
    const auto endFrom = [this](Vec3 start) { return isRelative ? start + end : end; };
    switch (property) {
        case Property::LocalPosition:
            return Animate().LocalPosition(endFrom(Object().LocalPosition()), seconds);
        case Property::LocalAngles: return Animate().LocalAngles(endFrom(Object().LocalAngles()), seconds);
        case Property::Scale: return Animate().Scale(endFrom(Object().LocalScale()), seconds);
    }
    return {};
}

void TweenComponent::Pause() {
    isPaused = true;
    tween.Pause();
}

void TweenComponent::Play() {
    isPaused = false;
    tween.Play();
}

}  // namespace engine
