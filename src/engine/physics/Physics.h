#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

struct Ray {
    Vec3 origin;
    // Of any length.
    Vec3 direction;
};

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

namespace Physics {

inline const Vec3 kGravity{0, -98, 0};
// What has fallen this far below has left the world.
inline constexpr float kAbyss = -500;

// The first collider along the ray, triggers included.
std::optional<RayHit> Raycast(const Ray& ray);
void SetLayersCollide(std::string_view a, std::string_view b, bool collide);
void SetLayerStopsRays(std::string_view layer, bool stops);

}  // namespace Physics
}  // namespace engine
