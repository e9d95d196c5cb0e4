/*
 * Carries an NPC's shot from draw to release. A turn plays the draw clip while tweens move the
 * nocked arrow and the string; then a spot is chosen, a ray gives the hit point, and a copy of the
 * arrow template is fired at it. The release brings string and nocked arrow back to the poses
 * saved in the first frame. RobotController repeats the whole turn on a timer.
 */
#include "game/pvp/RobotShooter.h"

#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/pvp/NpcAim.h"
#include "game/shooting/ArcherClips.h"
#include "game/shooting/Arrow.h"
#include "game/shooting/ArrowController.h"
#include "game/shooting/Tag.h"
#include "game/targets/hits/LevelManangr.h"

namespace game {
namespace {

constexpr float kNearlyOver = 0.95f;
constexpr float kAimLength = 10000;
constexpr float kSecondsBetweenShots = 5;

}  // namespace

void RobotShooter::OnFirstFrame() {
    ani = Object().Require<Animation>();
    thisRotation = RobotCamera->Object().LocalAngles();
    Arrow->SetLayer(kArrowLayer);
    shotdot = LevelManangr::_instance().GetShotDot(8, ScoreType::HighMark);
    LoadData();
    initTartRot1 = Xian1->LocalAngles();
    initTartRot2 = Xian2->LocalAngles();
}

// Has to run before the first draw, as ResetPos later returns the nocked arrow to the pose read
// here.
void RobotShooter::LoadData() {
    tweens.clear();
    startpos = arrowAni->LocalPosition();
    rotate = arrowAni->LocalAngles();
    exitpos = exitposObj->LocalPosition();
    arrowAni->SetActive(true);
}

void RobotShooter::PlayDraw() {
    ani->StateOf(kDrawClip).speed = 0.75f;
    ani->Play(kDrawClip);
}

Routine RobotShooter::WaitForFullDraw() const {
    co_await Until([this] { return ani->HasReached(kDrawClip, kNearlyOver); });
}

// All turns take the shortest way, since angles read back between 0 and 360.
void RobotShooter::MoveArrow(const DrawStyle& style) {
    const auto bend = [&](Ref<SceneObject> half, Vec3 angles, float seconds) {
        return Animate(half).LocalRotation(angles, seconds).SetDelay(style.delay).SetEase(style.stringEase);
    };
    const Vec3 drawnAngles = recoverObj->LocalAngles() + Vec3(style.tilt, 0, 0);
    // The handles are kept so that ResetPos can kill whatever part of the draw is still running.
    tweens = {Animate(arrowAni).LocalRotation(drawnAngles, 0.7f).SetDelay(style.turnDelay),
              Animate(arrowAni).LocalPosition(exitpos, 0.7f).SetDelay(style.delay),
              bend(Xian1, ArrowController::targetRot1, 0.8f), bend(Xian2, ArrowController::targetRot2, 0.7f)};
}

void RobotShooter::SetRobotRoatetion(bool canRan) {
    const float slowly = Random::Float(1.5f, 2);
    // The random step is added to the stored angles and not to the current ones, so repeated
    // swaying can't drift away from the aim.
    const float pitch = thisRotation.x + Random::Int(-2, 2);
    const float yaw = thisRotation.y + Random::Int(-2, 2);
    Animate(RobotCamera).LocalRotation({pitch, yaw, 0}, canRan ? slowly : 1);
}

void RobotShooter::Shot() {
    GetShotDot();
    if (shotdot) return ShootAtSpot();
    StopTime = 1;
    // StopTime serves only as a one-second timer, whose completion calls Shot again to look for a
    // new spot.
    TweenValue(StopTime, 0, 1).SetEase(Ease::Linear).OnComplete([this] { Shot(); });
}

void RobotShooter::GetShotDot() {
    shotdot = SpotForTheLead();
}

void RobotShooter::GetWindFctor() {
    direction = Random::Int(0, kAimOffsets);
    const Vec3 offset = AimOffset(direction);
    m_x = offset.x;
    m_y = offset.y;
    m_z = offset.z;
    // A power of 1.5 with a weaponAddition of 0.2 gives 1.5 / 3 * 0.8 = 0.4.
    m_num = DrawAimPower(1.5f) / 3 * (1 - Game().weaponAddition);
}

Vec3 RobotShooter::CastAim(float offsetShare) {
    const Vec3 origin = RayStartPos->Position();
    // Needs a spot in shotdot. The offset is added to a direction of length 1, so the miss grows
    // with distance: a sideways offset of 0.1 at a share of 0.25 shifts the line by 0.025 per
    // unit, which is 0.25 at a distance of 10.
    const Vec3 aim = Normalized(shotdot->Position() - origin) + Vec3(m_x, m_y, m_z) * offsetShare;
    ray = {origin, Normalized(aim) * kAimLength * m_windPower};
    // A ray that meets nothing leaves the previous hit in place, and its point is returned again.
    hit = Physics::Raycast(ray).value_or(hit);
    return hit.point;
}

SceneObject& RobotShooter::InsatnceArrow() {
    NewArrow = Instantiate(Arrow, Arrow->Parent());
    // The copy stays hidden until Shot activates it, so it isn't seen beside the nocked arrow
    // while the aim is cast.
    NewArrow->SetActive(false);
    NewArrow->Require<game::Arrow>().SetGetArrow(ArrowType::Npc);
    return *NewArrow;
}

void RobotShooter::Shot(SceneObject& arrrow, Vec3 hitpoint) const {
    // The nocked arrow vanishes as the flying one appears, so the two look like one arrow.
    // RecoverCamera shows it again.
    arrowAni->SetActive(false);
    arrrow.SetActive(true);
    arrrow.Require<game::Arrow>().Fire22(hitpoint);
    PlaySound(AudioType::Shot2);
    arrrow.SetParent(ArrowPool);
}

void RobotShooter::ShotAni() {
    ani->StateOf(kReleaseClip).speed = 1;
    ani->Play(kReleaseClip);
    ResetPos();
    Start(RecoverCamera());
}

void RobotShooter::ResetPos() {
    constexpr float kSeconds = 0.8f;
    // Draw tweens still running would pull against the return to rest, so they are killed first.
    // The exchange also empties the list, so no handle is killed twice.
    for (const Tween& tween : std::exchange(tweens, {})) tween.Kill();
    for (const Tween& tween : {Animate(arrowAni).LocalPosition(startpos, kSeconds),
                               Animate(arrowAni).LocalRotation(rotate, kSeconds),
                               Animate(Xian1).LocalRotation(initTartRot1, kSeconds),
                               Animate(Xian2).LocalRotation(initTartRot2, kSeconds)}) {
        tween.SetDelay(0.1f);
    }
}

// The next arrow is on the string when the release is over.
Routine RobotShooter::RecoverCamera() const {
    co_await Until([this] { return ani->HasReached(kReleaseClip, kNearlyOver); });
    arrowAni->SetActive(true);
}

void RobotController::OnFirstFrame() {
    RobotShooter::OnFirstFrame();
    CallEvery("StartAllActive", kSecondsBetweenShots, kSecondsBetweenShots, [this] { StartAllActive(); });
}

void RobotController::StartAllActive() {
    SceneObject& camera = RobotCamera->Object();
    if (shotdot) camera.LookAt(shotdot->Position());
    RobotCamera->SetEnabled(true);
    // Roll is dropped, and the result becomes the centre of the sway for this turn, so it has to
    // be read after LookAt and before SetRobotRoatetion.
    thisRotation = camera.LocalAngles() * Vec3(1, 1, 0);
    PlayDraw();
    MoveArrow({.tilt = 0, .turnDelay = 0.05f, .delay = 0.05f, .stringEase = Ease::InQuart});
    Start(waitToHaveLaGong());
}

Routine RobotController::waitToHaveLaGong() {
    SetRobotRoatetion(true);
    co_await WaitForFullDraw();
    SetRobotRoatetion(false);
    co_await Seconds(Random::Int(1, 3));
    // Shot comes first: once it has fired, the nocked arrow is hidden and ShotAni moves it back to
    // rest unseen.
    Shot();
    ShotAni();
}

// Its hand is equally unsteady whatever the score.
void RobotController::ShootAtSpot() {
    SceneObject& arrow = InsatnceArrow();
    GetWindFctor();
    // The share is fixed, so m_num has no influence on this archer's aim.
    Shot(arrow, CastAim(0.25f));
}

}  // namespace game
