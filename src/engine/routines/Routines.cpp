/*
 * Runs coroutines for their owners, frame by frame. Start records a task and runs it to its first
 * wait; Suspend notes in the task which frame to resume and when; Update resumes what is due. An
 * awaited routine shares its caller's task, so one task covers a whole chain of awaits. Stopping
 * only marks a task, and Sweep frees it later, so Sweep must not run inside Update.
 */
#include "engine/routines/Routines.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

double ClockOf(const Wait& wait) {
    return wait.kind == Wait::Kind::ScaledTime ? Time::Now() : Time::Real();
}

bool Belongs(const RoutineTask& task, const Entity& owner, RoutineTask::Kind kind) {
    return task.owner.GetHandle() == owner.GetHandle() && task.kind == kind;
}

}  // namespace

Routine::Frame Routine::await_suspend(Frame caller) const noexcept {
    // The inner routine joins the caller's task and, being returned, runs at once; its final
    // suspend goes back to `caller`.
    frame.promise().task = caller.promise().task;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Routine::Suspend(Frame frame, const Wait& wait) {
    RoutineTask& task = *frame.promise().task;
    task.innermost = frame;
    task.wait = wait;
    task.dueTime = ClockOf(wait) + wait.seconds - Time::kSlack;
    // IsDue asks for a later frame than this, so even the 0 seconds of NextFrame cannot end in the
    // same pass.
    task.waitingSince = Time::Frame();
}

bool RoutineHandle::IsRunning() const {
    return Services::Get<Routines>().Find(id) != nullptr;
}

void RoutineHandle::Stop() const {
    if (RoutineTask* task = Services::Get<Routines>().Find(id)) task->isOver = true;
}

RoutineHandle Routines::Start(Entity& owner, Kind kind, std::string_view name, Routine routine) {
    // Taken before the move below, which empties `routine`.
    const Routine::Frame frame = routine.frame;
    tasks.push_back(std::make_unique<RoutineTask>(
        RoutineTask{++lastId, owner, kind, std::string(name), std::move(routine), frame}));
    RoutineTask& task = *tasks.back();
    frame.promise().task = &task;
    Resume(task);
    return RoutineHandle(task.id);
}

void Routines::Stop(const Entity& owner, Kind kind, std::string_view name) {
    for (const auto& task : tasks) task->isOver |= Belongs(*task, owner, kind) && task->name == name;
}

void Routines::StopAll(const Entity& owner, Kind kind) {
    for (const auto& task : tasks) task->isOver |= Belongs(*task, owner, kind);
}

RoutineTask* Routines::Find(std::uint64_t id) {
    // Ids grow and tasks are appended, so the list stays sorted for a binary search.
    const auto found = std::ranges::lower_bound(tasks, id, {}, &RoutineTask::id);
    if (found == tasks.end()) return nullptr;
    RoutineTask& task = **found;
    return task.id == id && !task.isOver && task.owner ? &task : nullptr;
}

void Routines::Update() {
    // Routines started during this pass have had their turn.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        // Resuming may start routines and grow the vector; the reference holds because each task
        // has its own allocation.
        RoutineTask& task = *tasks[i];
        if (!task.isOver && task.owner && IsDue(task)) Resume(task);
    }
}

void Routines::Sweep() {
    std::erase_if(tasks, [](const auto& task) { return task->isOver || !task->owner; });
}

bool Routines::IsDue(RoutineTask& task) {
    const Wait& wait = task.wait;
    if (wait.kind != Wait::Kind::Condition)
        return ClockOf(wait) >= task.dueTime && Time::Frame() > task.waitingSince;
    bool isMet = false;
    if (!Guard(task.owner.Get(), [&] { isMet = wait.isMet(wait.condition); })) task.isOver = true;
    return isMet;
}

void Routines::Resume(RoutineTask& task) {
    task.innermost.resume();
    if (!task.root.frame.done()) return;
    task.isOver = true;
    // Nobody awaits the root, so the exception it stored is rethrown here, inside Guard.
    Guard(task.owner.Get(), [&] { task.root.await_resume(); });
}

}  // namespace engine
