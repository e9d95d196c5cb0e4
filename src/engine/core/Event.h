#pragma once

#include <functional>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Ref.h"

namespace engine {

// A list of listeners, called in order. A fault in one does not keep the others from running.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) {
        for (const Listener& listener : other.listeners) {
            if (listener.isContent) listeners.push_back(listener);
        }
    }
    Event& operator=(const Event&) = delete;

    // A listener of the running game. It may capture `owner`, ends with it, and is not passed on to copies.
    void Add(Ref<Entity> owner, Callback callback) {
        listeners.push_back({owner, std::move(callback), false});
    }

    // A binding made in content. A copy of the object calls the copy of `target`.
    template <class T, class Method>
    void Bind(T& target, Method method) {
        const auto call = [target = Ref<T>(target), method](Args... args) {
            std::invoke(method, *target, args...);
        };
        listeners.push_back({target, call, true});
    }

    // Removes what `Add` added; the content's bindings stay.
    void Clear() {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.isContent; });
    }

    bool IsEmpty() const { return listeners.empty(); }

    void operator()(Args... args) const {
        // A listener may change the list.
        for (const Listener& listener : std::vector(listeners)) {
            if (listener.owner) Guard(listener.owner.Get(), [&] { listener.callback(args...); });
        }
    }

private:
    struct Listener {
        Ref<Entity> owner;
        Callback callback;
        bool isContent;
    };

    std::vector<Listener> listeners;
};

}  // namespace engine
