#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A vertex's colour in a byte a channel: a quarter of what four floats take, in every mesh and GL buffer.
// Channels are held between 0 and 1, as the screen would show them anyway.
struct VertexColor {
    glm::vec<4, std::uint8_t> bytes{255};

    VertexColor() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a colour is written to a vertex as it stands
    VertexColor(Color color) : bytes(glm::round(glm::clamp(color.ToVec4(), 0.f, 1.f) * 255.f)) {}
    // NOLINTNEXTLINE(google-explicit-constructor)
    operator Color() const { return Color::FromVec4(Vec4(bytes) / 255.f); }
};

struct Vertex {
    Vec3 position;
    Vec3 normal;
    VertexColor color;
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
