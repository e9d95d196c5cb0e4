#include "engine/physics/Dynamics.h"

#include <btBulletDynamicsCommon.h>

#include <chrono>

#include "engine/physics/BulletMath.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Facets.h"

namespace engine {
namespace {

constexpr float kFriction = 0.8f;
constexpr float kRestitution = 0.45f;
constexpr float kLinearDamping = 0.1f;
constexpr float kAngularDamping = 0.6f;
constexpr float kRestingSpeed = 6;
constexpr float kRestingSpin = 3;
// Physics steps that a slow body takes to settle, and fewer when it lies on a face.
constexpr int kSlowStepsToSettle = 8;
constexpr int kLyingStepsToSettle = 4;
// A body held by nothing under it, only by what it leans on, settles after this many slow steps.
constexpr int kWedgedStepsToSettle = 50;
// What touches a body from below, at this slope or less, holds it up: the upright part of the contact's
// normal.
constexpr float kSteepestFloor = 0.3f;
// The share of its spin that a body keeps in each step in which it touches something: a shard that lands on
// an edge rocks and rolls a little, not for seconds.
constexpr float kTouchingSpinKept = 0.85f;
// A body slower than this bounces off settled bodies as off scenery; it could not move them far.
constexpr float kKnockingSpeed = 20;
// How far ahead of a moving body an obstacle is put in Bullet's world: two steps at its speed, and a margin
// for scenery that moves towards it.
constexpr float kLookAheadSeconds = 2 * Time::kPhysicsStep;
constexpr float kReachMargin = 2;
// Contact points with one thing that make a face.
constexpr int kFacePoints = 3;

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

Vec3 MiddleOf(const Collider& collider) {
    return collider.Offset() + collider.Stretch() * collider.Geometry().Center();
}

// A compound that owns what it is made of.
struct Compound : btCompoundShape {
    using btCompoundShape::btCompoundShape;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
};

// Convex shapes know their faces, so that a body that lands flat is held at all its corners at once.
std::unique_ptr<btConvexHullShape> HullThrough(const std::vector<Vec3>& points, Vec3 middle, Vec3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& point : points) hull->addPoint(ToBullet((point - middle) * scale), false);
    hull->recalcLocalAabb();
    return hull;
}

// The faces of a hull at one scale are those at scale 1, stretched; those are found once.
std::unique_ptr<btConvexHullShape> FacetedHull(const std::vector<Vec3>& points, Vec3 middle, Vec3 scale,
                                               const btPolyhedralConvexShape* unscaled) {
    auto hull = HullThrough(points, middle, scale);
    if (unscaled && scale != Vec3(1)) {
        GiveFaces(*hull, *unscaled, ToBullet(scale));
    } else {
        hull->initializePolyhedralFeatures();
    }
    return hull;
}

const btBoxShape& UnitBox() {
    static const std::unique_ptr<btBoxShape> box = [] {
        auto unit = std::make_unique<btBoxShape>(btVector3(1, 1, 1));
        unit->initializePolyhedralFeatures();
        return unit;
    }();
    return *box;
}

// A box of those half sizes, with the faces of the unit box stretched to fit.
std::unique_ptr<btBoxShape> FacetedBox(Vec3 halfExtents) {
    auto box = std::make_unique<btBoxShape>(ToBullet(halfExtents));
    GiveFaces(*box, UnitBox(), box->getHalfExtentsWithMargin() / UnitBox().getHalfExtentsWithMargin());
    return box;
}

std::shared_ptr<btCollisionShape> HullAt(CollisionMesh& geometry, bool isBox, Vec3 scale) {
    std::shared_ptr<btCollisionShape>& shape = geometry.ShapeAt(isBox ? "box" : "hull", scale);
    if (shape) return shape;
    if (isBox) return shape = FacetedBox(glm::abs(scale) / 2.f);
    const auto* unscaled =
        scale == Vec3(1) ? nullptr
                         : static_cast<const btConvexHullShape*>(HullAt(geometry, false, Vec3(1)).get());
    return shape = FacetedHull(geometry.OutermostPoints(), geometry.Center(), scale, unscaled);
}

std::shared_ptr<btCollisionShape> HullOf(const Collider& collider) {
    const bool isBox = dynamic_cast<const BoxCollider*>(&collider);
    return HullAt(collider.Geometry(), isBox, collider.Stretch() * collider.Object().WorldScale());
}

// The bounds of a part whose corners are those of a box standing square in the mesh, as the boards of a
// shelf are. Bullet finds the nearest point of a box at once, and of a hull by going over its corners.
std::optional<Bounds> SquareBox(const std::vector<Vec3>& corners) {
    if (corners.size() != 8) return std::nullopt;
    Bounds box{corners[0], corners[0]};
    for (const Vec3& corner : corners) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    const Vec3 size = box.Size();
    if (glm::any(glm::lessThanEqual(size, Vec3(0)))) return std::nullopt;
    // Each corner lies at one end or the other along every axis, and no two at the same ends.
    const Vec3 slack = size * 1e-5f;
    unsigned seen = 0;
    for (const Vec3& corner : corners) {
        const glm::bvec3 atMin = glm::lessThanEqual(glm::abs(corner - box.min), slack);
        const glm::bvec3 atMax = glm::lessThanEqual(glm::abs(corner - box.max), slack);
        if (!glm::all(glm::notEqual(atMin, atMax))) return std::nullopt;
        seen |= 1u << (int(atMax.x) | int(atMax.y) << 1 | int(atMax.z) << 2);
    }
    if (seen != 0xffu) return std::nullopt;
    return box;
}

// Still scenery: hulls of the convex parts, a box where a part is one, and the exact triangles of the rest.
std::shared_ptr<btCollisionShape> SceneryAt(CollisionMesh& geometry, Vec3 scale) {
    std::shared_ptr<btCollisionShape>& shape = geometry.ShapeAt("scenery", scale);
    if (shape) return shape;
    const CollisionMesh::Solids& solids = geometry.Parts();
    if (solids.hulls.empty())
        return shape = std::make_shared<btScaledBvhTriangleMeshShape>(&geometry.Triangles(), ToBullet(scale));
    const auto* unscaled =
        scale == Vec3(1) ? nullptr : static_cast<const Compound*>(SceneryAt(geometry, Vec3(1)).get());
    auto compound = std::make_shared<Compound>(true, static_cast<int>(solids.hulls.size()) + 1);
    for (std::size_t i = 0; i < solids.hulls.size(); ++i) {
        if (const std::optional<Bounds> box = SquareBox(solids.hulls[i])) {
            compound->parts.push_back(FacetedBox(glm::abs(box->Size() * scale) / 2.f));
            compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(box->Center() * scale)),
                                    compound->parts.back().get());
            continue;
        }
        const auto* model =
            unscaled ? static_cast<const btPolyhedralConvexShape*>(unscaled->parts[i].get()) : nullptr;
        compound->parts.push_back(FacetedHull(solids.hulls[i], Vec3(0), scale, model));
        compound->addChildShape(btTransform::getIdentity(), compound->parts.back().get());
    }
    if (solids.restTree) {
        compound->parts.push_back(
            std::make_unique<btScaledBvhTriangleMeshShape>(solids.restTree.get(), ToBullet(scale)));
        compound->addChildShape(btTransform::getIdentity(), compound->parts.back().get());
    }
    return shape = compound;
}

std::shared_ptr<btCollisionShape> SceneryOf(const Collider& collider) {
    return SceneryAt(collider.Geometry(), collider.Object().WorldScale());
}

// A collider with a body, or a convex one, is met by its hull; still scenery by its parts.
bool IsHulled(const Collider& collider, float mass) {
    // A body at rest keeps the shape in which it tumbled.
    return mass > 0 || collider.IsConvex() || collider.Object().First<RigidBody>();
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
    // A body without a collider flies without one.
    Proxy(btDiscreteDynamicsWorld& world, const Collider& collider, float mass)
        : world(world), collider(&collider) {
        if (IsHulled(collider, mass)) {
            shape = HullOf(collider);
            middle = MiddleOf(collider);
        } else {
            shape = SceneryOf(collider);
        }
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        body = std::make_unique<btRigidBody>(mass, nullptr, shape.get(), inertia);
        body->setFriction(kFriction);
        body->setRestitution(kRestitution);
        body->setDamping(kLinearDamping, kAngularDamping);
        body->setSleepingThresholds(kRestingSpeed, kRestingSpin);
        body->setFlags(BT_DISABLE_WORLD_GRAVITY);
        body->setUserPointer(this);
        if (mass > 0) {
            PreventTunnelling(*body);
            // Bodies settle by the rules of `Dynamics`, and leave the world when they do.
            body->forceActivationState(DISABLE_DEACTIVATION);
        }
    }

    ~Proxy() { Leave(); }

    void Leave() {
        if (body->isInWorld()) world.removeRigidBody(body.get());
        filter.reset();
    }

    void Follow(const SceneObject& object) {
        if (std::exchange(poseVersion, object.PoseVersion()) == object.PoseVersion()) return;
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
    Ref<const Collider> collider;
    // Shared with every proxy of the same mesh at the same scale.
    std::shared_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    // Where Bullet's origin lies in the object's own space.
    Vec3 middle;
    std::uint32_t poseVersion = 0;
    // The group and mask that it was added to the world with; read here rather than from Bullet's proxy.
    std::optional<std::pair<int, int>> filter;
    // The step in which it was last wanted.
    std::uint64_t lastUse = 0;
    // For a moving body, what it touched in the last step, the most points that it had with one thing, and
    // whether something under it held it up.
    std::vector<Ref<const Collider>> touched;
    int mostPoints = 0;
    bool isHeldUp = false;
};

Dynamics::Dynamics() : world(std::make_unique<World>()) {
    world->bullet.setForceUpdateAllAabbs(false);
}

Dynamics::~Dynamics() = default;

void Dynamics::Step(const std::vector<RigidBody*>& bodies, const std::vector<Collider*>& colliders,
                    const std::vector<Bounds>& boxes, const LayerRules& rules, std::uint64_t membership) {
    ++steps;
    usedThisStep = 0;
    // These are used in this step, so none of them is dropped.
    std::vector<Proxy*> moving;
    moving.reserve(bodies.size());
    for (RigidBody* body : bodies) {
        moving.push_back(&ProxyOf(*body, *body->Object().First<Collider>(), body->mass, rules));
        Push(*body, *moving.back());
    }
    FollowObstacles(colliders, boxes, rules, membership, Reach(moving));
    DropUnused();
    if (std::ranges::none_of(moving, [](const Proxy* proxy) { return proxy->body->isActive(); })) return;

    world->bullet.stepSimulation(Time::kPhysicsStep, 0);
    for (std::size_t i = 0; i < bodies.size(); ++i) Pull(*bodies[i], *moving[i]);
    NoteTouches(moving);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (moving[i]->mostPoints > 0) bodies[i]->spin *= kTouchingSpinKept;
        const Proxy& proxy = *moving[i];
        SettleIfResting(*bodies[i], proxy.body->getCenterOfMassPosition().y(),
                        {proxy.touched, proxy.mostPoints, proxy.isHeldUp});
    }
}

std::size_t Dynamics::PrepareShapes(const std::vector<Collider*>& colliders, std::size_t first,
                                    double budgetMilliseconds) {
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = first; i < colliders.size(); ++i) {
        const Collider& collider = *colliders[i];
        const RigidBody* body = collider.Object().First<RigidBody>();
        // A trigger with a body is a piece of a target that waits to be thrown: a shattering throws tens of
        // them at once, whose hulls would all be found in that one step.
        if ((collider.isTrigger && !body) || (body && body->isSwept)) continue;
        IsHulled(collider, 0) ? HullOf(collider) : SceneryOf(collider);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        if (spent.count() > budgetMilliseconds) return i + 1;
    }
    return colliders.size();
}

bool Dynamics::IsSlow(Vec3 velocity, Vec3 spin) {
    return glm::length(velocity) < kRestingSpeed && glm::length(spin) < kRestingSpin;
}

// What each moving body touches; and a settled body that a moving one runs into is woken.
void Dynamics::NoteTouches(const std::vector<Proxy*>& moving) {
    for (Proxy* proxy : moving) {
        proxy->touched.clear();
        proxy->mostPoints = 0;
        proxy->isHeldUp = false;
    }
    btDispatcher& dispatcher = world->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const std::array sides{manifold.getBody0(), manifold.getBody1()};
        for (std::size_t side = 0; side < 2; ++side) {
            const btCollisionObject& one = *sides[side];
            const btCollisionObject& other = *sides[1 - side];
            if (one.isStaticObject()) continue;
            auto& proxy = *static_cast<Proxy*>(one.getUserPointer());
            const Collider* touched = static_cast<const Proxy*>(other.getUserPointer())->collider.Get();
            if (!touched) continue;
            proxy.touched.emplace_back(*touched);
            proxy.mostPoints = std::max(proxy.mostPoints, manifold.getNumContacts());
            // The normal on the second body points towards the first.
            const float towardsOne = side == 0 ? 1.f : -1.f;
            for (int point = 0; point < manifold.getNumContacts() && !proxy.isHeldUp; ++point) {
                const float upward = towardsOne * manifold.getContactPoint(point).m_normalWorldOnB.y();
                proxy.isHeldUp = upward >= kSteepestFloor;
            }
        }
    }
    for (const Proxy* proxy : moving) WakeAhead(*proxy);
}

// A settled body is solid scenery to the others; one that a fast body is about to reach is woken in time
// to be knocked away.
void Dynamics::WakeAhead(const Proxy& proxy) {
    const btRigidBody& body = *proxy.body;
    if (body.getLinearVelocity().length() < kKnockingSpeed) return;
    btVector3 min, max;
    body.getAabb(min, max);
    const Vec3 reach = FromBullet(body.getLinearVelocity()) * Time::kPhysicsStep;
    // Only what the body could collide with: layers that pass each other are no reason to wake.
    struct Waker : btBroadphaseAabbCallback {
        explicit Waker(const btBroadphaseProxy& own) : own(own) {}
        bool process(const btBroadphaseProxy* found) override {
            if (!(own.m_collisionFilterGroup & found->m_collisionFilterMask) ||
                !(found->m_collisionFilterGroup & own.m_collisionFilterMask))
                return true;
            const auto& object = *static_cast<const btCollisionObject*>(found->m_clientObject);
            const Collider* collider = static_cast<const Proxy*>(object.getUserPointer())->collider.Get();
            RigidBody* resting = collider ? collider->Object().First<RigidBody>() : nullptr;
            if (object.isStaticObject() && resting && resting->hasSettled) resting->Wake();
            return true;
        }
        const btBroadphaseProxy& own;
    } waker(*body.getBroadphaseHandle());
    world->broadphase.aabbTest(min + ToBullet(glm::min(reach, Vec3(0))),
                               max + ToBullet(glm::max(reach, Vec3(0))), waker);
}

void Dynamics::Fly(RigidBody& body) {
    const float step = Time::kPhysicsStep;
    const Vec3 freeAxes = glm::mix(Vec3(1), Vec3(0), body.constraints.position);
    const Vec3 freeTurns = glm::mix(Vec3(1), Vec3(0), body.constraints.rotation);
    // Bullet damps the speeds first, and then adds what gravity gives in the step.
    Vec3 velocity = body.velocity * freeAxes * std::pow(1 - kLinearDamping, step);
    const Vec3 spin = body.spin * freeTurns * std::pow(1 - kAngularDamping, step);
    if (body.hasGravity) velocity += Physics::kGravity * freeAxes * step;

    SceneObject& object = body.Object();
    btTransform next;
    btTransformUtil::integrateTransform(ToBullet(object.Position(), object.Rotation()), ToBullet(velocity),
                                        ToBullet(spin), step, next);
    object.SetRotation(FromBullet(next.getRotation()));
    object.SetPosition(FromBullet(next.getOrigin()));
    body.velocity = velocity;
    body.spin = spin;
    const std::vector<Ref<const Collider>> nothing;
    SettleIfResting(body, object.Position().y, {nothing});
}

void Dynamics::SettleIfResting(RigidBody& body, float height, const Touches& touches) {
    if (height < Physics::kAbyss) {
        body.FallOut();
        return;
    }
    const bool isSlow = IsSlow(body.velocity, body.spin);
    body.slowSteps = isSlow ? body.slowSteps + 1 : 0;
    body.lyingSteps = isSlow && touches.mostPoints >= kFacePoints ? body.lyingSteps + 1 : 0;
    // A body that slides slowly down the side of something is not at rest; one wedged without a floor
    // under it, that stays slow for long, is.
    const bool isAtRest = touches.isHeldUp
                              ? body.slowSteps >= kSlowStepsToSettle || body.lyingSteps >= kLyingStepsToSettle
                              : body.slowSteps >= kWedgedStepsToSettle;
    if (isAtRest) body.Settle(touches.colliders);
}

// Where the moving bodies may get to in the next steps, as a few boxes: the pieces of one target share one.
std::vector<Bounds> Dynamics::Reach(const std::vector<Proxy*>& moving) {
    std::vector<Bounds> reach;
    for (const Proxy* proxy : moving) {
        btVector3 min, max;
        proxy->body->getAabb(min, max);
        const float ahead = proxy->body->getLinearVelocity().length() * kLookAheadSeconds + kReachMargin;
        const Bounds box{FromBullet(min) - ahead, FromBullet(max) + ahead};
        const auto joined =
            std::ranges::find_if(reach, [&](const Bounds& known) { return Overlap(known, box); });
        if (joined == reach.end()) {
            reach.push_back(box);
        } else {
            *joined = {glm::min(joined->min, box.min), glm::max(joined->max, box.max)};
        }
    }
    return reach;
}

// Every solid collider that no moving body carries. A scene has hundreds, mostly still, so what was found
// for each is kept until a collider or a moving body comes or goes. Only those within reach of a moving body
// are in Bullet's world, which would otherwise go over all of them in every step; and one that is far and
// out of the world is passed over by its box alone.
void Dynamics::FollowObstacles(const std::vector<Collider*>& colliders, const std::vector<Bounds>& boxes,
                               const LayerRules& rules, std::uint64_t membership,
                               const std::vector<Bounds>& reach) {
    if (listedFor != membership) {
        obstacles.clear();
        for (const Collider* collider : colliders)
            obstacles.push_back({collider, collider->Object().First<RigidBody>()});
        held.assign(obstacles.size(), false);
        listedFor = membership;
    }
    // Most boxes lie outside all of the reach at once.
    Bounds all{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const Bounds& near : reach) all = {glm::min(all.min, near.min), glm::max(all.max, near.max)};
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        const Bounds& box = boxes[i];
        const bool isNear = Overlap(all, box) && std::ranges::any_of(reach, [&](const Bounds& near) {
                                return Overlap(near, box);
                            });
        if (!isNear && !held[i]) continue;
        Obstacle& obstacle = obstacles[i];
        if (obstacle.collider->isTrigger) continue;
        const RigidBody* body = obstacle.body.Get();
        if (body && (body->isAwake || body->isSwept)) continue;
        if (!isNear) {
            // Kept, out of the world, for when something comes near.
            if (std::exchange(obstacle.proxy->lastUse, steps) != steps) ++usedThisStep;
            obstacle.proxy->Leave();
            continue;
        }
        if (obstacle.proxy) {
            Use(*obstacle.proxy, *obstacle.collider, *obstacle.collider, 0, rules);
        } else {
            obstacle.proxy = &ProxyOf(*obstacle.collider, *obstacle.collider, 0, rules);
            held[i] = true;
        }
    }
}

void Dynamics::DropUnused() {
    if (usedThisStep == proxies.size()) return;
    // A body that has woken leaves the proxy that it had as an obstacle; the list of obstacles stays.
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        if (!held[i] || obstacles[i].proxy->lastUse == steps) continue;
        obstacles[i].proxy = nullptr;
        held[i] = false;
    }
    std::erase_if(proxies, [this](auto& entry) { return entry.second->lastUse != steps; });
}

Dynamics::Proxy& Dynamics::ProxyOf(const Component& subject, const Collider& collider, float mass,
                                   const LayerRules& rules) {
    std::unique_ptr<Proxy>& proxy = proxies[subject.GetHandle()];
    if (!proxy) proxy = std::make_unique<Proxy>(world->bullet, collider, mass);
    Use(*proxy, subject, collider, mass, rules);
    return *proxy;
}

void Dynamics::Use(Proxy& proxy, const Component& subject, const Collider& collider, float mass,
                   const LayerRules& rules) {
    if (std::exchange(proxy.lastUse, steps) != steps) ++usedThisStep;
    proxy.Follow(subject.Object());

    // The last bit is the group of all obstacles, which never collide with each other.
    constexpr unsigned kObstacles = 1u << 31;
    const int layer = subject.Object().Layer();
    const bool isSolid = collider.IsRunning() && !collider.isTrigger;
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
