#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    Vec2 uv;
};

// Indexed triangles. The front of triangle (a, b, c) is the side that cross(b - a, c - a) points to.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

// A finished mesh never changes, so renderers and colliders share it and cache what they derive from it.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
