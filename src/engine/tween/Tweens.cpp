/*
 * Holds the state of every tween in reusable slots and moves the running ones on at each update. A
 * tween waits out its delay, reads its starting value, then writes an eased value per update until
 * its loops are done. Ending one merely sets a flag, and a sweep after the loop recycles the
 * slots, so callbacks may start or kill tweens while the list is being walked.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Fault.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

void Call(const TweenState& tween, const std::function<void()>& callback) {
    // Through a copy, since the callback may replace itself.
    if (callback) Guard(tween.owner.Get(), std::function(callback));
}

// `onStart` runs before the read, so a starting value that it sets is the one used. For the
// shortest way the end is moved next to the start: from 350 to 10 becomes 350 to 370.
void Begin(TweenState& tween) {
    tween.hasStarted = true;
    Call(tween, tween.onStart);
    if (tween.channel.read) tween.start = tween.channel.read();
    if (!tween.channel.shortestWay) return;
    for (int i = 0; i < 4; ++i)
        tween.channel.end[i] = tween.start[i] + DeltaAngle(tween.start[i], tween.channel.end[i]);
}

// The value at the share `t` of the loop numbered `cycle`.
Vec4 ValueAt(const TweenState& tween, int cycle, float t) {
    if (tween.loop == Loop::Yoyo && cycle % 2 == 1) t = 1 - t;
    const Vec4 change = tween.channel.end - tween.start;
    // The last value is `end` itself, free of rounding. Incremental loops add the whole change per
    // finished loop: from 0 to 10, halfway through cycle 2 with a linear ease, gives 25.
    const Vec4 value = t == 1 ? tween.channel.end : tween.start + change * Eased(tween.ease, t);
    return tween.loop == Loop::Incremental ? value + change * static_cast<float>(cycle) : value;
}

void Advance(TweenState& tween, double seconds) {
    tween.elapsed += seconds;
    const double time = tween.elapsed - tween.delay;
    if (time < -Time::kSlack) return;
    if (!tween.hasStarted) Begin(tween);
    if (tween.isOver) return;

    // An endless tween of no length would divide by zero below, so it completes instead.
    const bool isEndless = tween.loops == Tween::kForever && tween.duration > 0;
    const int loops = std::max(tween.loops, 1);
    const bool isComplete = !isEndless && time >= tween.duration * loops - Time::kSlack;
    // With a duration of 2 and 3 loops, time 5 gives 2.5 cycles: cycle 2 at share 0.5. On
    // completion it is cycle 2 at share 1, not the start of a fourth loop.
    const double cycles = isComplete ? loops : std::max(time, 0.0) / tween.duration;
    const int cycle = isComplete ? loops - 1 : static_cast<int>(cycles);
    if (tween.channel.write) tween.channel.write(ValueAt(tween, cycle, static_cast<float>(cycles - cycle)));
    Call(tween, tween.onUpdate);
    if (!isComplete || tween.isOver) return;
    // Set before the callback, which therefore sees the tween as no longer active.
    tween.isOver = true;
    Call(tween, tween.onComplete);
}

}  // namespace

Handle Tweens::Add(TweenState state) {
    if (unused.empty()) {
        unused.push_back(slots.size());
        slots.push_back(std::make_unique<Slot>());
    }
    const std::uint32_t index = unused.back();
    // A fresh generation keeps old handles to a reused slot from finding its new tween.
    unused.pop_back();
    *slots[index] = {++lastGeneration, std::move(state)};
    running.push_back(index);
    return {index, lastGeneration};
}

TweenState* Tweens::Find(Handle handle) {
    if (handle.index >= slots.size()) return nullptr;
    Slot& slot = *slots[handle.index];
    return slot.generation == handle.generation && slot.state.IsAlive() ? &slot.state : nullptr;
}

void Tweens::KillAllOf(const Entity& target) {
    for (const std::uint32_t index : running) {
        TweenState& tween = slots[index]->state;
        tween.isOver |= tween.target.GetHandle() == target.GetHandle();
    }
}

void Tweens::Update() {
    const double scaledFrame = Time::Delta();
    // Tweens started by a callback wait for the next update.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& tween = slots[running[i]]->state;
        const double seconds = tween.isUnscaled ? Time::kFrame : scaledFrame;
        if (!tween.IsAlive() || tween.isPaused || seconds == 0) continue;
        if (!Guard(tween.owner.Get(), [&] { Advance(tween, seconds); })) tween.isOver = true;
    }
    Sweep();
}

void Tweens::Sweep() {
    std::erase_if(running, [this](std::uint32_t index) {
        if (slots[index]->state.IsAlive()) return false;
        *slots[index] = {};
        unused.push_back(index);
        return true;
    });
}

}  // namespace engine
