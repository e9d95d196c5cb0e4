/*
 * Copies the fields of the form onto mover components. AddSport comes first, because it puts the
 * mover on the object and keeps the handle that the other operations dereference. For gliding,
 * AddPointobject then makes the waypoints, the designer fills in their positions, and SetPointVec
 * and SetMoveFinal hand everything to the mover.
 */
#include "game/targets/levels/Battle.h"

namespace game {

void Battle::AddSport() {
    // Only the handle of the chosen kind is set; the other two keep what they held.
    switch (运动类型) {
        case Sports::无: break;
        case Sports::平移: 平移动作脚本 = 运动物体->Ensure<WaveMoveScript>(); break;
        case Sports::转动: 旋转动作脚本 = 运动物体->Ensure<ObjectRotate>(); break;
        case Sports::倒下站立: 站立倒下动作脚本 = 运动物体->Ensure<ObjectStandUp>(); break;
    }
}

void Battle::SetStandFinal() {
    ObjectStandUp& mover = *站立倒下动作脚本;
    mover.StandUpTargetobj = 需要起立的物体;
    mover.waitTime = 多久起立一次;
    mover.ResetTime = 站立失败重置时间;
    mover.DelayTime = 站立持续时间;
    mover.standAngle = 站立角度;
    mover.IsRandom = 是否需要随机站立;
    mover.stand = 哪个轴站立;
}

void Battle::SetRotateFinal() {
    ObjectRotate& mover = *旋转动作脚本;
    mover.RoatateAngle = 自转偏移角度;
    mover.RotateTime = 转动旋转周期;
    mover.M_Rotate = 旋转轴;
    mover.IsRotation = 是否往回转;
    mover.Ease = 运动曲线;
    mover.StopTime = 暂停时间;
    mover.WaitTime = 等待时间;
}

// Waypoints become siblings of the moving object, so they do not travel with it. Their positions
// start again at zero.
void Battle::AddPointobject() {
    goList.clear();
    点的坐标.clear();
    for (int i = 0; i < 移动点数量; ++i) {
        goList.emplace_back(平移动作脚本->Object().Parent()->AddChild("Point"));
        点的坐标.emplace_back(0);
    }
    for (const Vec3& point : 点的坐标) Log::Error("({}, {}, {})", point.x, point.y, point.z);
}

void Battle::SetPointVec() {
    点的具体属性设置.clear();
    for (std::size_t i = 0; i < goList.size(); ++i) {
        // The check in at() throws if the list of positions has become shorter than the list of
        // waypoints.
        goList[i]->SetLocalPosition(点的坐标.at(i));
        点的具体属性设置.push_back({{.pos = goList[i]}});
    }
    平移动作脚本->movePos = 点的具体属性设置;
}

void Battle::SetMoveFinal() {
    WaveMoveScript& mover = *平移动作脚本;
    mover.m_MoveType = 循环方式;
    mover.IsLookAtMoveDot = 是否需要面向移动点;
    mover.LookAtTargte = 移动过程中需要面向的点;
    mover.MovePeriod = 移动周期;
    mover.RotateType = 需要旋转的旋转轴;
    mover.MoveOverIsDes = 移动完是否销毁;
    mover.Isinitialize = 开始是否直接移动到第一个点;
}

}  // namespace game
