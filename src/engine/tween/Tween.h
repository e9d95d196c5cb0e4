#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class Loop { Restart, Yoyo, Incremental };

// How a tween reaches the value that it drives.
struct TweenChannel {
    // Read at the first update after the delay.
    std::function<Vec4()> read;
    std::function<void(Vec4)> write;
    Vec4 end;
    // Each component is an angle that takes the shortest way to its end.
    bool shortestWay = false;
};

// A handle to a running tween. Every operation on an empty or finished one does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    // The copy of a component does not share the tweens of its original.
    Tween(const Tween& other) : handle(detail::isCopyingTree ? Handle{} : other.handle) {}
    Tween& operator=(const Tween&) = default;

    // The tween dies with `owner` or `target`, so its channel and callbacks may capture both.
    // Game code uses `Animate`, `TweenValue` and `Timer` of its component.
    static Tween Start(Entity& owner, Entity& target, float seconds, TweenChannel channel);
    static void KillAllOf(const Entity& target);

    // The default is `OutQuad`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    // Runs on while the time scale is 0.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    void Pause() const;
    // Goes on from where it was paused.
    void Play() const;
    // Ends it where it is, without completing.
    void Kill() const;

    // Neither finished nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween&) const = default;

private:
    Handle handle;
};

}  // namespace engine
