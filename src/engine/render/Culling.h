#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Mesh.h"

namespace engine {

// The space that a camera sees.
class Frustum {
public:
    // A set of the six planes, one bit each.
    using Planes = std::uint8_t;
    static constexpr Planes kAllPlanes = 0x3f;

    explicit Frustum(const Mat4& worldToClip);

    // The centre, then the radius.
    bool Touches(Vec4 sphere) const { return !IsBeyond(sphere, kAllPlanes); }
    // Whether the sphere lies wholly beyond one of these planes.
    bool IsBeyond(Vec4 sphere, Planes planes) const;
    // Those of these planes that the sphere reaches across, or beyond. What a sphere lies wholly within
    // needs no further test of its parts against that plane.
    Planes Across(Vec4 sphere, Planes planes) const;

private:
    std::array<Vec4, 6> planes;
};

// The triangles of a mesh that never moves, each with what tells whether a camera can see it.
class Facets {
public:
    Facets() = default;
    explicit Facets(const Mesh& mesh);

    // Of a run of the mesh's indices, adds the triangles that face the eye and touch the frustum: those
    // wholly within the space that GL clips to, `clipped`, to `inside`, and the others to `across`. Only
    // the planes named are tested, those that the run as a whole reaches across. The eye is a point, or
    // with w = 0 the direction toward an orthographic camera.
    void AppendSeen(std::vector<std::uint32_t>& inside, std::vector<std::uint32_t>& across,
                    std::size_t firstIndex, std::size_t count, Vec4 eye, const Frustum& frustum,
                    Frustum::Planes edges, const Frustum& clipped, Frustum::Planes clippedEdges) const;

private:
    struct Facet {
        Vec3 front;
        Vec4 sphere;
        std::array<std::uint32_t, 3> corners;
    };

    std::vector<Facet> facets;
};

}  // namespace engine
