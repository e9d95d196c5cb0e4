/*
 * Runs a prop's scripted turn or move when its registered action is called. A turn chains its
 * steps through tween callbacks, while a coroutine copies the tweened angle onto the object; a
 * move does one step per call and keeps its index for the next.
 */
#include "game/targets/hits/ShotEventAniBasic.h"

#include "game/targets/hits/LevelManangr.h"
#include "game/targets/movers/AxisMapping.h"

namespace game {

void ShotEventAniBasic::OnFirstFrame() {
    EventAdd([self = Ref(*this)] { self->OpenEvent(); });
}

void ShotEventAniBasic::EventAdd(std::function<void()> action) {
    LevelManangr::_instance().AddAniamtionEvent(Object(), std::move(action));
}

void ShotEventAniBasic::OpenEvent() {
    isPlayFinish = false;
    MoveRotateEvent();
    if (anitype == AniType::Rotate) Start("EventDrive", EventDrive());
}

void ShotEventAniBasic::MoveRotateEvent() {
    if (anitype == AniType::Move) {
        const MoveAni& step = moveAnis.at(index);
        Animate()
            .LocalPosition(step.pos->LocalPosition(), step.MoveTime)
            .SetEase(step.Ease)
            .OnComplete([this] { NextStep(moveAnis.size()); });
        return;
    }
    const AniLocusDasta& step = Ani.at(index);
    TweenValue(angle, step.angle, step.movetime).SetEase(step.m_Ease).OnComplete([this] {
        if (NextStep(Ani.size())) MoveRotateEvent();
    });
}

bool ShotEventAniBasic::NextStep(std::size_t count) {
    index = (index + 1) % count;
    // With three steps the index goes 1, 2, 0, and the return to 0 marks the end.
    isPlayFinish = index == 0;
    return !isPlayFinish;
}

Routine ShotEventAniBasic::EventDrive() {
    do {
        co_await NextFrame();
        SetVertor();
    } while (!isPlayFinish);
}

void ShotEventAniBasic::SetVertor() {
    moveVector = OnAxes(rotateType, angle);
    Object().SetLocalAngles(moveVector);
}

}  // namespace game
