/*
 * Each frame passes a touch through press, hold and release, and a release after a full draw
 * becomes a shot. TouchDown sets isDown, without which Hold and Release do not run; TimeDraw sets
 * CanShot, which decides between Shoot and a cancel. Shoot casts the aim ray, sends the arrow down
 * the path for a target or for scenery, and both end in FinishLaunch. CharacterControl then blocks
 * input through IsShoting while its clip runs.
 */
#include "engine/core/Input.h"
#include "game/foundation/core/MessageCentre.h"
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/screens/level/UIStatusView.h"
#include "game/screens/tutorial/UITutorialView.h"
#include "game/shooting/Arrow.h"
#include "game/shooting/ArrowController.h"
#include "game/shooting/CharacterControl.h"
#include "game/shooting/FitToNarrowScreen.h"
#include "game/shooting/RedDotMananger.h"
#include "game/shooting/Tag.h"
#include "game/targets/movers/TweenMananger.h"

namespace game {
namespace {

// The same 70 from which ChangeCameraDistance starts to zoom, so that the next draw begins without
// a jump.
constexpr float kRestingFieldOfView = 70;
constexpr float kReanchorSeconds = 0.1f;
// In full draws.
constexpr float kZoomEnds = 1.5f;
constexpr float kCancelOffered = 1.7f;
// Where an arrow goes whose ray meets nothing.
constexpr float kOpenSkyDistance = 600;

Vec3 Place(SceneObject& marker) {
    marker.SetLocalPosition({Canvas::FromScreen(Input::Position()), 0});
    return marker.LocalPosition();
}

SceneryMode ModeOf(std::string_view tag) {
    if (tag == Tag::Far) return kFarScenery;
    return tag == Tag::Tie || tag == Tag::Tu ? kSolidScenery : kOtherScenery;
}

}  // namespace

void ArrowController::OnFrame() {
    if (IsInputBlocked()) return;
    if (Input::Pressed()) TouchDown();
    // A press that TouchDown turned away leaves isDown false, so the rest of that touch does
    // nothing. An accepted press goes on to Hold in the same frame if the finger is still down.
    if (!Game().isDown) return;
    // A finger that was lifted while input was blocked counts as lifted now.
    Input::Held() ? Hold() : Release();
}

bool ArrowController::IsInputBlocked() {
    const GameManager& game = Game();
    const Ref<SceneObject> selected = Pointer::Selected();
    return game.isPause || game.IsCameraChange || game.IsShoting ||
           (selected && selected->Name() != "CancelButton") || !Hud();
}

void ArrowController::TouchDown() {
    if (const Ref<UITutorialView> tutorial = GetUI<UITutorialView>(); tutorial && tutorial->NeedToPause)
        return;
    // Comes before the turn check, so a touch out of turn has this effect too.
    Hud()->ImmidiateCameraMove();
    if (Game().IsTurnBased() && !RaceCanShot) return;
    CharacterControl::Instance()->LaGongDengDai();
    StartPos = Place(*StartPosObj);
    waitTime = addTime = FrameAddTime = Xrotate = Yrotate = 0;
    Game().isDown = true;
    CanCancel = false;
}

// The order matters: FollowFinger refreshes the finger's position and may restart the glide,
// ChangeFrameAddtime measures the step from that position, and ChangeVector moves the anchor by
// the sum.
void ArrowController::Hold() {
    RedDotMananger::_instance->BehaviorManagement(true);
    MoveArrow();
    FollowFinger();
    addTime += ChangeFrameAddtime();
    ChangeVector();
    TimeDraw();
}

void ArrowController::FollowFinger() {
    LastPos = Place(*LastPosObj);
    if (LastPos == now) return;
    otherAddTime += Time::Delta();
    // Time adds up only in frames where the finger is away from `now`. After a tenth of a second,
    // about 6 frames at 60 a second, the anchor restarts from where its marker has glided to;
    // addTime goes back to 0 with it, or the marker would leap ahead on the new stretch.
    if (otherAddTime < kReanchorSeconds - Time::kSlack) return;
    otherAddTime = addTime = 0;
    now = LastPos;
    StartPos = StartPosObj->LocalPosition();
}

// The stages hang on CameraSpeed, the seconds of a full draw. With a value of 1 the shot is ready
// at 1 second, the zoom stops after 1.5 and the cancel button appears at 1.7. Once CanToBig is
// false it stays so until Release.
void ArrowController::TimeDraw() {
    GameManager& game = Game();
    waitTime += Time::Delta();
    if (waitTime >= game.CameraSpeed - Time::kSlack && FirstTime(game.CanShot)) {
        PlaySound(AudioType::Ready);
        Hud()->ShowFlashImage(*LastPosObj);
        RedDotMananger::_instance->SetDotRed();
    }
    if (waitTime >= game.CameraSpeed * kCancelOffered && FirstTime(isCancelButton))
        Hud()->SetCancelButton(true);
    CanToBig = CanToBig && waitTime <= game.CameraSpeed * kZoomEnds;
    if (CanToBig) ChangeCameraDistance(waitTime * 1.8f);
}

void ArrowController::Release() {
    ReaetPos();
    RedDotMananger::_instance->BehaviorManagement(false);
    if (isCancelButton) CanCancel = Hud()->ComputePosition(LastPos);
    // A touch that the system cut off, as when the window lost the focus, lowers the bow as the button does.
    if (Input::Cancelled()) CanCancel = true;
    Game().CanShot && !CanCancel ? Shoot() : CharacterControl::Instance()->CancelBack();

    Game().CanShot = Game().isDown = false;
    waitTime = 0;
    CharactorCamera->fieldOfView = kRestingFieldOfView;
    CanToBig = true;
    // Must follow Shoot, which reads the aim from TargetPoint; turned back earlier, the shot would
    // leave along the resting aim.
    RecoverChaRot();
    if (std::exchange(isCancelButton, false)) Hud()->SetCancelButton(false);
}

void ArrowController::Shoot() {
    GameManager& game = Game();
    // Counted down before the new wind is drawn below, because StartGameRandomWinDirection picks
    // the table column by the arrows left.
    Hud()->SetArrowCount(Hud()->ArrowCount() - 1);
    Hud()->BeginShot();
    TweenMananger::StopTween();
    game.IsCameraChange = true;

    // Uses the wind that the player saw while aiming, so it has to come before the draw of the
    // next arrow's wind.
    ray = {TargetPoint->Position(), TargetPoint->Forward() + WindDeflection()};
    windPower = WindDivisor();
    hit = Physics::Raycast(ray).value_or(
        RayHit{.point = ray.origin + Normalized(ray.direction) * kOpenSkyDistance});
    if (game.GamePattern != GamePattern::First) StartGameRandomWinDirection();
    m_MoveCurveType = MoveCurveType::Tween;

    game.NowTargetName = hit.collider ? hit.collider->Object().Tag() : Tag::Far;
    game.HaveTarget = Tag::IsTarget(game.NowTargetName);
    if (game.HaveTarget) game.NowItemName = hit.collider->Object().Name();
    // Before the launch, since ShotNoTarget takes its direction from the arrow's position.
    PlaceAsOnAWideScreen(*NewArrow);
    game.HaveTarget ? Shot(hit.point) : ShotNoTarget(hit.point, ModeOf(game.NowTargetName));
    CharacterControl::Instance()->NextStep();
}

void ArrowController::Shot(Vec3 hitpoint) {
    MessageCentre::PlaySenMessage(GameDefines::StopDoubleHit);
    NewArrow->SetActive(true);
    NewArrow->Require<game::Arrow>().Fire22(hitpoint);
    PlaySound(AudioType::Shot2);
    FinishLaunch(hitpoint);
}

void ArrowController::ShotNoTarget(Vec3 hitpoint, int i) {
    NewArrow->SetActive(true);
    auto& arrow = NewArrow->Require<game::Arrow>();
    arrow.StreightShot(hitpoint, Normalized(hitpoint - NewArrow->Position()), i);
    PlaySound(AudioType::Shot);
    NewArrow->SetRotation(TargetPoint->Parent()->Rotation());
    NewArrow->Require<BoxCollider>().isTrigger = false;
    arrow.IeWaitToStartTrail();
    FinishLaunch(hitpoint);
}

// The figure steps aside on a narrow screen only to stay in view, so an arrow that it holds leaves from
// where it would be on a 9:16 one: the window does not change what a shot meets on its way.
void ArrowController::PlaceAsOnAWideScreen(SceneObject& arrow) const {
    if (const Ref<FitToNarrowScreen> fit = Object().GetInAncestors<FitToNarrowScreen>())
        arrow.SetPosition(fit->Unfitted(arrow.Position()));
}

void ArrowController::FinishLaunch(Vec3 hitpoint) {
    Game().ArrowList.push_back(NewArrow);
    NewArrow->SetParent(ArrowPool);
    Start(WaitToCreate());
    // Ends the player's turn: in a turn-based match TouchDown refuses a new draw until this is
    // true again.
    RaceCanShot = false;
    Hud()->ChangeCamera().LookAt(hitpoint);
}

}  // namespace game
