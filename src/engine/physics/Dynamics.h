#pragma once

#include <map>
#include <optional>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Bullet's picture of the scene: the tumbling bodies and the solid colliders that they can land on.
class Dynamics {
public:
    using LayerRules = std::array<PhysicsWorld::Layers, 32>;

    Dynamics();
    ~Dynamics();

    // Each of the `bodies` has a collider. `boxes` are those of the colliders, in their order; those of
    // triggers may be out of date. `membership` changes whenever the world's list of colliders does, or a
    // body comes to or leaves an object.
    void Step(const std::vector<RigidBody*>& bodies, const std::vector<Collider*>& colliders,
              const std::vector<Bounds>& boxes, const LayerRules& rules, std::uint64_t membership);

    // Makes, for about the time given, the shapes by which Bullet will meet these colliders from `first` on,
    // the pieces still held in place among them, which are kept with their meshes; gives how many of the
    // colliders have their shapes then. A scene's take milliseconds, which would otherwise all fall in the
    // step in which something first tumbles.
    static std::size_t PrepareShapes(const std::vector<Collider*>& colliders, std::size_t first,
                                     double budgetMilliseconds);

    // A body without a collider meets nothing. It flies by itself for a step, moved as Bullet would move
    // it, and settles by the same rules, which it can meet only by falling out of the world or by standing
    // still in the air.
    static void Fly(RigidBody& body);

private:
    struct World;
    struct Proxy;
    // A collider that may be something to land on, with what is known of it since the lists last changed.
    struct Obstacle {
        const Collider* collider;
        Ref<RigidBody> body;
        Proxy* proxy = nullptr;
    };

    Proxy& ProxyOf(const Component& subject, const Collider& collider, float mass, const LayerRules& rules);
    void Use(Proxy& proxy, const Component& subject, const Collider& collider, float mass,
             const LayerRules& rules);
    static std::vector<Bounds> Reach(const std::vector<Proxy*>& moving);
    void FollowObstacles(const std::vector<Collider*>& colliders, const std::vector<Bounds>& boxes,
                         const LayerRules& rules, std::uint64_t membership, const std::vector<Bounds>& reach);
    void DropUnused();
    static void Push(RigidBody& body, Proxy& proxy);
    static void Pull(RigidBody& body, Proxy& proxy);
    static bool IsSlow(Vec3 velocity, Vec3 spin);
    void NoteTouches(const std::vector<Proxy*>& moving);
    void WakeAhead(const Proxy& proxy);
    // What a step left a moving body touching, and how.
    struct Touches {
        const std::vector<Ref<const Collider>>& colliders;
        // The most points that it had with one of them, and whether one under it held it up.
        int mostPoints = 0;
        bool isHeldUp = false;
    };
    static void SettleIfResting(RigidBody& body, float height, const Touches& touches);

    std::unique_ptr<World> world;
    std::map<Handle, std::unique_ptr<Proxy>> proxies;
    std::vector<Obstacle> obstacles;
    // Whether each obstacle has a proxy, beside the boxes: a step goes over every box to find what is near,
    // and fetches an obstacle only when it is near or has a proxy to be let go.
    std::vector<bool> held;
    // The membership that `obstacles` was listed for; none at first.
    std::optional<std::uint64_t> listedFor;
    std::uint64_t steps = 0;
    std::size_t usedThisStep = 0;
};

}  // namespace engine
