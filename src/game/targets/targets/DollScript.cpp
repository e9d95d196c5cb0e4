/*
 * Rocks the body with shrinking swings on each hit and plays the target sound.
 */
#include "game/targets/targets/DollScript.h"

#include "game/foundation/flow/AudioManager.h"
#include "game/targets/targets/TurnChain.h"

namespace game {

void DollScript::BeHit() {
    constexpr float kSwingSeconds = 0.5f;
    PlaySound(AudioType::Target);
    std::vector<TurnStep> swings;
    // Alternating signs and falling sizes make a damped swing: 8, -6, 4, -2.
    for (const float pitch : {8.f, -6.f, 4.f, -2.f})
        swings.push_back({{pitch, 0, 0}, kSwingSeconds, Ease::OutSine});
    swings.push_back({{}, kSwingSeconds, Ease::OutBack});
    TurnThrough(*this, *Body, std::move(swings));
}

}  // namespace game
