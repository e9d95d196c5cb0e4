#pragma once

#include <optional>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class CollisionMesh;
class RigidBody;

struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;
};

// A shape that rays and bodies meet. Rays and sweeps meet only the outside of it.
class Collider : public Component, private PoseWatcher {
public:
    // A trigger reports contacts and stops nothing.
    bool isTrigger = false;
    // How much of its speed a swept body keeps when it rebounds.
    float bounciness = 0;

    // The triangles, and where they stand in the object's own space.
    virtual CollisionMesh& Geometry() const = 0;
    virtual Vec3 Offset() const { return {}; }
    virtual Vec3 Stretch() const { return Vec3(1); }
    // A convex shape needs no more than its outermost points.
    virtual bool IsConvex() const { return true; }

    // A sphere around it, in the world.
    Vec3 WorldCenter() const;
    float WorldRadius() const;

    // Where the shape stands: kept until the object moves or the shape's own placement changes.
    struct Placement {
        Mat4 toWorld;
        Mat4 toShape;
        Bounds box;
        // Squashed flat by a zero scale, so that nothing can meet it.
        bool isFlat = false;
    };
    const Placement& Place() const;
    // Changes whenever the collider may have moved, been reshaped or come back into the world: what has
    // kept the same count since it was last looked at has stayed where it was.
    std::uint32_t MoveCount() const { return moves; }

    // Where the segment first enters the outside of the shape, as a share of its length, and the outward
    // normal there; nothing for a shape squashed flat.
    struct Entry {
        float fraction;
        Vec3 normal;
    };
    std::optional<Entry> Cross(Vec3 from, Vec3 to) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // To be called when what `Offset` or `Stretch` give has changed.
    void NoteShapeMoved();

private:
    friend class PhysicsWorld;
    friend class RigidBody;

    void OnWorldPoseStale() override;
    // Hands the settled bodies that its moves concern to the world, to be looked at in the next step.
    void NoteMoveToSettled() const;

    // While it is in the world: its place in the world's list, and whether the world's copy of its box is
    // out of date. Beside the watcher, which a move reaches.
    std::size_t slot = 0;
    bool isBoxStale = false;
    // The settled bodies that rest on it, or whose own it is.
    mutable Transient<std::vector<Ref<RigidBody>>> borne;
    std::uint32_t moves = 0;

    struct PlacementCache {
        bool isKnown = false;
        std::uint32_t poseVersion = 0;
        Vec3 offset;
        Vec3 stretch;
        Placement placement;
    };
    mutable Transient<PlacementCache> cache;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : size(size), center(center) {}

    CollisionMesh& Geometry() const override;
    Vec3 Offset() const override { return center; }
    Vec3 Stretch() const override { return size; }

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

private:
    Vec3 size;
    Vec3 center;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : radius(radius), center(center) {}

    CollisionMesh& Geometry() const override;
    Vec3 Offset() const override { return center; }
    Vec3 Stretch() const override { return Vec3(radius); }

    float Radius() const { return radius; }
    void SetRadius(float value);
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

private:
    float radius;
    Vec3 center;
};

// Upright; `height` includes the caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 center = {});

    CollisionMesh& Geometry() const override { return *geometry; }
    Vec3 Offset() const override { return center; }

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

private:
    Vec3 center;
    std::shared_ptr<CollisionMesh> geometry;
};

// Exact for rays and as scenery; a simulated body takes its convex hull.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh);

    CollisionMesh& Geometry() const override { return *geometry; }
    bool IsConvex() const override { return false; }

private:
    std::shared_ptr<CollisionMesh> geometry;
};

}  // namespace engine
