#pragma once

#include <map>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Bullet's picture of the scene: the tumbling bodies and the solid colliders that they can land on.
class Dynamics {
public:
    using LayerRules = std::array<PhysicsWorld::Layers, 32>;

    Dynamics();
    ~Dynamics();

    void Step(const std::vector<RigidBody*>& bodies, const std::vector<Collider*>& colliders,
              const LayerRules& rules);

private:
    struct World;
    struct Proxy;

    Proxy& ProxyOf(const Component& subject, const Collider* collider, float mass, const LayerRules& rules);
    static void Push(RigidBody& body, Proxy& proxy);
    static void Pull(RigidBody& body, Proxy& proxy);

    std::unique_ptr<World> world;
    std::map<Handle, std::unique_ptr<Proxy>> proxies;
};

}  // namespace engine
