#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/Game.h"

namespace game {

class Arrow;
class ParadropMananger;

// The flight style. Every launch sets `Tween`.
enum class MoveCurveType { curve, Tween };

// A wind as the tables and the HUD write it: "3/1.5". Directions 1 to 4 are the diagonals, anticlockwise
// from the upper right.
struct WindCode {
    // Nothing for a malformed code.
    static std::optional<WindCode> Parse(std::string_view text);
    std::string ToString() const { return fmt::format("{}/{:.7g}", direction, power); }

    int direction = 0;
    float power = 0;
};

// The player's bow: set-up and arrow supply, the shot cycle (ArrowControllerShot.cpp), steering and the
// draw (ArrowControllerSteering.cpp), the wind (ArrowControllerWind.cpp) and the timed duel's opponent
// (ArrowControllerDuel.cpp).
class ArrowController : public Component {
public:
    // The aim turns this far each way.
    static constexpr float kAimReach = 16;
    // The finger's offset from the anchor, sideways and upwards, that turns the aim by `kTurnStep` times
    // `moveSpeed` a frame.
    static inline const Vec2 kFullOffset{340, 440};
    static constexpr float kTurnStep = 0.02f;

    static Ref<ArrowController> Instance() { return instance; }

    void CreateNewArrow();
    // True shows the airdrop crate; false is a hit on it.
    void ParadropManangerSatusMananger(bool trueOrFalse) const;
    Ref<SceneObject> GetCamear() const { return camear; }
    // Turns the body and the aim back to rest.
    void RecoverChaRot() const;
    void FollowCameraMove(SceneObject& go, Vec3 pos);
    static Routine waitToRecoverCameraChange();
    void DrawGuides() const {}

    // Draws the wind of the next arrow.
    void StartGameRandomWinDirection();
    // 0 draws a direction.
    void GetVector3(int index);
    void SetVector3(int ShootingDirection);
    void SetGameWindDirection(float wind, int direction);
    std::string GetDirectionData() const;
    static std::string GetDirectionData(float wind, int direc);
    // What the wind would add to the aim direction of a shot released now.
    Vec3 WindDeflection() const;

    // Set in content

    // The template of every arrow.
    Ref<SceneObject> Arrow;
    // Holds launched arrows, their cameras and broken pieces. Its space is the world's.
    Ref<SceneObject> ArrowPool;
    Ref<Camera> CharactorCamera;
    Ref<SceneObject> CharactorObj;
    // The nocked arrow, and the two halves of the string.
    Ref<SceneObject> arrowAni, Xian1, Xian2;
    // The aim ray starts here.
    Ref<SceneObject> TargetPoint;
    Ref<Canvas> UICanvas;
    // Markers on the canvas: the drag's anchor and the finger.
    Ref<SceneObject> StartPosObj, LastPosObj;
    // Holds the arrow effect, inside the template.
    Ref<SceneObject> trailRenderer;
    // The duel's opponent: the template of its arrows, their effect holder, and where it aims from.
    Ref<SceneObject> RobotArrow, trailRendererRobot, Startpos;
    // The flank camera.
    Ref<SceneObject> camear;
    Ref<game::ParadropMananger> ParadropMananger;
    Ref<SceneObject> Gong, FollowCamera, Exitpos;
    // The local angles of the string's halves at full draw.
    static inline const Vec3 targetRot1{39.342f, 37.909f, 0};
    static inline const Vec3 targetRot2{33.116f, 78.78f, 22.678f};

    // State that others read

    // The next arrow, inactive; for half a second after a launch, the one just launched.
    Ref<SceneObject> NewArrow;
    // In a race or classic match, it is the player's turn.
    bool RaceCanShot = false;
    bool isCancelButton = false;
    MoveCurveType m_MoveCurveType = MoveCurveType::curve;
    // The drag's anchor, in canvas units.
    Vec3 StartPos;
    float moveSpeed = 18;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void MaybeSendAirdrop() const;
    void SetArrowEffects();
    void SaveRestPoses();
    void ShowEquipment() const;
    void LoadData();
    Routine WaitToCreate();

    static bool IsInputBlocked();
    void TouchDown();
    void Hold();
    void FollowFinger();
    void TimeDraw();
    void Release();
    void Shoot();
    void Shot(Vec3 hitpoint);
    void ShotNoTarget(Vec3 hitpoint, int i);
    void FinishLaunch(Vec3 hitpoint);
    void PlaceAsOnAWideScreen(SceneObject& arrow) const;

    float ChangeFrameAddtime();
    void ChangeVector();
    void ChangeCameraDistance(float heldTime) const;
    void MoveArrow();
    void ReaetPos();

    void DrawTableWind();
    void SetWindPower(float power);
    float WindDivisor() const;
    static bool IsCalmLevel();

    Routine TimeRobotShot();
    void DressRobotArrow() const;
    void SetRobotEffects(int arrowId) const;
    // One shot of the opponent's; false while there is no spot to aim at.
    bool SetRobotArrow();
    void GetWindFctor();
    void LaunchRobotArrow(Vec3 spot, Vec3 hitpoint);
    SceneObject& InatanceRobotArrow() const;

    static inline Ref<ArrowController> instance;

    Ref<SceneObject> effects;
    Ray ray;
    RayHit hit;

    // Rest poses: of the aim camera, the body, the string and the nocked arrow; and that arrow fully drawn.
    Vec3 InitCaPos, InitCaRotation, InitRwPos, InitRwRotation, initTartRot1, initTartRot2, startpos, rotate,
        exitpos;

    // How long the finger has been held.
    float waitTime = 0;
    bool CanCancel = false;
    // The hold zoom may go on.
    bool CanToBig = true;
    float PeriodTime = 0.6f;
    // The finger, and where it was when the anchor was last moved up.
    Vec3 LastPos, now;
    float otherAddTime = 0;
    // How far the anchor's marker has glided towards the finger, and this frame's step of that.
    float addTime = 0, FrameAddTime = 0;
    float Width = 0;
    float WidthBi = 340.f / 1080;
    float TotalWidth = 0, TotalDistance = 0;
    // Pitch (up) and yaw (right), and the way that each last moved.
    float Xrotate = 0, Yrotate = 0;
    bool xIsAdd = false, yIsAdd = false;
    // The clock of the draw tweens.
    float time = 0;
    bool ismove = false;
    std::vector<Tween> tweens;

    int direction = 0;
    float windPower = 0;
    // The strength of the deflection.
    float num = 0;
    Vec3 windPowerVector3{0.02f, 0.02f, 0};

    // The opponent's row of the arrow table, and whether its template has that model yet.
    int RobotArrowNum = 0;
    bool robotSet = false;
    // The seconds until its next shot.
    float StopTime = 0;
    // Its wind, and the strength of that.
    float m_x = 0, m_y = 0, m_z = 0, m_num = 0;
};

}  // namespace game
