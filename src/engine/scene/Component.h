#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tweener.h"

namespace engine {

class Collider;
struct Collision;

// Behaviour attached to a scene object. It is copied with its object by its copy constructor: a `Ref`
// follows into the copy, a `Tween` and a `Transient` start empty, and everything else is taken over.
class Component : public Entity {
public:
    SceneObject& Object() const { return *object; }
    std::string Path() const override { return object->Path(); }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    // Between `OnEnable` and `OnDisable`: enabled, on an object that is active in the scene.
    bool IsRunning() const { return isRunning; }
    // Removes the component at the end of the frame.
    void Destroy();
    // It or its object will be destroyed at the end of this frame.
    bool IsDoomed() const { return isDoomed || object->IsDoomed(); }

    // Runs the routine up to its first wait. It ends when the object is deactivated; on an inactive
    // object nothing starts.
    RoutineHandle Start(Routine routine) { return Start({}, std::move(routine)); }
    RoutineHandle Start(std::string_view name, Routine routine);
    // Stops every routine of that name. The caller, if it is one, runs on to its next wait.
    void Stop(std::string_view name);
    void StopAllRoutines();

    // Delayed calls, in scaled time. Unlike routines they survive deactivation.
    void CallAfter(std::string_view name, float seconds, std::function<void()> callback);
    void CallEvery(std::string_view name, float firstDelay, float period, std::function<void()> callback);
    void CancelCalls(std::string_view name);

    // Tweens owned by this component. They die with it or with what they animate.
    Tweener Animate() { return {*this, *object}; }
    Tweener Animate(Ref<SceneObject> target) { return {*this, *target}; }
    template <std::derived_from<Component> T>
    ComponentTweener<T> Animate(Ref<T> target) {
        return {*this, *target};
    }
    template <std::derived_from<Component> T>
    ComponentTweener<T> Animate(T& target) {
        return {*this, target};
    }
    // `field` must be a member of this component.
    Tween TweenValue(float& field, float end, float seconds);
    Tween TweenValue(int& field, int end, float seconds);
    Tween TweenValue(float start, float end, float seconds, std::function<void(float)> write);
    // A tween of nothing: a wait that can be paused and killed.
    Tween Timer(float seconds);

    // For the runtime's subsystems: runs `callback` as one guarded step of a running component,
    // after its first-frame step if that is still due.
    template <class Callback>
    void Deliver(Callback&& callback) {
        RunFirstFrameIfDue();
        if (isRunning) Guard(this, callback);
    }

    // As soon as the component is added or copied, even in a template. For wiring inside the runtime.
    virtual void OnAttach() {}
    // Once, when the object is first active in the scene, with all content values in place.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnTriggerContact(Collider& /*other*/) {}
    virtual void OnSolidContact(const Collision&) {}
    virtual void OnDisable() {}
    // Only after an `OnCreate`.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

protected:
    Component() = default;
    Component(const Component& original)
        : Entity(original), copier(original.copier), isEnabled(original.isEnabled) {}

private:
    friend class SceneGraph;
    friend class SceneObject;

    // Whether the component takes part in one of the repeated passes, and is in that pass's list.
    struct Subscription {
        bool isWanted = true;
        bool isListed = false;
    };

    // Private, so that only a component without an override reaches these and drops out of the pass.
    virtual void OnFrame() { frames.isWanted = false; }
    virtual void OnPhysicsStep() { physicsSteps.isWanted = false; }

    void CreateIfDue();
    // Calls `OnEnable` or `OnDisable` when the flags ask for it.
    void UpdateRunning();
    void RunFirstFrameIfDue();
    void RunDestroy();

    SceneObject* object = nullptr;
    SceneObject::Copier copier = nullptr;
    bool isEnabled = true;
    bool isCreated = false;
    bool isRunning = false;
    bool hadFirstFrame = false;
    bool hasRoutines = false;
    bool isDoomed = false;
    bool isDestroyed = false;
    Subscription frames;
    Subscription physicsSteps;
};

}  // namespace engine
