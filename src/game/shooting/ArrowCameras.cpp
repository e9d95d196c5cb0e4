#include "game/shooting/ArrowCameras.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/flow/GameManager.h"
#include "game/shooting/Arrow.h"
#include "game/shooting/ArrowController.h"
#include "game/shooting/Tag.h"

namespace game {
namespace {

// A path ends just before the arrow lands, at 0.8.
constexpr float kPathShare = 0.78f;

// An arrow in the soil under a table top, a bench or a canopy has this much or less of it overhead.
constexpr float kOverhang = 15;
// The lookout lies this far back along the flight, at the first of these heights above the arrow that sees
// it, lowest first, so that it looks in under a table top.
constexpr float kLookoutBack = 30;
constexpr float kLookoutRises[] = {9, 15, 22, 30};
constexpr float kLookoutGlide = 0.4f;

// Whether solid scenery stands between the two points; the arrows and the scoring colliders are triggers.
bool IsHidden(Vec3 eye, Vec3 point) {
    const Vec3 line = point - eye;
    const std::optional<RayHit> hit = Physics::Raycast({eye, line});
    return hit && !hit->collider->isTrigger && hit->distance < glm::length(line) - 0.5f;
}

bool IsUnderCover(Vec3 point) {
    const std::optional<RayHit> hit = Physics::Raycast({point, kUp});
    return hit && !hit->collider->isTrigger && hit->distance < kOverhang &&
           hit->collider->Object().Tag() != Tag::Far;
}

}  // namespace

void CameraFollow::OnFirstFrame() {
    arrow = Object().Parent()->Get<Arrow>();
    // A point-blank arrow has landed, and let go of the camera, already.
    if (!arrow) return;
    if (arrow->GetArrow() != ArrowType::Npc) {
        CameraSpeed = Game().CameraSpeed;
        index = Game().DistanceIndex;
    }
    const std::string& name = Object().Name();
    name == "FollowCamera1" ? Chase() : name == "FollowCamera2" ? SwingRound() : FlyBy();
}

void CameraFollow::OnFrame() {
    if (!arrow) return;
    if ((asd && Object().Parent() == arrow->Object()) || isOnLookout)
        Object().LookAt(arrow->Object().Position());
}

void CameraFollow::Chase() {
    Object().SetLocalPosition({0.3f, 0.2f, -1.8f});
    asd = true;
    const float seconds = Span(kPathShare);
    const auto arrive = [this] {
        asd = false;
        if (Game().NowTargetName == Tag::Tu && !Game().IsTurnBased())
            Object().SetParent(ArrowController::Instance()->ArrowPool);
    };
    tPool = {Animate().LocalX(-0.1f, seconds).SetEase(Ease::Linear),
             Animate().LocalZ(-1, seconds).SetEase(Ease::InQuad),
             Animate().LocalY(0.1f, seconds).SetEase(Ease::Linear).OnComplete(arrive)};
}

// Behind an arrow that went in under a table or beside a leg, the chase ends low among the wood, with the
// arrow out of sight or a plank across the view: glide back and up to where the arrow shows.
void CameraFollow::RiseToLookout() {
    if (!arrow) return;
    const Vec3 tip = arrow->Object().Position(), camera = Object().Position();
    if (!IsUnderCover(tip) && !IsHidden(camera, tip)) return;
    Vec3 back = camera - tip;
    back.y = 0;
    back = glm::length(back) > 0.1f ? Normalized(back) : -kForward;
    Vec3 lookout{};
    for (const float rise : kLookoutRises) {
        lookout = tip + back * kLookoutBack + kUp * rise;
        if (!IsHidden(lookout, tip)) break;
    }
    isOnLookout = true;
    tPool.push_back(Animate().Position(lookout, kLookoutGlide));
}

void CameraFollow::SwingRound() {
    obj = arrow->Object().Child("FollowObj");
    obj->SetLocalPosition(obj->LocalPosition() + Vec3(-0.01f, 0.01f, -0.5f));
    Object().SetLocalAngles({10, 30, 0});
    Object().SetLocalPosition({-0.5f, 0.3f, -0.5f});
    const float seconds = Span(kPathShare);
    const auto pushIn = [this] {
        tt = Animate().LocalZ(-2, Span(0.22f)).OnComplete([this] {
            Start("waitToChangeObjPos", waitToChangeObjPos());
        });
    };
    tPool = {Animate().LocalRotation({}, seconds), Animate().LocalX(-0.01f, seconds),
             Animate().LocalY(0.01f, seconds), Animate().LocalZ(-2.5f, Span(0.54f)).OnComplete(pushIn)};
    for (const Tween& tween : tPool) tween.SetEase(Ease::Linear);
}

void CameraFollow::FlyBy() {
    const Vec3 position = Object().LocalPosition() - Vec3(0.05f, -0.05f, 1);
    Object().SetLocalPosition(position);
    parent = arrow->Object();
    Object().SetParent(ArrowController::Instance()->ArrowPool);
    Start(waitToRecover(position - Vec3(0, 0, 0.3f)));
}

void CameraFollow::StopAllActive() {
    KillPath();
    if (Object().Name() == "FollowCamera1") RiseToLookout();
    if (Object().Name() != "FollowCamera2" || !obj) return;
    if (haveGo) {
        tt1.Kill();
        Stop("waitToChangeObjPos");
    }
    Start("waitToChangeObjPos", waitToChangeObjPos());
}

void CameraFollow::KillPath() const {
    for (const Tween& tween : tPool) tween.Kill();
    tt.Kill();
}

Routine CameraFollow::waitToChangeObjPos() {
    co_await Seconds(0.3f);
    if (obj && FirstTime(haveGo))
        tt1 = Animate().LocalPosition(obj->LocalPosition(), Span(0.5f)).SetEase(Ease::Linear);
}

Routine CameraFollow::waitToRecover(Vec3 position) {
    co_await Seconds(Game().CameraSpeed * kPathShare * index);
    if (!parent) co_return;
    Object().SetParent(parent);
    Object().SetLocalPosition(position - Vec3(0.05f, 0.05f, 0.8f));
    Object().SetLocalAngles(Object().LocalAngles() + Vec3(0, 5, 0));
    Object().SetParent(ArrowController::Instance()->ArrowPool);
}

Routine CameraFollow::WaitToChangeStatus() {
    co_await Until([this] { return !arrow || !arrow->_isFiring; });
    KillPath();
}

void ArrowFollow::OnFirstFrame() {
    if (Object().Name() != "Camera1") return;
    if (!Game().HaveTarget) {
        CanGo = true;
        Start(WaitForLanding());
        num = Random::Int(0, 2);
    }
    const float side = num == 1 ? 0.05f : -0.05f;
    Animate().LocalX(side, 0.4f).SetEase(Ease::Linear).OnComplete([this, side] {
        Animate().LocalX(-side, 0.6f).SetEase(Ease::Linear);
    });
}

void ArrowFollow::OnPhysicsStep() {
    if (!CanGo) return;
    int& direction = num == 1 ? c : b;
    x += direction * 0.0016f;
    if (std::abs(x) >= 0.06f) direction = x > 0 ? -1 : 1;
    Object().SetLocalPosition({x, x, -1});
}

Routine ArrowFollow::WaitForLanding() {
    const Ref<Arrow> arrow = Object().Parent()->Require<Arrow>();
    co_await Until([&arrow] { return !arrow || !arrow->_isFiring; });
    CanGo = false;
}

}  // namespace game
