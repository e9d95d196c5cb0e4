/*
 * Turns calls on a handle into changes of the state that the `Tweens` service holds. The state is
 * looked up anew each time, and a handle whose tween is over finds none, so the call has no
 * effect. Setters change that shared state and not the handle, which is why they are const and can
 * return a copy for chaining.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Tweens.h"

namespace engine {
namespace {

TweenState* StateOf(Handle handle) {
    return Services::Get<Tweens>().Find(handle);
}

// The type comes from the field alone, so a float can be given for the double `delay`.
template <class T>
void Assign(Handle handle, T TweenState::*field, std::type_identity_t<T> value) {
    if (TweenState* state = StateOf(handle)) state->*field = std::move(value);
}

}  // namespace

Tween Tween::Start(Entity& owner, Entity& target, float seconds, TweenChannel channel) {
    Tween tween;
    // A negative length becomes 0, and such a tween jumps to its end at the first update after its
    // delay.
    tween.handle = Services::Get<Tweens>().Add({.owner = owner,
                                                .target = target,
                                                .channel = std::move(channel),
                                                .duration = std::max(seconds, 0.f)});
    return tween;
}

void Tween::KillAllOf(const Entity& target) {
    Services::Get<Tweens>().KillAllOf(target);
}

Tween Tween::SetEase(Ease ease) const {
    Assign(handle, &TweenState::ease, ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Assign(handle, &TweenState::delay, std::max(seconds, 0.f));
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    // Any count below 1 other than `kForever` plays once.
    Assign(handle, &TweenState::loops, count);
    Assign(handle, &TweenState::loop, loop);
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    Assign(handle, &TweenState::isUnscaled, unscaled);
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    Assign(handle, &TweenState::onStart, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    Assign(handle, &TweenState::onUpdate, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    Assign(handle, &TweenState::onComplete, std::move(callback));
    return *this;
}

void Tween::Pause() const {
    Assign(handle, &TweenState::isPaused, true);
}

void Tween::Play() const {
    Assign(handle, &TweenState::isPaused, false);
}

void Tween::Kill() const {
    // Only marks the tween, so a callback may kill the one it is called from; its slot is emptied
    // by the sweep that ends an update.
    Assign(handle, &TweenState::isOver, true);
}

bool Tween::IsActive() const {
    return StateOf(handle) != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenState* state = StateOf(handle);
    return state && !state->isPaused;
}

}  // namespace engine
