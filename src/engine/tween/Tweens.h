#pragma once

#include <memory>
#include <vector>

#include "engine/core/Services.h"
#include "engine/tween/Tween.h"

namespace engine {

struct TweenState {
    Ref<Entity> owner;
    Ref<Entity> target;
    TweenChannel channel;
    Vec4 start;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    Loop loop = Loop::Restart;
    int loops = 1;
    bool isUnscaled = false;
    bool isPaused = false;
    bool hasStarted = false;
    bool isOver = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    bool IsAlive() const { return !isOver && owner && target; }
};

// Advances every tween, in the order of starting. Game code holds `Tween` handles instead.
class Tweens : public Service {
public:
    Handle Add(TweenState state);
    // Null once the tween is over.
    TweenState* Find(Handle handle);
    void KillAllOf(const Entity& target);
    void Update();

private:
    struct Slot {
        std::uint32_t generation = 0;
        TweenState state;
    };

    void Sweep();

    // Callbacks start tweens, so a slot must not move.
    std::vector<std::unique_ptr<Slot>> slots;
    std::vector<std::uint32_t> running;
    std::vector<std::uint32_t> unused;
    std::uint32_t lastGeneration = 0;
};

}  // namespace engine
