#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ForceMode {
    Force,         // acts for one physics step
    Acceleration,  // the same, whatever the mass
    Impulse,
};

// The world axes along and about which a body may not move.
struct Constraints {
    glm::bvec3 position;
    glm::bvec3 rotation;

    static Constraints All() { return {glm::bvec3(true), glm::bvec3(true)}; }
};

// Lets physics move the object, which collides by its first collider. Until gravity or a push wakes it,
// a body is merely carried by its parents and costs nothing. A tumbling body that has come to rest leaves
// the simulation again, until a push, or something that it touches moving or going, wakes it.
class RigidBody : public Component {
public:
    float mass = 1;
    // The body is a fast point, its object's origin, whose whole path is searched for contacts, whether
    // physics or anything else moved it. Only swept bodies report contacts.
    bool isSwept = false;
    Constraints constraints;

    bool HasGravity() const { return hasGravity; }
    void SetGravity(bool on);
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    // Pushes away from `center`, fading to nothing at `radius`.
    void AddExplosionForce(float force, Vec3 center, float radius);

    // It has come to rest and left the simulation, standing as scenery until something wakes it.
    bool IsResting() const { return hasSettled && !isAwake; }
    // Told true when the body comes to rest, and false when it is woken from rest.
    Event<bool> restingChanged;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Dynamics;
    friend class PhysicsWorld;

    // Something that a settled body touched, and where that stood when it settled.
    struct Support {
        Ref<const Collider> collider;
        std::uint32_t poseVersion = 0;
        Mat4 pose;
        // Where the plumb line from the body's middle met it then, if it did: the point and the normal.
        std::optional<std::pair<Vec3, Vec3>> floor;
        // The collider's count of moves when it was last looked at.
        std::uint32_t moves = 0;
    };

    void Wake();
    void Settle(const std::vector<Ref<const Collider>>& touched);
    // It has fallen out of the world, and rests there until it is moved back up. What carries it may go
    // on moving it down there: a piece that falls from a wheel's seat turns with the wheel.
    void FallOut();
    // True when the body has settled and something that it rests on, or the body itself, has been moved
    // or has gone since.
    bool IsDisturbed();
    Vec3 MassCenter() const;
    // The plumb line from the body's middle down past its foot, and where it meets `collider`.
    std::pair<Vec3, Vec3> PlumbLine() const;
    std::optional<std::pair<Vec3, Vec3>> FloorOn(const Collider& collider) const;
    bool StillBears(const Support& support) const;

    Vec3 velocity;
    // Radians a second.
    Vec3 spin;
    bool hasGravity = false;
    bool isAwake = false;
    bool hasSettled = false;
    // Physics steps in a row that it has been slow, or slow and lying on a face.
    int slowSteps = 0;
    int lyingSteps = 0;
    // It waits among the settled bodies that are to be looked at.
    bool isDue = false;
    // It is in the world's list of settled bodies without a collider of their own.
    bool isUnwatched = false;
    bool hasFallenOut = false;
    Vec3 sweptTo;
    Transient<std::vector<Ref<Collider>>> touching;
    // The body itself comes first, so that a move by anything else sets it going again.
    Transient<std::vector<Support>> supports;
};

}  // namespace engine
