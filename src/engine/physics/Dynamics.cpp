#include "engine/physics/Dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/CollisionMesh.h"

namespace engine {
namespace {

constexpr float kFriction = 0.8f;
constexpr float kRestitution = 0.45f;
constexpr float kLinearDamping = 0.1f;
constexpr float kAngularDamping = 0.6f;
constexpr float kRestingSpeed = 6;
constexpr float kRestingSpin = 3;
// What has fallen this far has left the world.
constexpr float kAbyss = -500;

Vec3 MiddleOf(const Collider& collider) {
    return collider.Offset() + collider.Stretch() * collider.Geometry().Center();
}

std::unique_ptr<btCollisionShape> HullOf(const Collider& collider) {
    const Vec3 scale = collider.Stretch() * collider.Object().WorldScale();
    const CollisionMesh& geometry = collider.Geometry();
    if (dynamic_cast<const BoxCollider*>(&collider))
        return std::make_unique<btBoxShape>(ToBullet(glm::abs(scale) / 2.f));
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& point : geometry.OutermostPoints())
        hull->addPoint(ToBullet((point - geometry.Center()) * scale));
    return hull;
}

// A small piece moves further in a step than it is thick, so a ball inside it is swept along its way.
void PreventTunnelling(btRigidBody& body) {
    btVector3 min, max;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    const float radius = size[size.minAxis()] / 4;
    body.setCcdSweptSphereRadius(radius);
    body.setCcdMotionThreshold(radius);
}

struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* found) override {
        static_cast<btCollisionObject*>(found->m_clientObject)->activate();
        return true;
    }
};

// The defaults reserve megabytes for thousands of contacts.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

}  // namespace

struct Dynamics::World {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &solver, &configuration};
};

// One body or obstacle as Bullet sees it.
struct Dynamics::Proxy {
    Proxy(btDiscreteDynamicsWorld& world, const Collider* collider, float mass) : world(world) {
        if (!collider) {
            shape = std::make_unique<btSphereShape>(1);
        } else if (mass > 0 || collider->IsConvex()) {
            shape = HullOf(*collider);
            middle = MiddleOf(*collider);
        } else {
            const btVector3 scale = ToBullet(collider->Object().WorldScale());
            shape = std::make_unique<btScaledBvhTriangleMeshShape>(&collider->Geometry().Triangles(), scale);
        }
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        body = std::make_unique<btRigidBody>(mass, nullptr, shape.get(), inertia);
        body->setFriction(kFriction);
        body->setRestitution(kRestitution);
        body->setDamping(kLinearDamping, kAngularDamping);
        body->setSleepingThresholds(kRestingSpeed, kRestingSpin);
        body->setFlags(BT_DISABLE_WORLD_GRAVITY);
        if (mass > 0) PreventTunnelling(*body);
    }

    ~Proxy() { Leave(); }

    void Leave() {
        WakeNeighbours();
        if (body->isInWorld()) world.removeRigidBody(body.get());
    }

    // What has come to rest on it would otherwise stay in the air once it has moved or gone.
    void WakeNeighbours() {
        const btBroadphaseProxy* known = body->getBroadphaseHandle();
        Waker waker;
        if (known) world.getBroadphase()->aabbTest(known->m_aabbMin, known->m_aabbMax, waker);
    }

    void Follow(const SceneObject& object) {
        if (std::exchange(poseVersion, object.PoseVersion()) == object.PoseVersion()) return;
        WakeNeighbours();
        body->setCenterOfMassTransform(ToBullet(object.ToWorld(middle), object.Rotation()));
        if (body->isInWorld()) world.updateSingleAabb(body.get());
        body->activate();
    }

    void Filter(int group, int mask) {
        if (filter == std::pair(group, mask)) return;
        Leave();
        world.addRigidBody(body.get(), group, mask);
        filter = {group, mask};
    }

    btDiscreteDynamicsWorld& world;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    // Where Bullet's origin lies in the object's own space.
    Vec3 middle;
    std::uint32_t poseVersion = 0;
    // The group and mask that it was added to the world with; read here rather than from Bullet's proxy.
    std::optional<std::pair<int, int>> filter;
    // The step in which it was last wanted.
    std::uint64_t lastUse = 0;
};

Dynamics::Dynamics() : world(std::make_unique<World>()) {
    world->bullet.setForceUpdateAllAabbs(false);
}

Dynamics::~Dynamics() = default;

void Dynamics::Step(const std::vector<RigidBody*>& bodies, const std::vector<Collider*>& colliders,
                    const LayerRules& rules, std::uint64_t membership) {
    ++steps;
    usedThisStep = 0;
    // These are used in this step, so none of them is dropped.
    std::vector<Proxy*> moving;
    moving.reserve(bodies.size());
    for (RigidBody* body : bodies) {
        moving.push_back(&ProxyOf(*body, body->Object().First<Collider>(), body->mass, rules));
        Push(*body, *moving.back());
    }
    FollowObstacles(colliders, rules, membership);
    DropUnused();
    if (std::ranges::none_of(moving, [](const Proxy* proxy) { return proxy->body->isActive(); })) return;

    world->bullet.stepSimulation(Time::kPhysicsStep, 0);
    for (std::size_t i = 0; i < bodies.size(); ++i) Pull(*bodies[i], *moving[i]);
}

// Every solid collider that no moving body carries. A scene has hundreds, mostly still, so what was found
// for each is kept until a collider or a moving body comes or goes.
void Dynamics::FollowObstacles(const std::vector<Collider*>& colliders, const LayerRules& rules,
                               std::uint64_t membership) {
    if (listedFor != membership) {
        obstacles.clear();
        for (const Collider* collider : colliders)
            obstacles.push_back({collider, collider->Object().First<RigidBody>()});
        listedFor = membership;
    }
    for (Obstacle& obstacle : obstacles) {
        if (obstacle.collider->isTrigger) continue;
        const RigidBody* body = obstacle.body.Get();
        if (body && (body->isAwake || body->isSwept)) continue;
        if (obstacle.proxy) {
            Use(*obstacle.proxy, *obstacle.collider, obstacle.collider, 0, rules);
        } else {
            obstacle.proxy = &ProxyOf(*obstacle.collider, obstacle.collider, 0, rules);
        }
    }
}

void Dynamics::DropUnused() {
    if (usedThisStep == proxies.size()) return;
    std::erase_if(proxies, [this](auto& entry) { return entry.second->lastUse != steps; });
    // Some of the kept obstacles may have lost their proxies.
    listedFor.reset();
}

Dynamics::Proxy& Dynamics::ProxyOf(const Component& subject, const Collider* collider, float mass,
                                   const LayerRules& rules) {
    std::unique_ptr<Proxy>& proxy = proxies[subject.GetHandle()];
    if (!proxy) proxy = std::make_unique<Proxy>(world->bullet, collider, mass);
    Use(*proxy, subject, collider, mass, rules);
    return *proxy;
}

void Dynamics::Use(Proxy& proxy, const Component& subject, const Collider* collider, float mass,
                   const LayerRules& rules) {
    if (std::exchange(proxy.lastUse, steps) != steps) ++usedThisStep;
    proxy.Follow(subject.Object());

    // The last bit is the group of all obstacles, which never collide with each other.
    constexpr unsigned kObstacles = 1u << 31;
    const int layer = subject.Object().Layer();
    const bool isSolid = collider && collider->IsRunning() && !collider->isTrigger;
    const auto partners = static_cast<unsigned>((~rules[layer]).to_ulong());
    const unsigned mask = mass > 0 ? partners | kObstacles : partners & ~kObstacles;
    proxy.Filter(static_cast<int>(mass > 0 ? 1u << layer : kObstacles), isSolid ? static_cast<int>(mask) : 0);
}

void Dynamics::Push(RigidBody& body, Proxy& proxy) {
    btRigidBody& bullet = *proxy.body;
    const Vec3 freeAxes = glm::mix(Vec3(1), Vec3(0), body.constraints.position);
    const Vec3 freeTurns = glm::mix(Vec3(1), Vec3(0), body.constraints.rotation);
    bullet.setLinearFactor(ToBullet(freeAxes));
    bullet.setAngularFactor(ToBullet(freeTurns));
    bullet.setLinearVelocity(ToBullet(body.velocity * freeAxes));
    bullet.setAngularVelocity(ToBullet(body.spin * freeTurns));
    bullet.setGravity(ToBullet(body.hasGravity ? Physics::kGravity : Vec3(0)));
    if (std::exchange(body.isPushed, false)) bullet.activate();
    if (bullet.getCenterOfMassPosition().y() < kAbyss) bullet.forceActivationState(ISLAND_SLEEPING);
}

void Dynamics::Pull(RigidBody& body, Proxy& proxy) {
    body.velocity = FromBullet(proxy.body->getLinearVelocity());
    body.spin = FromBullet(proxy.body->getAngularVelocity());
    if (!proxy.body->isActive()) return;
    SceneObject& object = body.Object();
    const btTransform& pose = proxy.body->getCenterOfMassTransform();
    object.SetRotation(FromBullet(pose.getRotation()));
    object.SetPosition(FromBullet(pose.getOrigin()) - (object.ToWorld(proxy.middle) - object.Position()));
    proxy.poseVersion = object.PoseVersion();
}

}  // namespace engine
