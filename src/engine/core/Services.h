#pragma once

#include <cstddef>
#include <memory>

namespace engine {

// The points of a frame at which services work, in order.
enum class Phase {
    Replies,      // after the input is read: answers of the platform
    PhysicsStep,  // once per step, after every `OnPhysicsStep`
    Pointer,      // UI events, before `OnFrame`
    Animate,      // after routines and tweens: clips, particles
    EndOfFrame,   // after destruction and scene loads, before drawing
};

// State or machinery of which a runtime has one. It is made on first use and outlives every scene object.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    virtual void OnPhase(Phase) {}
};

// The services of the running runtime, by type.
class Services {
public:
    template <class T>
    static T& Get() {
        if (T* service = Find<T>()) return *service;
        return Set<T>(std::make_unique<T>());
    }

    // Null until the service has been made.
    template <class T>
    static T* Find() {
        return static_cast<T*>(instance<T>);
    }

    // Chooses the implementation of T, in place of any earlier one.
    template <class T>
    static T& Set(std::unique_ptr<T> service) {
        Adopt(instance<T>, std::move(service));
        return *Find<T>();
    }

private:
    friend class Runtime;

    static void Adopt(Service*& place, std::unique_ptr<Service> service);
    static void Run(Phase phase);
    static void DestroyAll();

    template <class T>
    static inline Service* instance = nullptr;
};

}  // namespace engine
