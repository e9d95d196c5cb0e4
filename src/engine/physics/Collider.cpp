#include "engine/physics/Collider.h"

#include <glm/matrix.hpp>
#include <unordered_map>

#include "engine/meshkit/Shape.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

constexpr int kRoundSides = 16;

struct UnitShapes : Service {
    CollisionMesh box{Shape::Box(Vec3(1)).Finish()};
    CollisionMesh sphere{Shape::Sphere(1, kRoundSides).Finish()};
};

// Mesh colliders of one mesh share what is found of it, as copies of one collider do: the pieces of a level's
// like targets come from one model, and the hull of each piece alone takes about a million instructions to
// find. A mesh is known by its address while a collider holds it, and so keeps it.
struct SharedGeometry : Service {
    std::unordered_map<const Mesh*, std::weak_ptr<CollisionMesh>> byMesh;
};

std::shared_ptr<CollisionMesh> GeometryOf(MeshPtr mesh) {
    if (!mesh) return std::make_shared<CollisionMesh>(std::move(mesh));
    auto& known = Services::Get<SharedGeometry>().byMesh;
    if (const auto found = known.find(mesh.get()); found != known.end()) {
        if (auto shared = found->second.lock()) return shared;
    }
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    auto made = std::make_shared<CollisionMesh>(mesh);
    known[mesh.get()] = made;
    return made;
}

}  // namespace

Vec3 Collider::WorldCenter() const {
    return Object().ToWorld(Offset() + Stretch() * Geometry().Center());
}

float Collider::WorldRadius() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    return glm::length(Geometry().HalfSize() * Stretch()) * std::max({scale.x, scale.y, scale.z});
}

const Collider::Placement& Collider::Place() const {
    const std::uint32_t version = Object().PoseVersion();
    const Vec3 offset = Offset(), stretch = Stretch();
    if (cache.isKnown && cache.poseVersion == version && cache.offset == offset && cache.stretch == stretch)
        return cache.placement;
    Placement& placement = cache.placement;
    placement.toWorld = Object().WorldMatrix() * Compose(offset, {}, stretch);
    placement.isFlat = glm::determinant(placement.toWorld) == 0;
    placement.toShape = placement.isFlat ? Mat4(1) : glm::inverse(placement.toWorld);
    // The box of the shape's box, placed.
    const Vec3 center = Geometry().Center(), half = Geometry().HalfSize();
    const Vec3 worldCenter(placement.toWorld * Vec4(center, 1));
    const Mat4& m = placement.toWorld;
    const Vec3 reach =
        glm::abs(Vec3(m[0])) * half.x + glm::abs(Vec3(m[1])) * half.y + glm::abs(Vec3(m[2])) * half.z;
    placement.box = {worldCenter - reach, worldCenter + reach};
    cache.isKnown = true;
    cache.poseVersion = version;
    cache.offset = offset;
    cache.stretch = stretch;
    return placement;
}

// The segment is taken into the shape's own space, which is exact under any scale.
std::optional<Collider::Entry> Collider::Cross(Vec3 from, Vec3 to) const {
    const Placement& placement = Place();
    if (placement.isFlat) return std::nullopt;
    const Mat4& toShape = placement.toShape;
    const auto crossing = Geometry().Cross(toShape * Vec4(from, 1), toShape * Vec4(to, 1));
    if (!crossing) return std::nullopt;
    return Entry{crossing->fraction, Normalized(Vec4(crossing->normal, 0) * toShape)};
}

void Collider::OnEnable() {
    // It may have moved while it was out of the world, unwatched.
    ++moves;
    NoteMoveToSettled();
    PhysicsWorld::Get().Add(*this);
    Object().AddPoseWatcher(*this);
}

void Collider::OnDisable() {
    Object().RemovePoseWatcher(*this);
    PhysicsWorld::Get().Remove(*this);
    // What rested on it has lost its support.
    NoteMoveToSettled();
}

void Collider::NoteMoveToSettled() const {
    if (borne.empty()) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    // Bodies that have gone are let go of here.
    std::erase_if(borne, [&](const Ref<RigidBody>& entry) {
        RigidBody* body = entry.Get();
        if (body) world.LookAtSettled(*body);
        return !body;
    });
}

void Collider::NoteShapeMoved() {
    if (IsRunning()) OnWorldPoseStale();
}

// It watches only while it is in the world.
void Collider::OnWorldPoseStale() {
    ++moves;
    NoteMoveToSettled();
    if (!std::exchange(isBoxStale, true)) PhysicsWorld::Get().NoteMoved(*this);
}

CollisionMesh& BoxCollider::Geometry() const {
    return Services::Get<UnitShapes>().box;
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    NoteShapeMoved();
}

void BoxCollider::SetCenter(Vec3 value) {
    center = value;
    NoteShapeMoved();
}

CollisionMesh& SphereCollider::Geometry() const {
    return Services::Get<UnitShapes>().sphere;
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    NoteShapeMoved();
}

void SphereCollider::SetCenter(Vec3 value) {
    center = value;
    NoteShapeMoved();
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center)
    : center(center),
      geometry(std::make_shared<CollisionMesh>(Shape::Capsule(radius, height, kRoundSides).Finish())) {}

void CapsuleCollider::SetCenter(Vec3 value) {
    center = value;
    NoteShapeMoved();
}

MeshCollider::MeshCollider(MeshPtr mesh) : geometry(GeometryOf(std::move(mesh))) {}

}  // namespace engine
