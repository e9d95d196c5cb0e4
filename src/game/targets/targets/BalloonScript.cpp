/*
 * Scores a balloon's first hit, hides its two parts and plays the burst; later hits do nothing
 * until it is armed again.
 */
#include "game/targets/targets/BalloonScript.h"

#include "game/screens/level/UIStatusView.h"

namespace game {

void BalloonScript::BeHit() {
    if (!std::exchange(CanAddPoint, false)) return;
    if (const Ref<UIStatusView> hud = Hud()) hud->AddScore(score);
    Object().Child(0).SetActive(false);
    Object().Child(1).SetActive(false);
    PlayBurst();
}

}  // namespace game
