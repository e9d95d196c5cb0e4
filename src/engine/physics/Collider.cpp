#include "engine/physics/Collider.h"

#include "engine/meshkit/Shape.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr int kRoundSides = 16;

struct UnitShapes : Service {
    CollisionMesh box{Shape::Box(Vec3(1)).Finish()};
    CollisionMesh sphere{Shape::Sphere(1, kRoundSides).Finish()};
};

}  // namespace

Vec3 Collider::WorldCenter() const {
    return Object().ToWorld(Offset() + Stretch() * Geometry().Center());
}

float Collider::WorldRadius() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    return glm::length(Geometry().HalfSize() * Stretch()) * std::max({scale.x, scale.y, scale.z});
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

CollisionMesh& BoxCollider::Geometry() const {
    return Services::Get<UnitShapes>().box;
}

CollisionMesh& SphereCollider::Geometry() const {
    return Services::Get<UnitShapes>().sphere;
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center)
    : center(center),
      geometry(std::make_shared<CollisionMesh>(Shape::Capsule(radius, height, kRoundSides).Finish())) {}

MeshCollider::MeshCollider(MeshPtr mesh) : geometry(std::make_shared<CollisionMesh>(std::move(mesh))) {}

}  // namespace engine
