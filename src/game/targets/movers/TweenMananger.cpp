/*
 * Pauses and resumes the level's movers together by way of two shared lists, one of registered
 * movers and one of loose tweens. A mover joins through AddTwensEvent and takes itself out in
 * OnDestroy, and both lists are swept before the loops walk them.
 */
#include "game/targets/movers/TweenMananger.h"

namespace game {

void TweenStateBasic::OnDestroy() {
    TweenMananger::DesTween(*this);
    tweens.clear();
}

void TweenStateBasic::ForEachTween(void (Tween::*action)() const) const {
    // With One, only the current step is touched and the list is not looked at.
    if (saveType == SaveType::One) return (m_Tween.*action)();
    for (const Tween& tween : tweens) (tween.*action)();
}

void TweenMananger::InstanceThis() {
    if (!Tweens) Tweens.emplace();
}

void TweenMananger::AddTwensEvent(TweenStateBasic& tween) {
    InstanceThis();
    if (std::ranges::count(*Tweens, Ref(tween)) == 0) Tweens->emplace_back(tween);
}

void TweenMananger::AddTwensEvent(Tween tween) {
    if (std::ranges::count(tweens, tween) == 0) tweens.push_back(tween);
}

void TweenMananger::DesTween(TweenStateBasic& tween) {
    if (Tweens) std::erase(*Tweens, Ref(tween));
}

void TweenMananger::StopTween() {
    if (!Tweens) return;
    DropDead();
    for (const auto& mover : *Tweens) mover->StopTween();
    for (const Tween& tween : tweens) tween.Pause();
}

void TweenMananger::PlayTween() {
    DropDead();
    if (Tweens) {
        for (const auto& mover : *Tweens) mover->TweenPaly();
    }
    for (const Tween& tween : tweens) tween.Play();
}

void TweenMananger::DropDead() {
    // The loops call through each reference unchecked, so null ones must go first.
    if (Tweens) std::erase(*Tweens, nullptr);
    std::erase_if(tweens, [](const Tween& tween) { return !tween.IsActive(); });
}

}  // namespace game
