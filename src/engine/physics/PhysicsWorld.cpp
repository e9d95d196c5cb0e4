#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Dynamics.h"

namespace engine {
namespace {

constexpr float kRayLength = 5000;
// A sweep reaches this far past its end, so that a move which ends exactly on a surface touches it.
constexpr float kSkin = 0.02f;
// The share of its speed along a surface that a swept body keeps at each touch.
constexpr float kSlide = 0.5f;
// What a physics step may spend making shapes ahead of need.
constexpr double kPreparingMilliseconds = 1;

// Whether the segment comes within the skin of the box.
bool PassesThrough(const Bounds& box, Vec3 from, Vec3 to) {
    const Vec3 low = box.min - kSkin, high = box.max + kSkin;
    const Vec3 path = to - from;
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (path[axis] == 0) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
            continue;
        }
        float near = (low[axis] - from[axis]) / path[axis], far = (high[axis] - from[axis]) / path[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

std::optional<RayHit> CrossOne(Collider& collider, Vec3 from, Vec3 to) {
    const auto entry = collider.Cross(from, to);
    if (!entry) return std::nullopt;
    return RayHit{collider, Lerp(from, to, entry->fraction), entry->normal,
                  glm::distance(from, to) * entry->fraction};
}

bool CanTouch(const Collider* collider) {
    return collider && collider->IsRunning() && !collider->IsDoomed();
}

void Report(Collider& receiver, Collider& other, const RayHit& hit, bool isSolid) {
    const auto components = receiver.Object().Components();
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *receiver.Object().Components()[i];
        component.Deliver([&] {
            isSolid ? component.OnSolidContact({other, hit.point, hit.normal})
                    : component.OnTriggerContact(other);
        });
    }
}

Vec3 Rebound(Vec3 velocity, Vec3 normal, float bounciness) {
    const float into = glm::dot(velocity, normal);
    return into >= 0 ? velocity : (velocity - normal * into) * kSlide - normal * into * bounciness;
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    collider.slot = colliders.size();
    colliders.push_back(&collider);
    boxes.emplace_back();
    collider.isBoxStale = true;
    moved.push_back(&collider);
    ++membership;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.slot >= colliders.size() || colliders[collider.slot] != &collider) return;
    const std::size_t slot = collider.slot;
    if (slot < prepared) --prepared;
    colliders.erase(colliders.begin() + static_cast<std::ptrdiff_t>(slot));
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(slot));
    for (std::size_t i = slot; i < colliders.size(); ++i) colliders[i]->slot = i;
    std::erase(moved, &collider);
    ++membership;
}

void PhysicsWorld::RefreshBoxes(bool solidsOnly) const {
    std::erase_if(moved, [&](Collider* collider) {
        if (solidsOnly && collider->isTrigger) return false;
        boxes[collider->slot] = collider->Place().box;
        collider->isBoxStale = false;
        return true;
    });
}

std::vector<RayHit> PhysicsWorld::Cross(Vec3 from, Vec3 to, Layers ignored) const {
    std::vector<RayHit> hits;
    if (from == to) return hits;
    RefreshBoxes(false);
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        if (!PassesThrough(boxes[i], from, to)) continue;
        Collider& collider = *colliders[i];
        if (ignored[collider.Object().Layer()]) continue;
        if (const auto hit = CrossOne(collider, from, to)) hits.push_back(*hit);
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

void PhysicsWorld::OnPhase(Phase phase) {
    if (phase != Phase::PhysicsStep) return;
    // Contact callbacks enable and disable bodies.
    for (RigidBody* body : std::vector(bodies)) {
        if (body->isSwept && body->IsRunning()) StepSwept(*body);
    }

    WakeDisturbed();
    // A body that meets nothing needs no Bullet; a bulb's filament falls out of the world for seconds.
    std::vector<RigidBody*> tumbling, flying;
    for (RigidBody* body : bodies) {
        if (!body->isSwept) (body->Object().First<Collider>() ? tumbling : flying).push_back(body);
    }
    for (RigidBody* body : flying) Dynamics::Fly(*body);
    if (tumbling.empty()) {
        dynamics.reset();
        // While nothing tumbles, what the first tumble will need is made a little at a time.
        if (prepared < colliders.size())
            prepared = Dynamics::PrepareShapes(colliders, prepared, kPreparingMilliseconds);
        return;
    }
    if (!dynamics) dynamics = std::make_unique<Dynamics>();
    // Tumbling bodies pass through triggers, such as the pieces of targets that turn in place, all the time.
    RefreshBoxes(true);
    dynamics->Step(tumbling, colliders, boxes, passedByLayer, membership);
}

void PhysicsWorld::AddUnwatched(RigidBody& body) {
    // Once, however often it settles without having been looked at.
    if (!std::exchange(body.isUnwatched, true)) unwatched.emplace_back(body);
}

void PhysicsWorld::LookAtSettled(RigidBody& body) {
    if (body.hasSettled && !std::exchange(body.isDue, true)) due.emplace_back(body);
}

void PhysicsWorld::WakeDisturbed() {
    std::erase_if(unwatched, [this](const Ref<RigidBody>& entry) {
        RigidBody* body = entry.Get();
        if (!body) return true;
        if (!body->hasSettled) {
            body->isUnwatched = false;
            return true;
        }
        LookAtSettled(*body);
        return false;
    });
    if (due.empty()) return;
    // Waking a body may hand it others.
    const std::vector<Ref<RigidBody>> looked = std::exchange(due, {});
    for (const Ref<RigidBody>& entry : looked) {
        RigidBody* body = entry.Get();
        if (!body) continue;
        body->isDue = false;
        if (body->hasSettled && body->IsRunning() && body->IsDisturbed()) body->Wake();
    }
}

// First the way that the object was moved since the last step, then the way that it flies by itself.
void PhysicsWorld::StepSwept(RigidBody& body) {
    SceneObject& object = body.Object();
    std::vector<Ref<Collider>> touched;
    const Vec3 carriedTo = object.Position();
    const bool wasCarried = carriedTo != body.sweptTo;
    std::optional<Vec3> stop = wasCarried ? Sweep(body, body.sweptTo, carriedTo, touched) : std::nullopt;

    if (body.hasGravity) body.velocity += Physics::kGravity * Time::kPhysicsStep;
    body.velocity = glm::mix(body.velocity, Vec3(0), body.constraints.position);
    const bool flies = !stop && body.velocity != Vec3(0);
    if (flies) {
        const Vec3 flownTo = carriedTo + body.velocity * Time::kPhysicsStep;
        stop = Sweep(body, carriedTo, flownTo, touched).value_or(flownTo);
    }
    if (!wasCarried && !flies) {
        return;
    }
    object.SetPosition(stop.value_or(carriedTo));
    body.sweptTo = object.Position();
    body.touching = std::move(touched);
}

// Reports what the body enters on the way. Gives the place where that ended the move, if it did.
std::optional<Vec3> PhysicsWorld::Sweep(RigidBody& body, Vec3 from, Vec3 to,
                                        std::vector<Ref<Collider>>& touched) {
    SceneObject& object = body.Object();
    Collider* own = object.First<Collider>();
    if (!CanTouch(own)) return std::nullopt;

    const Vec3 skin = Normalized(to - from) * kSkin;
    for (const RayHit& hit : Cross(from, to + skin, passedByLayer[object.Layer()])) {
        Collider* other = hit.collider.Get();
        if (other == own || !CanTouch(other)) continue;
        const bool isSolid = !own->isTrigger && !other->isTrigger;
        const bool isNew =
            std::ranges::count(body.touching, hit.collider) + std::ranges::count(touched, hit.collider) == 0;
        touched.push_back(hit.collider);
        if (isSolid) body.velocity = Rebound(body.velocity, hit.normal, own->bounciness);
        if (isNew) {
            object.SetPosition(hit.point);
            Report(*own, *other, hit, isSolid);
            Report(*other, *own, hit, isSolid);
        }
        if (!CanTouch(own)) return hit.point;
        if (isSolid) return hit.point + hit.normal * (kSkin / 2);
    }
    return std::nullopt;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray) {
    const PhysicsWorld& world = PhysicsWorld::Get();
    const auto hits =
        world.Cross(ray.origin, ray.origin + Normalized(ray.direction) * kRayLength, world.passedByRays);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

void Physics::SetLayersCollide(std::string_view a, std::string_view b, bool collide) {
    auto& passed = PhysicsWorld::Get().passedByLayer;
    passed[LayerNamed(a)][LayerNamed(b)] = passed[LayerNamed(b)][LayerNamed(a)] = !collide;
}

void Physics::SetLayerStopsRays(std::string_view layer, bool stops) {
    PhysicsWorld::Get().passedByRays[LayerNamed(layer)] = !stops;
}

}  // namespace engine
