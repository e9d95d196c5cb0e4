/*
 * Carries a component through its life and ties routines, delayed calls and tweens to it. The
 * flags decide which callback is due: CreateIfDue comes first, UpdateRunning then pairs OnEnable
 * with OnDisable, and RunFirstFrameIfDue lets the component into the repeated passes. Each of
 * these steps changes its flag before it calls out, so a callback that comes back here sees the
 * new state and does not run a step twice.
 */
#include "engine/scene/Component.h"

#include "engine/routines/Routines.h"
#include "engine/scene/SceneGraph.h"

namespace engine {
namespace {

using Kind = Routines::Kind;

Routine DelayedCall(float seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    callback();
}

Routine RepeatedCall(const Entity* owner, float firstDelay, float period, std::function<void()> callback) {
    // `due` advances by whole periods, so lateness does not add up. With a first delay of 1 and a
    // period of 0.5 from time 10, calls fall due at 11, 11.5 and 12; one made at 11.02 is followed
    // by a wait of 0.48. After a long stall the waits are negative and missed calls are made up,
    // one a frame.
    for (double due = Time::Now() + firstDelay;; due += period) {
        co_await Seconds(static_cast<float>(due - Time::Now()));
        // Guarded here and not only by the task, since an exception leaving the loop would end the
        // repetition.
        Guard(owner, callback);
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    UpdateRunning();
}

void Component::Destroy() {
    if (!std::exchange(isDoomed, true)) SceneGraph::Get().DestroyLater(*this);
}

RoutineHandle Component::Start(std::string_view name, Routine routine) {
    if (!object->IsActiveInScene()) return {};
    hasRoutines = true;
    return Services::Get<Routines>().Start(*this, Kind::Routine, name, std::move(routine));
}

void Component::Stop(std::string_view name) {
    Services::Get<Routines>().Stop(*this, Kind::Routine, name);
}

void Component::StopAllRoutines() {
    // The flag spares a search through the tasks for components that started none.
    if (std::exchange(hasRoutines, false)) Services::Get<Routines>().StopAll(*this, Kind::Routine);
}

void Component::CallAfter(std::string_view name, float seconds, std::function<void()> callback) {
    Services::Get<Routines>().Start(*this, Kind::Call, name, DelayedCall(seconds, std::move(callback)));
}

void Component::CallEvery(std::string_view name, float firstDelay, float period,
                          std::function<void()> callback) {
    Services::Get<Routines>().Start(*this, Kind::Call, name,
                                    RepeatedCall(this, firstDelay, period, std::move(callback)));
}

void Component::CancelCalls(std::string_view name) {
    Services::Get<Routines>().Stop(*this, Kind::Call, name);
}

Tween Component::TweenValue(float& field, float end, float seconds) {
    return Tween::Start(
        *this, *this, seconds,
        {[&field] { return Vec4(field); }, [&field](Vec4 value) { field = value.x; }, Vec4(end)});
}

Tween Component::TweenValue(int& field, int end, float seconds) {
    // A float cannot hold every int, so the tween runs from 0 to 1 and the ends stay whole.
    const auto start = std::make_shared<double>();
    // Both lambdas share `start`, so `write` interpolates from the value `field` had when it was
    // last read.
    const auto read = [&field, start] {
        *start = field;
        return Vec4(0);
    };
    const auto write = [&field, start, end](Vec4 t) {
        // From 10 to 20, a `t.x` of 0.26 gives 12.6 and so 13.
        field = static_cast<int>(std::round(*start + (end - *start) * t.x));
    };
    return Tween::Start(*this, *this, seconds, {read, write, Vec4(1)});
}

Tween Component::TweenValue(float start, float end, float seconds, std::function<void(float)> write) {
    return Tween::Start(*this, *this, seconds,
                        {[start] { return Vec4(start); },
                         [write = std::move(write)](Vec4 value) { write(value.x); }, Vec4(end)});
}

Tween Component::Timer(float seconds) {
    return Tween::Start(*this, *this, seconds, {});
}

void Component::CreateIfDue() {
    if (isCreated || isDestroyed || !object->IsActiveInScene()) return;
    isCreated = true;
    Guard(this, [this] { OnCreate(); });
}

void Component::UpdateRunning() {
    const bool shouldRun = isCreated && !isDestroyed && isEnabled && object->IsActiveInScene();
    if (shouldRun == isRunning) return;
    isRunning = shouldRun;
    if (shouldRun) SceneGraph::Get().Schedule(*this);
    Guard(this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::RunFirstFrameIfDue() {
    // The exchange is reached only while running, so a component disabled before its first frame
    // still has that step ahead.
    if (!isRunning || std::exchange(hadFirstFrame, true)) return;
    // `hadFirstFrame` is now set, so this second call to Schedule lists the component for the
    // frame and physics passes.
    SceneGraph::Get().Schedule(*this);
    Guard(this, [this] { OnFirstFrame(); });
}

void Component::RunDestroy() {
    if (std::exchange(isDestroyed, true)) return;
    // With `isDestroyed` set this can only switch off, so a running component gets OnDisable
    // before OnDestroy.
    UpdateRunning();
    if (isCreated) Guard(this, [this] { OnDestroy(); });
}

}  // namespace engine
