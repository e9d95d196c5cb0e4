#include "engine/render/Culling.h"

#include <glm/matrix.hpp>
#include <span>

namespace engine {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int i = 0; i < 6; ++i) {
        const Vec4 plane = rows[3] + (i < 3 ? rows[i] : -rows[i - 3]);
        planes[i] = plane / glm::length(Vec3(plane));
    }
}

bool Frustum::Touches(Vec4 sphere) const {
    return std::ranges::all_of(
        planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(Vec3(sphere), 1)) > -sphere.w; });
}

bool Frustum::Holds(Vec4 sphere) const {
    return std::ranges::all_of(
        planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(Vec3(sphere), 1)) > sphere.w; });
}

Facets::Facets(const Mesh& mesh) {
    facets.reserve(mesh.indices.size() / 3);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        const Vec3 a = mesh.vertices[corners[0]].position;
        const Vec3 b = mesh.vertices[corners[1]].position;
        const Vec3 c = mesh.vertices[corners[2]].position;
        const Vec3 middle = (a + b + c) / 3.f;
        const float radius =
            std::max({glm::distance(middle, a), glm::distance(middle, b), glm::distance(middle, c)});
        facets.push_back({glm::cross(b - a, c - a), {middle, radius}, corners});
    }
}

void Facets::AppendSeen(std::vector<std::uint32_t>& inside, std::vector<std::uint32_t>& across,
                        std::size_t firstIndex, std::size_t count, Vec4 eye, const Frustum* frustum,
                        const Frustum* clipped) const {
    for (const Facet& facet : std::span(facets).subspan(firstIndex / 3, count / 3)) {
        const Vec3 toEye = Vec3(eye) - Vec3(facet.sphere) * eye.w;
        if (glm::dot(facet.front, toEye) <= 0 || (frustum && !frustum->Touches(facet.sphere))) continue;
        std::vector<std::uint32_t>& indices = !clipped || clipped->Holds(facet.sphere) ? inside : across;
        indices.insert(indices.end(), facet.corners.begin(), facet.corners.end());
    }
}

}  // namespace engine
