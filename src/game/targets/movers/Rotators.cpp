/*
 * Turns objects by tweening the single number Rotate, which TakePose spreads over the chosen axes
 * at each physics step. The movers differ in how StartRotate chains its steps: each finished turn
 * or rest starts the next one through a callback. BounceRotate is the exception, as it stops after
 * one bounce and waits until BounceMananager calls it again.
 */
#include "game/targets/movers/Rotators.h"

#include "engine/core/Input.h"
#include "engine/platform/Device.h"

namespace game {
namespace {

constexpr float kApexRest = 0.1f;

}  // namespace

void RotateBasic::OnFirstFrame() {
    StartRotate();
    TweenMananger::AddTwensEvent(*this);
}

void RotateBasic::TakePose() {
    vector3 = OnAxes(M_Rotate, Rotate);
    Object().SetLocalAngles(vector3);
}

void ObjectRotate::StartRotate() {
    // Only the first turn starts without WaitTime, since isOpen is set when that turn ends.
    Rest(time, isOpen ? WaitTime : 0, [this] { TurnTo(RoatateAngle, [this] { OnTurned(); }); });
}

void ObjectRotate::TurnTo(float target, std::function<void()> next) {
    Step(TweenValue(Rotate, target, RotateTime).SetEase(Ease::Linear), std::move(next));
}

void ObjectRotate::OnTurned() {
    isOpen = true;
    RotateAction();
    if (IsRotation == LoopMode::Clockwise) {
        // The angle jumps back, so each turn covers the same range; at 360 degrees the jump cannot
        // be seen. StopTime and WaitTime then add up: 1 and 2 give 3 seconds of rest.
        Rotate = 0;
        Rest(time, StopTime, [this] { StartRotate(); });
    } else {
        Rest(time, StopTime, [this] { TurnBack(); });
    }
}

void ObjectRotate::TurnBack() {
    // About y or z alone, a turn to 90 is followed by one to -90, so later sweeps cover 180
    // degrees in the same RotateTime. Other types return to 0.
    const bool sweepsBothSides = M_Rotate == RotateType::Y || M_Rotate == RotateType::Z;
    TurnTo(sweepsBothSides ? -RoatateAngle : 0, [this] { StartRotate(); });
}

// A debug aid: the freeze of a shot, by hand.
void ObjectRotate::OnFrame() {
    if (!Services::Get<Device>().hasDebugAids) return;
    if (Input::KeyPressed(Key::F)) TweenMananger::StopTween();
    if (Input::KeyPressed(Key::G)) TweenMananger::PlayTween();
}

void ObjectSwing::OnFirstFrame() {
    Object().SetLocalAngles(vector3);
    // Must be set before the base call, which starts the first swing towards it.
    angle = SwingAngle;
    RotateBasic::OnFirstFrame();
}

void ObjectSwing::StartRotate() {
    SwingTo(angle, Ease, [this] {
        // The sign of the side just reached picks the other one. The first swing starts at 0 and
        // so covers half the way in a full SwingPeriod.
        angle = Rotate > 0 ? -SwingAngle : SwingAngle;
        StartRotate();
    });
}

void ObjectSwing::SwingTo(float target, engine::Ease ease, std::function<void()> afterApex) {
    Step(TweenValue(Rotate, target, SwingPeriod).SetEase(ease),
         [this, afterApex] { Rest(apexStopTime, kApexRest, afterApex); });
}

void VerticalSwitch::OnFirstFrame() {
    vector3 = Vec3(0);
    Object().SetLocalAngles(vector3);
    // Not a step: a shot does not prolong the start delay.
    Timer(Random::Float(0, DeayTime)).OnComplete([this] { StartRotate(); });
    // StartRotate rests for DeayTime itself, on top of the random delay: with 2, the first flip
    // comes after 2 to 4 seconds.
    TweenMananger::AddTwensEvent(*this);
}

void VerticalSwitch::StartRotate() {
    // At 0 a new side is drawn; on a side, RotateAngle is already 0 and leads back. This relies on
    // the tween ending exactly on its target.
    if (Rotate == 0) RotateAngle = Random::Int(0, 2) == 0 ? -SwingAngle : SwingAngle;
    Rest(time, DeayTime, [this] { Flip(); });
}

void VerticalSwitch::Flip() {
    SwingTo(RotateAngle, Ease::InOutQuad, [this] {
        RotateAngle = 0;
        StartRotate();
    });
}

void BounceRotate::OnCreate() {
    // A manager must have been created before this object.
    BounceMananager::_instacne->AddBounceTween(*this);
    Rotate = minangle;
}

void BounceRotate::StartBouns() {
    Rotate = minangle;
    m_Ease = Ease::OutCubic;
    Object().SetLocalAngles({0, minangle, 0});
    StartRotate();
    TweenMananger::AddTwensEvent(*this);
}

void BounceRotate::StartRotate() {
    // Called at the bottom it heads up, called at the top it heads down. The fall ends the chain,
    // because its callback returns at once when Rotate is not maxangle.
    moveangle = Rotate == maxangle ? minangle : maxangle;
    // A turn that comes early must not leave the last bounce running where no freeze reaches it.
    m_Tween.Kill();
    Step(TweenValue(Rotate, moveangle, BounceTime).SetEase(m_Ease), [this] {
        if (Rotate != maxangle) return;
        m_Ease = Ease::InQuart;
        StartRotate();
    });
}

void BounceMananager::OnFirstFrame() {
    StartBounsMove();
    TweenMananger::AddTwensEvent(*this);
}

void BounceMananager::AddBounceTween(game::BounceRotate& tween) {
    const auto slot = std::find(tweens.begin(), tweens.end(), nullptr);
    // Slots fill in the order of creation, which is also the order of the turns. An emptied slot
    // can be taken again.
    if (slot != tweens.end()) *slot = tween;
}

void BounceMananager::StartBounsMove() {
    BounceRotate = tweens[index];
    // An empty slot still uses up its period, so the rhythm of the other one stays the same.
    if (BounceRotate) BounceRotate->StartBouns();
    Rest(time, BounceperiodTime, [this] {
        index = (index + 1) % tweens.size();
        StartBounsMove();
    });
}

}  // namespace game
