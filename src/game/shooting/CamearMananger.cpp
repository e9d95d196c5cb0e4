/*
 * A view is set up in two steps: CamearDataSet stores the camera, the target and the place, then
 * SetOpenTime opens the view and starts the routine that tracks the target and finally closes it.
 * Opening and closing both report to EventAction. The two small classes at the end only pose a
 * camera or play its clips, and share no state with the manager.
 */
#include "game/shooting/CamearMananger.h"

#include "game/foundation/core/SceneSingleton.h"

namespace game {

CamearMananger& CamearMananger::GetCamearMananger() {
    return OnDemand(_instance, "CamearMananger");
}

CamearMananger& CamearMananger::CamearDataSet(SceneObject& camera, SceneObject& target, float h, float dis,
                                              float x) {
    m_H = h;
    m_Dis = dis;
    m_X = x;
    Take(camera, target, target.LocalPosition() + Vec3(x, h, -dis));
    return *this;
}

CamearMananger& CamearMananger::CamearDataSet(SceneObject& camera, SceneObject& target, Vec3 pos,
                                              std::function<void(float)> callback) {
    EventAction = std::move(callback);
    Take(camera, target, CamearPos = pos);
    return *this;
}

void CamearMananger::Take(SceneObject& camera, SceneObject& target, Vec3 position) {
    camearTran = camera;
    targetObj = target;
    // Kept off until OpenCamearSetData has moved it, so the view never shows from the old place.
    camera.SetActive(false);
    FollowingPoints = position;
}

void CamearMananger::SetOpenTime(float time, float closeTime, CamearOpneType camearOpneType) {
    m_Time = time;
    m_closetime = closeTime;
    Look();
    if (camearOpneType == CamearOpneType::DelayToOpen) {
        OpenCamearSetData();
    } else {
        enumerator = Start("OpenCamear", OpenCamear());
    }
    // The closing clock starts here, not at the opening, so a delayed opening uses up part of
    // closeTime.
    Start("LookAttarget", LookAttarget());
}

void CamearMananger::CloseCamear() {
    // Zeroed for the next view, which would otherwise close too early.
    Looktime = 0;
    // A delayed opening that is still waiting is dropped, or it would fire after the close.
    if (enumerator) Stop("OpenCamear");
    Stop("LookAttarget");
    if (camearTran) camearTran->SetActive(false);
    if (EventAction) EventAction(1);
    camearTran = nullptr;
}

void CamearMananger::SetCamearData() {
    canvas = Scenes::Find("Canvas")->Get<Canvas>();
}

void CamearMananger::OpenCamearSetData() const {
    // The callback is told even when the camera is gone; only the rest is skipped.
    if (EventAction) EventAction(1);
    if (!camearTran) return;
    camearTran->SetLocalPosition(FollowingPoints);
    Look();
    camearTran->SetActive(true);
}

// The manager outlives the scene of its camera and its target.
void CamearMananger::Look() const {
    if (camearTran && targetObj) camearTran->LookAt(targetObj->Position());
}

Routine CamearMananger::OpenCamear() {
    co_await Seconds(m_Time);
    OpenCamearSetData();
}

// Counts frames rather than seconds: if the physics step were 0.02, a closeTime of 2 would last
// about 100 frames at whatever frame rate. The check comes at the end, so even a closeTime of 0
// tracks for one frame.
Routine CamearMananger::LookAttarget() {
    do {
        Looktime += Time::kPhysicsStep;
        co_await NextFrame();
        Look();
    } while (Looktime < m_closetime);
    CloseCamear();
}

void CamearShow::SetStart(SceneObject& transform) const {
    SceneObject& camera = m_Camera->Object();
    camera.SetParent(transform);
    camera.SetActive(true);
    camera.SetLocalPose(transform.LocalPosition() + Vec3(-6.65f, -12.36f, -10.2f), {90, 0, 90});
}

std::string_view NameOf(CamAniType type) {
    constexpr std::array kNames{"DebugCamearAnimation", "Camear2",   "Rotate", "LeftMove",
                                "LookRatate",           "RearRotate"};
    // The enum starts at 1 and the array at 0. Names must stay in the enum's order, and a value
    // outside it makes `at` throw.
    return kNames.at(static_cast<int>(type) - 1);
}

// The flag is ignored: false switches the camera on as well.
Animation& CamAnimaionMananger::SetVidiconStateO(bool, CamAniType camAniType) const {
    camear->SetActive(true);
    auto& animation = camear->Require<Animation>();
    animation.Play(NameOf(camAniType));
    return animation;
}

}  // namespace game
