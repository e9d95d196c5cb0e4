#include "engine/physics/Facets.h"

#include <cmath>
#include <limits>

namespace engine {

btConvexPolyhedron Stretched(const btConvexPolyhedron& faces, const btVector3& factor) {
    btConvexPolyhedron stretched = faces;
    for (int i = 0; i < stretched.m_vertices.size(); ++i) stretched.m_vertices[i] *= factor;
    stretched.m_localCenter *= factor;
    // A plane's normal goes the other way from its points: it is divided by the stretch.
    stretched.m_radius = std::numeric_limits<btScalar>::max();
    for (int i = 0; i < stretched.m_faces.size(); ++i) {
        btFace& face = stretched.m_faces[i];
        const btVector3 normal =
            (btVector3(face.m_plane[0], face.m_plane[1], face.m_plane[2]) / factor).normalized();
        const btScalar distance = -normal.dot(stretched.m_vertices[face.m_indices[0]]);
        for (int axis = 0; axis < 3; ++axis) face.m_plane[axis] = normal[axis];
        face.m_plane[3] = distance;
        stretched.m_radius =
            std::min(stretched.m_radius, std::abs(normal.dot(stretched.m_localCenter) + distance));
    }
    for (int i = 0; i < stretched.m_uniqueEdges.size(); ++i)
        stretched.m_uniqueEdges[i] = (stretched.m_uniqueEdges[i] * factor).normalized();
    // A box that fits inside, stretched, fits inside the stretched shape; so do the bounds.
    stretched.m_extents *= factor;
    stretched.mC *= factor;
    stretched.mE *= factor;
    return stretched;
}

void GiveFaces(btPolyhedralConvexShape& shape, const btPolyhedralConvexShape& model,
               const btVector3& factor) {
    const btConvexPolyhedron* faces = model.getConvexPolyhedron();
    bool isStretch = faces != nullptr;
    for (int axis = 0; axis < 3; ++axis)
        isStretch = isStretch && std::isfinite(factor[axis]) && factor[axis] > 0;
    if (!isStretch) {
        // Flat or mirrored: its faces are not the model's.
        shape.initializePolyhedralFeatures();
        return;
    }
    btConvexPolyhedron stretched = Stretched(*faces, factor);
    shape.setPolyhedralFeatures(stretched);
}

}  // namespace engine
