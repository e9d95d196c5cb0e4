#pragma once

#include <array>
#include <bitset>

#include "engine/core/Services.h"
#include "engine/physics/Physics.h"

namespace engine {

class Dynamics;

// Knows the running colliders and the bodies that need stepping. Rays and swept bodies are answered here;
// tumbling bodies are left to `Dynamics`, which exists only while there are any.
class PhysicsWorld : public Service {
public:
    using Layers = std::bitset<32>;

    static PhysicsWorld& Get() { return Services::Get<PhysicsWorld>(); }
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Its box is to be found again: it or its shape has moved.
    void NoteMoved(Collider& collider) { moved.push_back(&collider); }
    // A body joins when it wakes and leaves when it settles, which changes nothing that is known of the
    // colliders; only its coming to or leaving its object does.
    void Add(RigidBody& body) { bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(bodies, &body); }
    void NoteBodyComesOrGoes() { ++membership; }

    // A body that has left the simulation at rest is woken when what it rests on moves or goes. Each
    // collider knows the settled bodies that rest on it, or whose own it is, and hands them here when it
    // moves or goes: a scene's tens of shards, each with what it rests on, would otherwise be fetched from
    // memory in every step. A body without a collider of its own is not told of its own moves, and is
    // looked at in every step.
    void AddUnwatched(RigidBody& body);
    // To be looked at in the next step, once however often it is asked.
    void LookAtSettled(RigidBody& body);

    // Every collider that the segment enters, nearest first.
    std::vector<RayHit> Cross(Vec3 from, Vec3 to, Layers ignored) const;
    void OnPhase(Phase phase) override;

    Layers passedByRays;
    // For each layer, those that it does not collide with.
    std::array<Layers, 32> passedByLayer;

private:
    void StepSwept(RigidBody& body);
    void WakeDisturbed();
    std::optional<Vec3> Sweep(RigidBody& body, Vec3 from, Vec3 to, std::vector<Ref<Collider>>& touched);

    // Those of triggers may be left out of date, for what passes through them.
    void RefreshBoxes(bool solidsOnly) const;

    std::vector<Collider*> colliders;
    // The box of each collider in the world, in the same order, so that rays and bodies pass over what lies
    // elsewhere without going to the colliders themselves; and those whose boxes are to be found again. A
    // scene has hundreds of colliders, and a step would otherwise fetch each from memory.
    mutable std::vector<Bounds> boxes;
    mutable std::vector<Collider*> moved;
    std::vector<RigidBody*> bodies;
    std::vector<Ref<RigidBody>> unwatched;
    std::vector<Ref<RigidBody>> due;
    std::unique_ptr<Dynamics> dynamics;
    // Changes whenever a collider comes or goes, or a body comes to or leaves an object, so that what is
    // derived from the colliders can be kept.
    std::uint64_t membership = 0;
    // How many colliders at the front of the list have their shapes made. New ones are added at the back,
    // so a scene's colliders are gone through once, and each that comes later once more.
    std::size_t prepared = 0;
};

}  // namespace engine
