/*
 * Launches an arrow, carries it to its aim point, and holds the stops that contact handling uses
 * to end the flight. Fire22 and one StreightShot tween the arrow to the point; if nothing has
 * stopped it there, physics takes over so that it can still meet a collider. CanAddPoint,
 * HaveShooting and _isFiring are shared with the contact code and the cameras, so each way of
 * stopping must clear the right ones. The rest is dressing: model, flame, trail, quiver, hit
 * particles, and handing over the cameras before the arrow goes.
 */
#include "game/shooting/Arrow.h"

#include "game/foundation/core/MessageCentre.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/pvp/RobotCameraController.h"
#include "game/screens/level/UIStatusView.h"
#include "game/shooting/ArrowCameras.h"
#include "game/shooting/ArrowController.h"

namespace game {
namespace {

// From this distance on, every flight takes the full time.
constexpr float kFullFlightDistance = 100;
constexpr float kFullFlightShare = 0.8f;
// A force, for scenery shots; kOnwardSpeed is a velocity, for target shots.
constexpr float kOnwardPush = 10000;
constexpr float kOnwardSpeed = 400;
constexpr float kHitParticleSeconds = 3;
constexpr float kQuiverAngles[] = {0.8f, -0.5f, 0.3f, -0.2f, 0.1f};

}  // namespace

void Arrow::OnEnable() {
    // Stays null when the item has no child, so every use tests it first.
    ArrowEffects = item->ChildCount() > 0 ? item->Child(0).Get<ParticleSystem>() : nullptr;
}

void Arrow::OnFirstFrame() {
    CanAddPoint = true;
    Dress();
    // Drawn once per arrow and applied at every physics step, so arrows differ in spin but each
    // keeps its own rate.
    rotateAngle = Random::Int(15, 35);
}

void Arrow::Dress() {
    const GameManager& game = Game();
    // In a common level every arrow wears the player's chosen model. In the other patterns only
    // ArrowType::Player does, and the rest take the robot's row.
    const bool isPlayers = game.GamePattern == GamePattern::Common || ArrowType == ArrowType::Player;
    const ArrowData& row = isPlayers ? RequireRow(game.arrowDatas, &ArrowData::ArrowID, Record().ArrrowId)
                                     : game.arrowDatas.at(game.RobotArrowRandomIndex);
    SceneObject& model =
        Instantiate(GameDefines::PREFAB_DIRECTORY_ARROW + row.ArrowName, Object().Child("LocalArrow/Item"));
    model.SetLocalPose({0, 0, -0.0219f});
    model.SetActive(true);
}

void Arrow::OnPhysicsStep() {
    // Only the inner item turns. The root keeps its heading, which the onward push follows, and
    // the cameras riding it do not roll.
    if (HaveShooting) Object().Child("LocalArrow/Item").Rotate({0, 0, -rotateAngle});
}

// The arrow must face the point before it flies, because FlyOn pushes along Forward. The tween is
// kept in m_t so that ChangeStatus2 can cut it short.
void Arrow::Fire22(Vec3 lastPoint) {
    StopVector3 = lastPoint;
    Object().LookAt(lastPoint);
    if (ArrowType == ArrowType::Player && MessageCentre::SenMessage(GameDefines::SliderEventKey)()) Burn();
    m_t = FlyTo(lastPoint).OnComplete([this] {
        // In a match the other side's shot may have moved the target, and the arrow must still land
        // somewhere.
        if (Game().IsPvp() && CanAddPoint) return FlyOn();
        // A few movers never freeze. The contact, if there is one, comes with the next physics step.
        Timer(2 * Time::kPhysicsStep).OnComplete([this] {
            // Both flags are needed: a Tag::XiGuaAdd hit sets CanAddPoint again after
            // ChangeStatus, and only HaveShooting then tells that the arrow was stopped.
            if (CanAddPoint && HaveShooting) FlyOn();
        });
    });
    IeWaitToStartTrail();
    _isFiring = HaveShooting = true;
}

void Arrow::FlyOn() {
    Body().SetVelocity(Object().Forward() * kOnwardSpeed);
}

// This tween is not kept in m_t, so ending the flight early takes Tween::KillAllOf, as in Stick.
void Arrow::StreightShot(Vec3 hitpoint, Vec3 FireDir, int i) {
    FlyWithForce = _isFiring = true;
    Object().LookAt(hitpoint);
    FlyTo(hitpoint).OnComplete([this, i] {
        // An arrow that has been stopped on its way stays stopped.
        if (i != kSolidScenery && (CanAddPoint || isopen)) Body().AddForce(Object().Forward() * kOnwardPush);
    });
    ShotDirection = FireDir;
}

void Arrow::StreightShot(Vec3 FireDir) {
    FlyWithForce = true;
    Body().AddForce(FireDir * Power);
    ShotDirection = FireDir;
}

// By the time the tween starts, the arrow is under a pool, whose space is the world's.
Tween Arrow::FlyTo(Vec3 point) {
    GameManager& game = Game();
    // Shared through the game because CameraFollow times its paths by it. With a CameraSpeed of 1,
    // a point 50 away gives 0.5 and a flight of 0.4 seconds; one 250 away is capped at 1 and takes
    // 0.8.
    game.DistanceIndex = std::min(glm::distance(Object().LocalPosition(), point) / kFullFlightDistance, 1.f);
    return Animate()
        .LocalPosition(point, game.DistanceIndex * kFullFlightShare * game.CameraSpeed)
        .SetEase(Ease::Linear);
}

void Arrow::Burn() {
    SceneObject& flame = FlameEffects->Object();
    flame.SetActive(true);
    // Under the same parent, the arrow's local pose can be copied as it is.
    flame.SetParent(Object().Parent());
    flame.SetLocalPose(Object().LocalPosition(), Object().LocalAngles());
    FlameEffects->Play();
    // The flame has left the arrow, so it owns the timer that puts it out.
    FlameEffects->Timer(Game().CameraSpeed)
        .OnUpdate([&flame, arrow = Ref(Object())] {
            // The arrow may be destroyed while the flame still burns; the flame then stays where
            // it last was.
            if (arrow) flame.SetPosition(arrow->Position());
        })
        .OnComplete([&flame] { flame.SetActive(false); });
}

void Arrow::IeWaitToStartTrail() {
    if (!Game().HaveTarget) HaveShooting = true;
    Trail->SetEnabled(true);
    Trail->startWidth = 0.7f;
    Trail->time = 0.6f;
    if (ArrowEffects) ArrowEffects->Play();
}

// The collider stays on, unlike in the other two stops, so in a common level the arrow can still
// meet another target. The routine is started by name so that a later Tag::Doll hit can cancel the
// hiding.
void Arrow::ChangeStatus() {
    Body().SetGravity(true);
    CanAddPoint = HaveShooting = false;
    miunsArrowCount();
    FadeTrail(0.2f);
    Start("waitToCloseObj", waitToCloseObj());
}

void Arrow::ChangeStatus2() {
    Trail->SetEnabled(false);
    Body().SetVelocity({});
    miunsArrowCount();
    DisableCollider();
    // Otherwise the tween would go on carrying a stuck arrow to its aim point.
    m_t.Kill();
    FadeTrail(0.2f);
    _isFiring = HaveShooting = false;
}

void Arrow::CollisionChangeStatus() {
    Hud()->ReduceArrowNum();
    DisableCollider();
    FadeTrail(0.5f);
    CanAddPoint = _isFiring = HaveShooting = false;
}

void Arrow::miunsArrowCount() const {
    // The HUD counts the player's arrows, so an NPC's shot must not use one up.
    if (ArrowType != ArrowType::Npc) Hud()->ReduceArrowNum();
}

void Arrow::FadeTrail(float seconds) {
    Trail->TweenValue(Trail->time, 0, seconds).OnComplete([trail = Trail] { trail->SetEnabled(false); });
}

void Arrow::DisableCollider() const {
    // Outside common levels Touch destroys the collider before any stop runs, so there may be none
    // left.
    if (const Ref<BoxCollider> collider = Object().Get<BoxCollider>()) collider->SetEnabled(false);
}

void Arrow::GetTargetRotate() {
    Quiver(Object().Child("LocalArrow").LocalAngles(), 0);
}

void Arrow::Quiver(Vec3 rest, std::size_t step) {
    const Tweener shaft = Animate(Object().Child("LocalArrow"));
    if (step == std::size(kQuiverAngles)) {
        shaft.LocalRotation(rest, 0.02f);
        return;
    }
    shaft.LocalRotation(rest + Vec3(kQuiverAngles[step], 0, 0), 0.04f).OnComplete([=, this] {
        Quiver(rest, step + 1);
    });
}

void Arrow::PlayParticle(std::string_view psName) {
    if (psName == "Wooden") particle = Object().Child("射击烟尘").Require<ParticleSystem>();
    if (psName == "Tie") particle = Object().Child("射击金属").Require<ParticleSystem>();
    // Plays a copy, so the original stays as a template for the next hit. A name other than the
    // two above reuses the last `particle`.
    SceneObject& copy = Instantiate(particle->Object(), particle->Object().Parent());
    copy.SetActive(true);
    ps = copy.Require<ParticleSystem>();
    ps->Play();
    Start(WaitToClosePs(ps));
}

void Arrow::SetParent() const {
    // Once "FollowObj" has moved to the pool it is no longer found here, so a repeated call does
    // nothing. Call this before destroying the arrow, or the cameras go with it.
    const Ref<SceneObject> followPoint = Object().Find("FollowObj");
    if (!followPoint) return;
    if (ArrowType == ArrowType::Npc) return LeaveNpcCameras();
    const Ref<Camera> camera = Hud()->nowCamera;
    if (const Ref<CameraFollow> follow = camera ? camera->Object().Get<CameraFollow>() : nullptr)
        follow->StopAllActive();

    const Ref<SceneObject> pool = ArrowController::Instance()->ArrowPool;
    followPoint->SetParent(pool);
    if (camera && !camera->Object().NameContains("FirstPerson") && camera->Object().Name() != "Camera2")
        camera->Object().SetParent(pool);
}

void Arrow::LeaveNpcCameras() const {
    if (!Game().IsTurnBased()) return;
    // "FollowObj" moves too, because "FollowCamera2" glides to its local position, which only fits
    // under a common parent.
    for (const char* name : {"FollowObj", "FollowCamera2", "FollowCamera1"}) {
        SceneObject& rider = Object().Child(name);
        // A path that went on in the pool's space would carry the camera off to the origin.
        if (const Ref<CameraFollow> follow = rider.Get<CameraFollow>()) follow->StopAllActive();
        rider.SetParent(RobotCameraController::Instance()->ArrowPool);
    }
}

Routine Arrow::waitToCloseObj() {
    co_await waitToDes(Object(), 0.5f);
}

Routine Arrow::WaitToClosePs(Ref<ParticleSystem> copy) {
    co_await Seconds(kHitParticleSeconds);
    if (copy) copy->Object().Destroy();
}

// Hides the object and does not destroy it.
Routine Arrow::waitToDes(Ref<SceneObject> go, float time) {
    co_await Seconds(time);
    go->SetActive(false);
}

void Arrow::ShowFalseCamera() const {
    if (ArrowType == ArrowType::Npc) return;
    SceneObject& camera = Object().Child("Camera");
    camera.SetLocalPose({0, 0.05f, -0.6f});
    Hud()->CloseCamera(camera);
}

void Arrow::TilaCollisionMannager() const {
    Object().SetParent(ArrowController::Instance()->ArrowPool);
}

void Arrow::SetColor(const MeshRenderer& M_renderer, Vec2 hit) const {
    constexpr int kFaintestInk = 51;
    const auto texture = M_renderer.material->Get<TexturePtr>(Material::kMainTexture);
    if (!texture || !bolt) throw Fault("There is no texture to stamp, or none to stamp with");
    Picture& page = texture->Pixels();
    const Picture& stamp = bolt->Pixels();
    // The hit is the stamp's corner, not its middle. The loops clip at the page's edges: on a page
    // 256 wide, a hit at 0.75 gives corner 192, and a stamp 100 wide is cut to columns 0 to 63.
    // With a corner of -5 they start at column 5.
    const Size corner = hit * Vec2(page.size);
    for (int y = std::max(-corner.y, 0); y < std::min(stamp.size.y, page.size.y - corner.y); ++y) {
        for (int x = std::max(-corner.x, 0); x < std::min(stamp.size.x, page.size.x - corner.x); ++x) {
            // Fainter pixels are skipped; the others replace the page's pixel outright, without
            // blending.
            if (stamp.At(x, y).a >= kFaintestInk) page.At(corner.x + x, corner.y + y) = stamp.At(x, y);
        }
    }
    texture->Apply();
}

void Arrow::OnStart(Vec3 point, float time) {
    // Must be set before the tween runs, since Move works out ShotDirection from it at each
    // update.
    StopVector3 = point;
    MoveRatrtate(point, time);
    m_t = Animate().Position(point, time).SetEase(Ease::Linear).OnUpdate([this] { Move(); });
}

void Arrow::MoveRatrtate(Vec3 lastPoint, float time) {
    Animate().LookAt(lastPoint, time);
}

void Arrow::Move() {
    ShotDirection = Normalized(StopVector3 - Object().Position());
}

}  // namespace game
