#pragma once

#include "game/targets/movers/Pulses.h"
#include "game/targets/movers/Rotators.h"
#include "game/targets/movers/WaypointMovers.h"

namespace game {

// The movers that a designer can add: none, gliding, turning, and falling and standing up.
enum class Sports { 无, 平移, 转动, 倒下站立 };

// A level designer's form: fill in a group of fields, then call the operation above them.
// The running game has no need of it.
class Battle : public Component {
public:
    void SetLevel() { Object().SetName(std::to_string(关卡数)); }
    int 关卡数 = 0;  // level number

    void SetTargetPos() { 射击靶子->SetLocalPosition(射击靶子位置); }
    void SetScale() { 射击靶子->SetLocalScale(射击靶子大小); }
    void SetTargetRotate() { 射击靶子->SetLocalAngles(射击靶子角度); }
    Ref<SceneObject> 射击靶子;  // the target
    Vec3 射击靶子位置{0};       // its position
    Vec3 射击靶子大小{1};       // its scale
    Vec3 射击靶子角度{0};       // its angles

    void SetParent() { 任意物体__设置父物体可用->SetParent(父物体); }
    Ref<SceneObject> 任意物体__设置父物体可用;  // any object
    Ref<SceneObject> 父物体;                    // its new parent

    void AddSport();
    Ref<SceneObject> 运动物体;            // the object to move
    Sports 运动类型 = Sports::无;         // the kind of mover
    Ref<WaveMoveScript> 平移动作脚本;     // the gliding mover that was added
    Ref<ObjectRotate> 旋转动作脚本;       // the turning one
    Ref<ObjectStandUp> 站立倒下动作脚本;  // the standing one

    void SetStanUpInit() { 需要起立的物体->SetLocalAngles(起立物体的初始角度); }
    void SetStandFinal();
    Ref<SceneObject> 需要起立的物体;                // the object that stands up
    Vec3 起立物体的初始角度{0};                     // its angles when down
    float 多久起立一次 = 0;                         // wait before an attempt
    float 站立失败重置时间 = 0;                     // wait after a failed one
    float 站立持续时间 = 0;                         // how long it stands
    float 站立角度 = 0;                             // standing angle
    bool 是否需要随机站立 = false;                  // attempts may fail
    StandDirection 哪个轴站立 = StandDirection::X;  // axis

    void SetRotateFinal();
    float 自转偏移角度 = 0;                     // angle of a rotation
    float 转动旋转周期 = 0;                     // its seconds
    RotateType 旋转轴 = RotateType::X;          // axes
    LoopMode 是否往回转 = LoopMode::Clockwise;  // whether it turns back
    Ease 运动曲线 = Ease::Linear;               // easing
    float 暂停时间 = 0;                         // pause after it
    float 等待时间 = 0;                         // wait before it

    void AddPointobject();
    void SetPointVec();
    int 移动点数量 = 0;  // number of waypoints
    std::vector<Ref<SceneObject>> goList;
    std::vector<Vec3> 点的坐标;                              // their positions
    std::vector<WaveMoveScript::moveData> 点的具体属性设置;  // their records

    void SetMoveFinal();
    MoveType 循环方式 = MoveType::Clockwise;      // kind of loop
    bool 是否需要面向移动点 = false;              // faces the waypoint
    Ref<SceneObject> 移动过程中需要面向的点;      // the point to face
    int 移动周期 = 0;                             // passes
    RotateType 需要旋转的旋转轴 = RotateType::X;  // axes of the turns
    bool 移动完是否销毁 = false;                  // destroyed at the end
    bool 开始是否直接移动到第一个点 = false;      // starts at the first waypoint
};

}  // namespace game
