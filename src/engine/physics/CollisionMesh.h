#pragma once

#include <map>
#include <optional>

#include "engine/render/Mesh.h"

class btBvhTriangleMeshShape;
class btCollisionShape;
class btTriangleIndexVertexArray;

namespace engine {

// A mesh prepared for collision. Copies of a collider share one; its search tree is built on first use.
class CollisionMesh {
public:
    struct Crossing {
        float fraction;
        Vec3 normal;
    };

    explicit CollisionMesh(MeshPtr mesh);
    ~CollisionMesh();

    Vec3 Center() const { return center; }
    Vec3 HalfSize() const { return halfSize; }
    // Where the segment first enters a triangle from its front.
    std::optional<Crossing> Cross(Vec3 from, Vec3 to);
    // The farthest vertex in each of 26 directions: a hull that is cheap to collide. Kept once found.
    const std::vector<Vec3>& OutermostPoints();
    btBvhTriangleMeshShape& Triangles();

    // The mesh as bodies meet it while it stands still: each closed convex part as its corners, and the
    // triangles of whatever else there is, which may be none.
    struct Solids {
        std::vector<std::vector<Vec3>> hulls;
        std::vector<std::uint32_t> rest;
        std::unique_ptr<btTriangleIndexVertexArray> restView;
        std::unique_ptr<btBvhTriangleMeshShape> restTree;
    };
    const Solids& Parts();
    // Where a shape made from this mesh in some way and at some scale is kept, for bodies to share.
    std::shared_ptr<btCollisionShape>& ShapeAt(std::string_view kind, Vec3 scale);

private:
    MeshPtr mesh;
    Vec3 center;
    Vec3 halfSize;
    std::unique_ptr<btTriangleIndexVertexArray> view;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
    std::optional<std::vector<Vec3>> outermost;
    std::unique_ptr<Solids> solids;
    std::map<std::tuple<std::string_view, float, float, float>, std::shared_ptr<btCollisionShape>> shapes;
};

}  // namespace engine
