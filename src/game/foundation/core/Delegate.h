#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Game.h"

namespace game {

// A list of methods of live objects, called in order; the last one's answer is the list's.
// Two handlers are equal when they are the same method on the same object.
template <class Result, class... Args>
class Delegate {
public:
    Delegate() = default;

    template <class T>
    Delegate(T& target, Result (T::*method)(Args...)) {
        const auto isMethod = [method](const std::any& other) {
            const auto* same = std::any_cast<decltype(method)>(&other);
            return same && *same == method;
        };
        handlers.push_back({target, method, isMethod,
                            [&target, method](Args... args) { return (target.*method)(args...); }});
    }

    void operator+=(const Delegate& other) {
        handlers.insert(handlers.end(), other.handlers.begin(), other.handlers.end());
    }

    // Removes the copy that was added last.
    void operator-=(const Delegate& other) {
        for (const Handler& unwanted : other.handlers) {
            const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
                return handler.target == unwanted.target && handler.isMethod(unwanted.method);
            });
            if (found != handlers.rend()) handlers.erase(found.base() - 1);
        }
    }

    explicit operator bool() const { return !handlers.empty(); }

    Result operator()(Args... args) const {
        std::vector<Handler> live = handlers;
        std::erase_if(live, [](const Handler& handler) { return !handler.target; });
        if (live.empty()) return Result();
        for (std::size_t i = 0; i + 1 < live.size(); ++i) live[i].call(args...);
        return live.back().call(args...);
    }

private:
    struct Handler {
        Ref<Entity> target;
        std::any method;
        std::function<bool(const std::any&)> isMethod;
        std::function<Result(Args...)> call;
    };

    std::vector<Handler> handlers;
};

}  // namespace game
