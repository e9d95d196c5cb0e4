#pragma once

#include <array>

#include "engine/render/Mesh.h"

namespace engine {

// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    // The centre, then the radius.
    bool Touches(Vec4 sphere) const;
    // Wholly within every plane.
    bool Holds(Vec4 sphere) const;

private:
    std::array<Vec4, 6> planes;
};

// The triangles of a mesh that never moves, each with what tells whether a camera can see it.
class Facets {
public:
    Facets() = default;
    explicit Facets(const Mesh& mesh);

    // Of a run of the mesh's indices, adds the triangles that face the eye and touch the frustum: those
    // wholly within the space that GL clips to, `clipped`, to `inside`, and the others to `across`. A
    // frustum that is left out holds the whole run. The eye is a point, or with w = 0 the direction toward
    // an orthographic camera.
    void AppendSeen(std::vector<std::uint32_t>& inside, std::vector<std::uint32_t>& across,
                    std::size_t firstIndex, std::size_t count, Vec4 eye, const Frustum* frustum,
                    const Frustum* clipped) const;

private:
    struct Facet {
        Vec3 front;
        Vec4 sphere;
        std::array<std::uint32_t, 3> corners;
    };

    std::vector<Facet> facets;
};

}  // namespace engine
