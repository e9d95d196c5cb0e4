#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine {

struct RoutineTask;

// What a suspended routine waits for.
struct Wait {
    enum class Kind { ScaledTime, RealTime, Condition };

    Kind kind = Kind::RealTime;
    double seconds = 0;
    bool (*isMet)(void*) = nullptr;
    void* condition = nullptr;
};

// A procedure that can wait. It does nothing until a component starts it or another routine awaits it.
// Give a routine its arguments by value, and never write one as a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    // Awaiting a routine runs it as a part of the caller.
    bool await_ready() const noexcept { return false; }
    Frame await_suspend(Frame caller) const noexcept;
    void await_resume() const;

    // For awaitables: parks the routine of `frame` until `wait` is over.
    static void Suspend(Frame frame, const Wait& wait);

private:
    friend class Routines;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// A timed wait ends in a later frame at the earliest.
struct TimedWait : std::suspend_always {
    Wait wait;

    void await_suspend(Routine::Frame frame) const { Routine::Suspend(frame, wait); }
};

inline TimedWait Seconds(float seconds) {
    return {{}, {Wait::Kind::ScaledTime, seconds}};
}

inline TimedWait RealSeconds(float seconds) {
    return {{}, {Wait::Kind::RealTime, seconds}};
}

inline TimedWait NextFrame() {
    return RealSeconds(0);
}

// Waits until the condition holds when the routines next run.
template <class Condition>
class Until : public std::suspend_always {
    // g++ 12 destroys such temporaries twice inside a `co_await` expression.
    static_assert(std::is_trivially_destructible_v<Condition>, "Capture strings and owners by reference");

public:
    explicit Until(Condition condition) : condition(condition) {}

    void await_suspend(Routine::Frame frame) {
        const auto isMet = [](void* state) { return static_cast<bool>((*static_cast<Condition*>(state))()); };
        Routine::Suspend(frame, {Wait::Kind::Condition, 0, isMet, &condition});
    }

private:
    Condition condition;
};

// Names a started routine. Awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop() const;
    // Whether a routine was ever started under this handle.
    explicit operator bool() const { return id != 0; }

    auto operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    friend class Routines;

    explicit RoutineHandle(std::uint64_t id) : id(id) {}

    std::uint64_t id = 0;
};

}  // namespace engine
