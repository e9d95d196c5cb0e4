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

void Append(Mesh& target, const Mesh& source, const Mat4& placement, Color tint) {
    const glm::mat3 axes(placement);
    const Vec3 origin(placement[3]);
    const bool mirrors = glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0;
    // The cofactors keep normals upright under an uneven scale.
    const glm::mat3 normalAxes =
        glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
        (mirrors ? -1.f : 1.f);

    const auto base = static_cast<std::uint32_t>(target.vertices.size());
    target.vertices.insert(target.vertices.end(), source.vertices.begin(), source.vertices.end());
    for (auto vertex = target.vertices.begin() + base; vertex != target.vertices.end(); ++vertex) {
        const Vec3 normal = normalAxes * vertex->normal;
        vertex->position = axes * vertex->position + origin;
        vertex->normal = normal / std::sqrt(glm::dot(normal, normal) + 1e-30f);
        vertex->color = vertex->color * tint;
    }

    const std::size_t first = target.indices.size();
    target.indices.resize(first + source.indices.size());
    std::ranges::transform(source.indices, target.indices.begin() + first,
                           [base](std::uint32_t index) { return base + index; });
    if (!mirrors) return;
    for (std::size_t i = first; i < target.indices.size(); i += 3)
        std::swap(target.indices[i], target.indices[i + 1]);
}

void CloseFan(Mesh& mesh, std::size_t corners) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size() - corners);
    for (std::uint32_t i = 2; i < corners; ++i)
        mesh.indices.insert(mesh.indices.end(), {base, base + i - 1, base + i});
}

}  // namespace engine
