#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// A push far from the middle would otherwise spin a small piece into a blur.
constexpr float kFastestSpin = 9;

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
    if (isSwept || isAwake) PhysicsWorld::Get().Add(*this);
}

void RigidBody::OnDisable() {
    if (isSwept || isAwake) PhysicsWorld::Get().Remove(*this);
}

void RigidBody::Wake() {
    isPushed = true;
    if (!std::exchange(isAwake, true) && IsRunning() && !isSwept) PhysicsWorld::Get().Add(*this);
}

Vec3 RigidBody::MassCenter() const {
    const Collider* collider = Object().First<Collider>();
    return collider ? collider->WorldCenter() : Object().Position();
}

}  // namespace engine
