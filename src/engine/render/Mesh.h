#pragma once

#include <cstdint>
#include <memory>
#include <span>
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

struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
};

Bounds BoundsOf(const Mesh& mesh);
// Adds a placed and tinted copy of `source` to `target`.
void Append(Mesh& target, const Mesh& source, const Mat4& placement = Mat4(1), Color tint = kWhite);
// Writes placed and tinted copies of `source` over the start of `target`, which is at least as long.
void PlaceVertices(std::span<Vertex> target, std::span<const Vertex> source, const Mat4& placement,
                   Color tint);
// A mirroring placement turns the triangles' fronts, so their corners are swapped.
bool Mirrors(const Mat4& placement);
// Adds the fan over the last `corners` vertices.
void CloseFan(Mesh& mesh, std::size_t corners);

// A finished mesh never changes, so renderers and colliders share it and cache what they derive from it.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
