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
    const bool wasResting = IsResting();
    hasSettled = false;
    hasFallenOut = false;
    // What it rested on no longer bears it.
    const Ref<RigidBody> self(*this);
    for (const Support& support : supports) {
        if (const Collider* collider = support.collider.Get()) std::erase(collider->borne, self);
    }
    supports.clear();
    slowSteps = lyingSteps = 0;
    if (!std::exchange(isAwake, true) && IsRunning() && !isSwept) PhysicsWorld::Get().Add(*this);
    if (wasResting) restingChanged(false);
}

void RigidBody::Settle(const std::vector<Ref<const Collider>>& touched) {
    velocity = spin = Vec3(0);
    isAwake = false;
    hasSettled = true;
    slowSteps = lyingSteps = 0;
    supports.clear();
    const Collider* own = Object().First<Collider>();
    supports.push_back({own, Object().PoseVersion(), Object().WorldMatrix(), {}, own ? own->MoveCount() : 0});
    const auto bears = [self = Ref<RigidBody>(*this)](const Collider& collider) {
        std::erase_if(collider.borne, [](const Ref<RigidBody>& entry) { return !entry.Get(); });
        if (std::ranges::find(collider.borne, self) == collider.borne.end()) collider.borne.push_back(self);
    };
    if (own) bears(*own);
    for (const Ref<const Collider>& collider : touched) {
        const SceneObject& object = collider->Object();
        bears(*collider);
        supports.push_back({collider, object.PoseVersion(), object.WorldMatrix(), FloorOn(*collider),
                            collider->MoveCount()});
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Remove(*this);
    if (!own) world.AddUnwatched(*this);
    restingChanged(true);
}

void RigidBody::FallOut() {
    Settle({});
    hasFallenOut = true;
}

// Settled bodies are looked at in every step, and what they rest on seldom moves: a collider that has not
// moved is passed over by its count of moves, without going to its object and the object's ancestors.
bool RigidBody::IsDisturbed() {
    if (!hasSettled || isAwake) return false;
    for (std::size_t i = 0; i < supports.size(); ++i) {
        Support& support = supports[i];
        const Collider* collider = support.collider.Get();
        const bool isGone = !collider || !collider->IsRunning();
        // The body's own collider may be missing.
        if (isGone && i > 0) return true;
        if (!isGone && collider->MoveCount() == support.moves) continue;
        const SceneObject& object = i == 0 ? Object() : collider->Object();
        if (!isGone) support.moves = collider->MoveCount();
        if (object.PoseVersion() == support.poseVersion) continue;
        const Mat4& pose = object.WorldMatrix();
        const bool isStillOut = i == 0 && hasFallenOut && pose[3].y < Physics::kAbyss;
        if (HasMoved(support.pose, pose) && !isStillOut && !(i > 0 && StillBears(support))) return true;
        support.poseVersion = object.PoseVersion();
    }
    return false;
}

// A floor that has moved but still lies where it did under the body's middle, at the same slope, holds the
// body as it did: a turntable turning under a piece, say. Waking the body would only have it settle again.
bool RigidBody::StillBears(const Support& support) const {
    if (!support.floor) return false;
    const auto now = FloorOn(*support.collider);
    return now && glm::distance(now->first, support.floor->first) <= kCreep &&
           glm::distance(now->second, support.floor->second) <= kCreepTurn;
}

std::pair<Vec3, Vec3> RigidBody::PlumbLine() const {
    const Collider* own = Object().First<Collider>();
    const Vec3 middle = MassCenter();
    return {middle, middle - kUp * (own ? 2 * own->WorldRadius() + kCreep : kCreep)};
}

std::optional<std::pair<Vec3, Vec3>> RigidBody::FloorOn(const Collider& collider) const {
    const auto [from, to] = PlumbLine();
    const auto entry = collider.Cross(from, to);
    if (!entry) return std::nullopt;
    return std::pair(Lerp(from, to, entry->fraction), entry->normal);
}

Vec3 RigidBody::MassCenter() const {
    const Collider* collider = Object().First<Collider>();
    return collider ? collider->WorldCenter() : Object().Position();
}

}  // namespace engine
