/*
 * Polls for a running shot each frame, stopping the set piece's clips while one runs and starting
 * them again afterwards. The clip events beside it set the time scale and pass an index to the
 * player's figure.
 */
#include "game/targets/targets/AnimationMananger.h"

#include "game/foundation/flow/GameManager.h"
#include "game/shooting/CharacterControl.h"
#include "game/targets/ShotWatch.h"

namespace game {

void AnimationMananger::StartAni() const {
    for (const Ref<Animation>& animation : animations) {
        if (!animation) continue;
        const std::string& clip = animation->Object().Name();
        // OnFrame can come here each frame, so a clip already playing is left alone.
        if (!animation->IsPlaying(clip)) animation->Play(clip);
    }
}

void AnimationMananger::OnFrame() {
    if (!IsShotRunning()) {
        StartAni();
        return;
    }
    for (const Ref<Animation>& animation : animations) {
        if (animation) animation->Stop();
    }
}

void AnimationEvent::SetTimeLocalTime(float time) {
    // A pause that began in this very frame stands.
    if (!Game().isPause) Time::SetScale(time);
}

void AnimationEvent::DebugCamearAnimationEvent(int index) {
    Log::Error("{}   333", index);
    CharacterControl::Instance()->SetObjState(index);
}

}  // namespace game
