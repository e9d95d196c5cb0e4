#pragma once

#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/Game.h"

namespace game {

// Despite the names, `DelayToOpen` opens at once and `DirectlyOpen` after the delay.
enum class CamearOpneType { DirectlyOpen, DelayToOpen };

// Opens a flank camera on a target, keeps it looking there for a while, and closes it.
class CamearMananger : public Component {
public:
    static CamearMananger& GetCamearMananger();

    // Above, behind and beside the target.
    CamearMananger& CamearDataSet(SceneObject& camera, SceneObject& target, float h, float dis, float x);
    // `callback` is told 1 when the view opens and when it closes.
    CamearMananger& CamearDataSet(SceneObject& camera, SceneObject& target, Vec3 pos,
                                  std::function<void(float)> callback);
    void SetOpenTime(float time, float closeTime, CamearOpneType camearOpneType);
    void CloseCamear();
    void SetCamearData();
    void SetBasicValues() {}

    void OnCreate() override { Object().KeepAcrossLoads(); }

private:
    void Take(SceneObject& camera, SceneObject& target, Vec3 position);
    void OpenCamearSetData() const;
    void Look() const;
    Routine OpenCamear();
    Routine LookAttarget();

    static inline Ref<CamearMananger> _instance;
    Ref<SceneObject> camearTran, targetObj;
    float m_H = 0, m_Dis = 0, m_X = 0;
    Vec3 FollowingPoints, CamearPos;
    float m_Time = 0, m_closetime = 0;
    // Gains one physics step a frame.
    float Looktime = 0;
    RoutineHandle enumerator;
    std::function<void(float)> EventAction;
    Ref<Canvas> canvas;
};

// Parks a camera that looks down beside an object.
class CamearShow : public Component {
public:
    static inline Ref<CamearShow> instance;

    void SetStart(SceneObject& transform) const;

    Ref<Camera> m_Camera;

    void OnFirstFrame() override { instance = this; }
};

// The names of a camera's clips.
enum class CamAniType { DebugCamearAnimation = 1, Camear2, Rotate, LeftMove, LookRatate, RearRotate };

std::string_view NameOf(CamAniType type);

// Plays a camera's clips, whose events may slow time down.
class CamAnimaionMananger : public Component {
public:
    Animation& SetVidiconStateO(bool isOpne, CamAniType camAniType) const;
    void PlayAni() const { playable.Play(); }
    void SetTimeLocal(float time) { Time::SetScale(time); }
    void SetCamearAni(SceneObject& /*parent*/, CamAniType) {}

    Ref<SceneObject> camear;
    Ref<Animation> CamearAni;
    Playable playable;
    Ref<CamAnimaionMananger> _instance;
    float Speed = 100;
};

}  // namespace game
