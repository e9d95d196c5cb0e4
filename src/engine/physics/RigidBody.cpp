#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// A push far from the middle would otherwise spin a small piece into a blur.
constexpr float kFastestSpin = 9;
// How far what a settled body rests on may creep before the body notices; a neighbour that is still
// settling itself would otherwise keep it awake.
constexpr float kCreep = 0.25f;
constexpr float kCreepTurn = 0.02f;

bool HasMoved(const Mat4& before, const Mat4& now) {
    if (glm::distance(Vec3(before[3]), Vec3(now[3])) > kCreep) return true;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 was(before[axis]);
        if (glm::distance(was, Vec3(now[axis])) > kCreepTurn * glm::length(was)) return true;
    }
    return false;
}

}  // namespace

void RigidBody::SetGravity(bool on) {
    hasGravity = on;
    if (on || isAwake) Wake();
}

void RigidBody::SetVelocity(Vec3 value) {
    velocity = value;
    if (value != Vec3(0) || isAwake) Wake();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    AddForceAt(force, MassCenter(), mode);
}

void RigidBody::AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    const float seconds = mode == ForceMode::Impulse ? 1 : Time::kPhysicsStep;
    const Vec3 change = force * seconds / (mode == ForceMode::Acceleration ? 1 : mass);
    const Collider* collider = Object().First<Collider>();
    const float radius = collider ? std::max(collider->WorldRadius(), 0.1f) : 1;
    // It turns as a solid ball of its size would.
    spin += glm::cross(worldPoint - MassCenter(), change) / (0.4f * radius * radius);
    spin = Normalized(spin) * std::min(glm::length(spin), kFastestSpin);
    SetVelocity(velocity + change);
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius) {
    const Vec3 away = MassCenter() - center;
    AddForce(Normalized(away) * force * Clamp01(1 - glm::length(away) / radius));
}

void RigidBody::OnEnable() {
    sweptTo = Object().Position();
    touching.clear();
    PhysicsWorld& world = PhysicsWorld::Get();
    if (isSwept || isAwake) world.Add(*this);
    world.NoteBodyComesOrGoes();
}

void RigidBody::OnDisable() {
    PhysicsWorld& world = PhysicsWorld::Get();
    if (isSwept || isAwake) world.Remove(*this);
    world.NoteBodyComesOrGoes();
}

void RigidBody::Wake() {
    hasSettled = false;
    supports.clear();
    slowSteps = lyingSteps = 0;
    if (!std::exchange(isAwake, true) && IsRunning() && !isSwept) PhysicsWorld::Get().Add(*this);
}

void RigidBody::Settle(const std::vector<Ref<const Collider>>& touched) {
    velocity = spin = Vec3(0);
    isAwake = false;
    hasSettled = true;
    slowSteps = lyingSteps = 0;
    supports.clear();
    supports.push_back({Object().First<Collider>(), Object().PoseVersion(), Object().WorldMatrix()});
    for (const Ref<const Collider>& collider : touched) {
        const SceneObject& object = collider->Object();
        supports.push_back({collider, object.PoseVersion(), object.WorldMatrix()});
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Remove(*this);
    world.AddSettled(*this);
}

bool RigidBody::IsDisturbed() {
    if (!hasSettled || isAwake) return false;
    for (std::size_t i = 0; i < supports.size(); ++i) {
        Support& support = supports[i];
        const Collider* collider = support.collider.Get();
        const bool isGone = !collider || !collider->IsRunning() || collider->IsDoomed();
        // The body's own collider may be missing.
        if (isGone && i > 0) return true;
        const SceneObject& object = i == 0 ? Object() : collider->Object();
        if (object.PoseVersion() == support.poseVersion) continue;
        if (HasMoved(support.pose, object.WorldMatrix())) return true;
        support.poseVersion = object.PoseVersion();
    }
    return false;
}

Vec3 RigidBody::MassCenter() const {
    const Collider* collider = Object().First<Collider>();
    return collider ? collider->WorldCenter() : Object().Position();
}

}  // namespace engine
