#include "engine/physics/Physics.h"
#include "game/foundation/flow/GameManager.h"
#include "game/screens/level/UIStatusView.h"
#include "game/shooting/Arrow.h"
#include "game/shooting/ArrowController.h"
#include "playtest/Tour.h"

namespace playtest {
namespace {

// Nearer than this, what the aim meets stands beside or before the targets, not behind them.
constexpr float kBehindTargets = 150;
constexpr float kSearchStep = 1.5f;
// How far, in degrees, a shot keeps from the targets, which may move while it flies.
constexpr float kClearOfTargets = 3;

bool IsScenery(const Collider& collider) {
    const std::string path = collider.Object().Path();
    return path.find("Scenery/Props/") != path.npos || path.find("Scenery/墙壁/") != path.npos;
}

// With the aim turned that many degrees to the right and up.
Vec3 Along(Vec2 degrees) {
    return FromEuler({-degrees.y, degrees.x, 0}) * kForward;
}

bool IsClearOfTargets(Vec3 eye, Vec3 direction) {
    for (const Ref<Collider>& collider : Scenes::FindAll<Collider>()) {
        if (!collider->isTrigger || IsScenery(*collider)) continue;
        const Vec3 toTarget = collider->WorldCenter() - eye;
        const float distance = glm::length(toTarget);
        const float apart =
            Degrees(std::acos(std::clamp(glm::dot(direction, toTarget / distance), -1.f, 1.f)));
        if (apart < Degrees(std::atan(collider->WorldRadius() / distance)) + kClearOfTargets) return false;
    }
    return true;
}

// The point of the scenery behind the targets nearest the middle of the view that the aim reaches with
// nothing in front of it or near its way.
std::optional<Vec3> SceneryBehindTargets() {
    const Vec3 eye = ArrowController::Instance()->TargetPoint->Position();
    const float reach = ArrowController::kAimReach - kSearchStep;
    std::optional<Vec3> best;
    float bestTurn = reach * 2;
    for (float yaw = -reach; yaw <= reach; yaw += kSearchStep) {
        for (float pitch = -reach; pitch <= reach; pitch += kSearchStep) {
            const float turn = std::abs(yaw) + std::abs(pitch);
            if (turn >= bestTurn || !IsClearOfTargets(eye, Along({yaw, pitch}))) continue;
            const std::optional<RayHit> hit = Physics::Raycast({eye, Along({yaw, pitch})});
            if (hit && hit->distance > kBehindTargets && IsScenery(*hit->collider)) {
                best = hit->point;
                bestTurn = turn;
            }
        }
    }
    return best;
}

// The arrow on its way into the scenery, the moment it lands and a second later.
void WalkSceneryMiss(Visit& visit, int level) {
    EnterNewestLevel(visit.driver);
    visit.driver.Wait(5.5f);
    const std::optional<Vec3> point = SceneryBehindTargets();
    if (!point) throw Fault("Level {} shows no scenery behind its targets", level);
    Archer archer(visit.driver);
    archer.afterRelease = [&] {
        const Ref<SceneObject> arrow = Game().ArrowList.back();
        visit.driver.WaitUntil("the arrow to land", [&] {
            return !arrow || !arrow->IsActiveInScene() || !arrow->Get<Arrow>()->_isFiring ||
                   !Game().IsCameraChange;
        });
        visit.Picture(fmt::format("scene-{}-miss-impact", level));
        visit.Picture(fmt::format("scene-{}-miss-later", level), 1);
    };
    archer.ShootAtPoint(*point);
}

}  // namespace

std::vector<Leg> MissLegs() {
    std::vector<Leg> legs;
    for (const int level : kLevelOfEachScene)
        legs.push_back(AtLevel(level, [level](Visit& visit) { WalkSceneryMiss(visit, level); }));
    return legs;
}

}  // namespace playtest
