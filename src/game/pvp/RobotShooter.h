#pragma once

#include "engine/animation/Animation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/Game.h"

namespace game {

// The base of the NPC archers that stand in the range: drawing the bow, aiming at a score spot and letting
// go. Its object has the clips "LaGong" (the draw) and "SongShou" (the release).
class RobotShooter : public Component {
public:
    // Begins one turn.
    virtual void StartAllActive() = 0;
    // Chooses a spot and shoots at it; without one it tries again each second.
    void Shot();

    // Set in content

    // The template of its arrows.
    Ref<SceneObject> Arrow;
    Ref<Camera> RobotCamera;
    // Holds its launched arrows and their cameras. Its space is the world's.
    Ref<SceneObject> ArrowPool;
    // The nocked arrow, and the two halves of the string.
    Ref<SceneObject> arrowAni, Xian1, Xian2;
    // The local position and the local angles of the nocked arrow at full draw.
    Ref<SceneObject> exitposObj, recoverObj;
    Ref<SceneObject> RayStartPos;
    // Holds the arrow effect, inside the template.
    Ref<SceneObject> trailRenderer;

    void OnFirstFrame() override;

protected:
    // How an archer pulls the string.
    struct DrawStyle {
        // Added to the nocked arrow's pitch.
        float tilt;
        // Before the nocked arrow turns, and before everything else moves.
        float turnDelay, delay;
        Ease stringEase;
    };

    virtual void GetShotDot();
    // Shoots at `shotdot`.
    virtual void ShootAtSpot() = 0;

    void PlayDraw();
    Routine WaitForFullDraw() const;
    void MoveArrow(const DrawStyle& style);
    // Sways the camera, slowly when `canRan`.
    void SetRobotRoatetion(bool canRan);
    // Draws the aim offset.
    void GetWindFctor();
    // Where the line to `shotdot` ends when that share of the offset is added.
    Vec3 CastAim(float offsetShare);
    SceneObject& InsatnceArrow();
    void Shot(SceneObject& arrrow, Vec3 hitpoint) const;
    void ShotAni();

    // The camera's angles, about which it sways.
    Vec3 thisRotation;
    Ref<SceneObject> shotdot;
    // The size of the aim offset.
    float m_num = 0;

private:
    void LoadData();
    void ResetPos();
    Routine RecoverCamera() const;

    Ref<Animation> ani;
    // Rest poses of the string and the nocked arrow, and that arrow fully drawn.
    Vec3 initTartRot1, initTartRot2, startpos, rotate, exitpos;
    std::vector<Tween> tweens;
    Ref<SceneObject> NewArrow;
    Ray ray;
    // Of the last ray that hit anything.
    RayHit hit;
    float StopTime = 0;
    int direction = 0;
    float m_x = 0, m_y = 0, m_z = 0;
    float m_windPower = 1;
};

// An archer without a view of its own, who shoots every few seconds whatever the match does.
class RobotController : public RobotShooter {
public:
    static Ref<RobotController> Instance() { return instance; }

    void StartAllActive() override;

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

private:
    void ShootAtSpot() override;
    Routine waitToHaveLaGong();

    static inline Ref<RobotController> instance;
};

}  // namespace game
