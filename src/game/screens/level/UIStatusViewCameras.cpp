/*
 * Flies the intro camera to the character camera and picks the camera that shows an arrow after
 * its release. The flight ends through its tween callbacks or through a skip; both ways hand over
 * the cameras and then unlock shooting. For a released arrow, the name of the current target
 * decides the view, and some names also start a delayed zero score that feeds back into scoring.
 * Close-ups and the flash overlay end on timers of their own.
 */
#include "game/foundation/flow/GameManager.h"
#include "game/screens/level/UIStatusView.h"
#include "game/screens/tutorial/UITutorialView.h"
#include "game/shooting/ArrowController.h"
#include "game/shooting/CamearMananger.h"
#include "game/shooting/Tag.h"

namespace game {
namespace {

constexpr float kIntroSeconds = 4;
constexpr float kMissDelay = 1;
constexpr float kCloseUpSeconds = 3;

Camera& ArrowCamera(std::string_view name) {
    return ArrowController::Instance()->NewArrow->Child(name).Require<Camera>();
}

}  // namespace

void UIStatusView::InitCameraMove() {
    CanFastForward = true;
    t1 =
        Animate(InitCamera).LocalPosition(CharactorCamera->LocalPosition(), kIntroSeconds).OnComplete([this] {
            LeaveIntroCamera();
            if (const Ref<UITutorialView> tutorial = GetUI<UITutorialView>()) tutorial->SetStep(1);
        });
    t2 = Animate(InitCamera).LocalRotation(CharactorCamera->LocalAngles(), kIntroSeconds).OnComplete([this] {
        LetPlayerShoot();
    });
}

void UIStatusView::ImmidiateCameraMove() {
    // LeaveIntroCamera clears this flag, so a second skip, or one after the flight has ended, does
    // nothing.
    if (!CanFastForward) return;
    t1.Kill();
    t2.Kill();
    LeaveIntroCamera();
    LetPlayerShoot();
}

void UIStatusView::LeaveIntroCamera() {
    CharactorCamera->Require<Camera>().SetEnabled(true);
    InitCamera->SetActive(false);
    CanFastForward = false;
    CameraMoveComp = true;
}

void UIStatusView::LetPlayerShoot() {
    ShowCurrentWind();
    if (Game().GamePattern == GamePattern::PvpClassic) Start(waitToShowTurns());
    ArrowController::Instance()->RaceCanShot = true;
}

SceneObject& UIStatusView::ChangeCamera() {
    nowCamera = ChooseCamera();
    // The shot camera goes on before the character camera goes off, so there is no moment between
    // the two with neither enabled.
    nowCamera->Object().SetActive(true);
    CharactorCamera->Require<Camera>().SetEnabled(false);
    return nowCamera->Object();
}

Camera& UIStatusView::ChooseCamera() {
    const std::string& tag = Game().NowTargetName;
    if (Game().HaveTarget ||
        Tag::IsOneOf(tag, {Tag::XiGua, Tag::Broken, Tag::XiGuaAdd, Tag::Daiup, Tag::Tie})) {
        return ArrowCamera(fmt::format("FollowCamera{}", Random::Int(1, 4)));
    }
    if (tag == Tag::Tu) return ArrowCamera("FollowCamera1");
    if (Tag::IsOneOf(tag, {"Dish", "Bottle", "BadPerson"})) {
        Camera& close = ArrowCamera("Camera");
        close.Object().SetLocalPose({0, 0.06f, -0.6f});
        const Vec3 local = close.Object().LocalPosition(), world = close.Object().Position();
        Log::Error("({}, {}, {}) ({}, {}, {})", local.x, local.y, local.z, world.x, world.y, world.z);
        return close;
    }
    // These names count as a miss. The branch does not return: it starts the delayed score and
    // falls through to the fixed camera. A name that matches no branch gets the same camera, but
    // no score is started for it here.
    if (Tag::IsOneOf(tag, {"Floor", Tag::Far, "Wall", "Mask"})) {
        Game().HaveToChange = true;
        Start(WaitToChangeCamera());
    }
    return *CameraPool.at(0);
}

// A shot that hits nothing is shown for a moment before it counts as a miss.
Routine UIStatusView::WaitToChangeCamera() {
    IsWait = true;
    co_await Seconds(kMissDelay);
    AddScore(0);
}

void UIStatusView::CloseCamera(SceneObject& OtherCamera) {
    // While one close-up is up, further requests are dropped rather than queued, so a second
    // target hit within the three seconds gets no close-up.
    if (std::exchange(IsChange, true)) return;
    OtherCamera.SetActive(true);
    HideShotCamera();
    Start(waitToCloseOtherCamera(OtherCamera));
}

Routine UIStatusView::waitToCloseOtherCamera(Ref<SceneObject> camera) {
    co_await Seconds(kCloseUpSeconds);
    IsChange = false;
    // The target may have been destroyed during the wait, hence the check. IsChange is cleared
    // first in either case, or no close-up could open again.
    if (camera) camera->SetActive(false);
    Log::Error("waittocloseothercamera 执行了");
}

void UIStatusView::HideShotCamera() const {
    // A first-person camera is left on; only the cameras that follow or watch the arrow are
    // switched off.
    if (nowCamera && !nowCamera->Object().NameContains("FirstPerson")) nowCamera->Object().SetActive(false);
}

void UIStatusView::FlankCamear() {
    const ArrowController& bow = *ArrowController::Instance();
    CamearMananger::GetCamearMananger()
        .CamearDataSet(*bow.GetCamear(), *bow.NewArrow, {114, 59, 310}, SetTimeLocal)
        .SetOpenTime(0.3f, 3, CamearOpneType::DelayToOpen);
}

void UIStatusView::SetCancelButton(bool shown) const {
    if (btn_Cancel) btn_Cancel->Object().SetActive(shown);
}

// The area is twice the button's size each way.
bool UIStatusView::ComputePosition(Vec3 pos) const {
    const Vec2 size = btn_Cancel->Layout().GetSize();
    // A button at (300, -200) with size (100, 60) accepts x from 200 to 400 and y from -260 to
    // -140.
    return Rect{CancelPos() - size, CancelPos() + size}.Contains(pos);
}

void UIStatusView::ShowFlashImage(const SceneObject& obj) {
    FlashPage->Object().SetLocalPose(obj.LocalPosition(), {}, Vec3(0));
    // The previous flash faded the image to alpha 0, so the colour has to be restored before it
    // can be seen again.
    FlashPage->SetColor(kWhite);
    FlashPage->Object().SetActive(true);
    Animate(FlashPage).Scale(1, 0.1f).OnComplete([this] {
        Animate(FlashPage).Alpha(0, 0.2f).SetEase(Ease::Linear);
        Animate(FlashPage).Scale(0, 0.2f).SetEase(Ease::InQuad).OnComplete([this] {
            FlashPage->Object().SetActive(false);
        });
    });
}

}  // namespace game
