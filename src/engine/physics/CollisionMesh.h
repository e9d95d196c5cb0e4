#pragma once

#include <optional>

#include "engine/render/Mesh.h"

class btBvhTriangleMeshShape;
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
    // The farthest vertex in each of 26 directions: a hull that is cheap to collide.
    std::vector<Vec3> OutermostPoints() const;
    btBvhTriangleMeshShape& Triangles();

private:
    MeshPtr mesh;
    Vec3 center;
    Vec3 halfSize;
    std::unique_ptr<btTriangleIndexVertexArray> view;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

}  // namespace engine
