#include "engine/physics/CollisionMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/Fault.h"
#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

struct NearestFront : btTriangleRaycastCallback {
    NearestFront(Vec3 from, Vec3 to)
        : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}

    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        nearest = {fraction, FromBullet(normal)};
        return fraction;
    }

    std::optional<CollisionMesh::Crossing> nearest;
};

}  // namespace

CollisionMesh::CollisionMesh(MeshPtr source) : mesh(std::move(source)) {
    if (!mesh || mesh->indices.empty()) throw Fault("A collider needs at least one triangle");
    const Bounds bounds = BoundsOf(*mesh);
    center = bounds.Center();
    halfSize = bounds.Size() / 2.f;
}

CollisionMesh::~CollisionMesh() = default;

std::optional<CollisionMesh::Crossing> CollisionMesh::Cross(Vec3 from, Vec3 to) {
    NearestFront search(from, to);
    Triangles().performRaycast(&search, ToBullet(from), ToBullet(to));
    return search.nearest;
}

std::vector<Vec3> CollisionMesh::OutermostPoints() const {
    std::vector<Vec3> points;
    for (int code = 0; code < 27; ++code) {
        const Vec3 direction = Vec3(code % 3 - 1, code / 3 % 3 - 1, code / 9 - 1) / glm::max(halfSize, 1e-3f);
        const auto reach = [&](const Vertex& vertex) { return glm::dot(vertex.position, direction); };
        const Vec3 point = std::ranges::max_element(mesh->vertices, {}, reach)->position;
        if (std::ranges::find(points, point) == points.end()) points.push_back(point);
    }
    return points;
}

btBvhTriangleMeshShape& CollisionMesh::Triangles() {
    if (tree) return *tree;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(mesh->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh->vertices[0].position);
    part.m_vertexStride = sizeof(Vertex);
    view = std::make_unique<btTriangleIndexVertexArray>();
    view->addIndexedMesh(part);
    tree = std::make_unique<btBvhTriangleMeshShape>(view.get(), true);
    return *tree;
}

}  // namespace engine
