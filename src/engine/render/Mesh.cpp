/*
 * Places, joins and measures triangle meshes. Append makes room at the end of the target and has
 * PlaceVertices fill it, then copies the indices, shifted past the vertices already there. Where
 * Mirrors finds that the placement flips the shape, it also turns the new triangles round.
 */
#include "engine/render/Mesh.h"

#include <glm/mat3x3.hpp>

namespace engine {

Bounds BoundsOf(const Mesh& mesh) {
    if (mesh.vertices.empty()) return {};
    Bounds bounds{mesh.vertices[0].position, mesh.vertices[0].position};
    for (const Vertex& vertex : mesh.vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    return bounds;
}

void PlaceVertices(std::span<Vertex> target, std::span<const Vertex> source, const Mat4& placement,
                   Color tint) {
    // For a scale of (2, 1, 1) the cofactors scale by (1, 2, 2), so a normal (1, 1, 0) turns to
    // (1, 2, 0), still square to its stretched face.
    const glm::mat3 axes(placement);
    const Vec3 origin(placement[3]);
    // The cofactors keep normals upright under an uneven scale.
    const glm::mat3 normalAxes =
        glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
        (Mirrors(placement) ? -1.f : 1.f);
    // Most placements keep the colours, which then need no round trip through floats.
    const bool isTinted = tint != kWhite;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const Vertex& vertex = source[i];
        const Vec3 normal = normalAxes * vertex.normal;
        // The tiny term keeps a zero normal at zero instead of dividing by zero.
        target[i] = {axes * vertex.position + origin, normal / std::sqrt(glm::dot(normal, normal) + 1e-30f),
                     isTinted ? VertexColor(Color(vertex.color) * tint) : vertex.color, vertex.uv};
    }
}

// A negative determinant means a flip: a scale of (-1, 1, 1) gives -1, while two mirrored axes
// cancel out.
bool Mirrors(const Mat4& placement) {
    const glm::mat3 axes(placement);
    return glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0;
}

// The source must be another mesh than the target, since the target is resized while the source is
// still read.
void Append(Mesh& target, const Mesh& source, const Mat4& placement, Color tint) {
    const auto base = static_cast<std::uint32_t>(target.vertices.size());
    target.vertices.resize(base + source.vertices.size());
    PlaceVertices(std::span(target.vertices).subspan(base), source.vertices, placement, tint);

    const std::size_t first = target.indices.size();
    target.indices.resize(first + source.indices.size());
    std::ranges::transform(source.indices, target.indices.begin() + first,
                           [base](std::uint32_t index) { return base + index; });
    if (!Mirrors(placement)) return;
    for (std::size_t i = first; i < target.indices.size(); i += 3)
        std::swap(target.indices[i], target.indices[i + 1]);
}

// With 10 vertices and 4 corners the base is 6, giving (6, 7, 8) and (6, 8, 9). Fewer than three
// corners add nothing.
void CloseFan(Mesh& mesh, std::size_t corners) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size() - corners);
    for (std::uint32_t i = 2; i < corners; ++i)
        mesh.indices.insert(mesh.indices.end(), {base, base + i - 1, base + i});
}

}  // namespace engine
