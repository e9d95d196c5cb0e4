#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/routines/Routine.h"

namespace engine {

// A started routine with whatever routines it is awaiting.
struct RoutineTask {
    // Routines and delayed calls are both tasks, but are named and stopped apart.
    enum class Kind { Routine, Call };

    std::uint64_t id;
    Ref<Entity> owner;
    Kind kind;
    std::string name;
    Routine root;
    std::coroutine_handle<> innermost;
    Wait wait;
    double dueTime = 0;
    std::int64_t waitingSince = 0;
    bool isOver = false;
};

// Runs every started routine, in the order of starting. Game code reaches it through `Component`.
class Routines : public Service {
public:
    using Kind = RoutineTask::Kind;

    RoutineHandle Start(Entity& owner, Kind kind, std::string_view name, Routine routine);
    // A stopped routine that is running goes on to its next wait and ends there.
    void Stop(const Entity& owner, Kind kind, std::string_view name);
    void StopAll(const Entity& owner, Kind kind);
    RoutineTask* Find(std::uint64_t id);
    void Update();
    // Frees the routines that have ended or lost their owner.
    void Sweep();
    std::size_t Count() const { return tasks.size(); }

private:
    static bool IsDue(RoutineTask& task);
    static void Resume(RoutineTask& task);

    std::vector<std::unique_ptr<RoutineTask>> tasks;
    std::uint64_t lastId = 0;
};

}  // namespace engine
