/*
 * Decides what a camera can see, first by spheres against the six planes of a Frustum, then
 * triangle by triangle in Facets. Sets of planes are passed as bits, so that a caller can leave
 * out those that a whole run of triangles lies within.
 */
#include "engine/render/Culling.h"

#include <bit>
#include <glm/matrix.hpp>
#include <span>

namespace engine {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int i = 0; i < 6; ++i) {
        // Clip space holds -w <= x <= w, so w + x and w - x are both positive inside; y and z
        // follow suit. Planes 0 to 2 are the lower bounds, 3 to 5 the upper.
        const Vec4 plane = rows[3] + (i < 3 ? rows[i] : -rows[i - 3]);
        // With a normal of length 1, the dot products below are distances that compare with a
        // radius.
        planes[i] = plane / glm::length(Vec3(plane));
    }
}

bool Frustum::IsBeyond(Vec4 sphere, Planes chosen) const {
    // Each step clears the lowest set bit: 0b101 visits planes 0 and 2.
    for (Planes rest = chosen; rest != 0; rest &= rest - 1) {
        if (glm::dot(planes[std::countr_zero(rest)], Vec4(Vec3(sphere), 1)) <= -sphere.w) return true;
    }
    return false;
}

Frustum::Planes Frustum::Across(Vec4 sphere, Planes chosen) const {
    Planes across = 0;
    for (Planes rest = chosen; rest != 0; rest &= rest - 1) {
        const int plane = std::countr_zero(rest);
        if (glm::dot(planes[plane], Vec4(Vec3(sphere), 1)) <= sphere.w) across |= 1 << plane;
    }
    return across;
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
        // The normal keeps its length, as only the sign of its dot product is used. A triangle
        // without area gets a zero normal and is never seen.
        facets.push_back({glm::cross(b - a, c - a), {middle, radius}, corners});
    }
}

void Facets::AppendSeen(std::vector<std::uint32_t>& inside, std::vector<std::uint32_t>& across,
                        std::size_t firstIndex, std::size_t count, Vec4 eye, const Frustum& frustum,
                        Frustum::Planes edges, const Frustum& clipped, Frustum::Planes clippedEdges) const {
    // Three indices make a facet, so firstIndex 12 and count 6 mean facets 4 and 5.
    for (const Facet& facet : std::span(facets).subspan(firstIndex / 3, count / 3)) {
        const Vec3 toEye = Vec3(eye) - Vec3(facet.sphere) * eye.w;
        if (glm::dot(facet.front, toEye) <= 0 || frustum.IsBeyond(facet.sphere, edges)) continue;
        std::vector<std::uint32_t>& indices =
            clipped.Across(facet.sphere, clippedEdges) == 0 ? inside : across;
        indices.insert(indices.end(), facet.corners.begin(), facet.corners.end());
    }
}

}  // namespace engine
