/*
 * Steps the reticle through a cycle driven by whether the finger is held. Each call makes at most
 * one transition: from One to initialize, to UpdateShow once held, and back to One on release. The
 * dot is shown separately by SetDotRed and hidden again by Rest.
 */
#include "game/shooting/RedDotMananger.h"

#include "game/foundation/flow/GameManager.h"

namespace game {

void RedDotMananger::BehaviorManagement(bool IsOpen) {
    if (state == State::One) {
        Rest();
        state = State::initialize;
    } else if (state == State::initialize && IsOpen) {
        Close();
        state = State::UpdateShow;
    } else if (state == State::UpdateShow && !IsOpen) {
        Clear();
        state = State::One;
    }
}

void RedDotMananger::SetDotRed() {
    // The active dot doubles as the "already popped" flag, so repeated calls do nothing until Rest
    // hides it.
    if (redDot->Object().IsActive()) return;
    redDot->Object().SetActive(true);
    Animate(redDot).Alpha(1, 0.02f);
    Animate(redDot).Scale(3, 0.04f).OnComplete([this] { Animate(redDot).Scale({0.8f, 0.8f, 0}, 0.02f); });
    Whiten(0.5f);
}

void RedDotMananger::Rest() const {
    const float apart = Targte1->Layout().Width() + 0.1f;
    Targte1->Object().SetLocalPosition({-apart, 0, 0});
    Targte2->Object().SetLocalPosition({apart, 0, 0});
    redDot->Object().SetLocalPosition({});
    redDot->Object().SetActive(false);
}

void RedDotMananger::Close() {
    const float seconds = Game().LaGongSpeed * 0.75f;
    tweens = {Animate(Targte1).LocalX(-0.15f, seconds), Animate(Targte2).LocalX(0.15f, seconds)};
}

void RedDotMananger::Clear() {
    // The closing tweens must die before Rest, or they would pull the halves inward again.
    for (const Tween& tween : std::exchange(tweens, {})) tween.Kill();
    colorTween1.Kill();
    colorTween2.Kill();
    Whiten(0.2f);
    Rest();
}

void RedDotMananger::Whiten(float draws) {
    colorTween1 = Animate(Targte2).Tint(kWhite, draws * Game().CameraSpeed);
    colorTween2 = Animate(Targte1).Tint(kWhite, draws * Game().CameraSpeed);
}

}  // namespace game
