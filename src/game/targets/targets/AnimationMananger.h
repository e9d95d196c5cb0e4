#pragma once

#include "engine/animation/Animation.h"
#include "game/Game.h"

namespace game {

// Keeps the clips of a set piece running, each named like its object, and stops them during each shot.
class AnimationMananger : public Component {
public:
    void StartAni() const;

    void OnFirstFrame() override { animations = Object().GetAllInSubtree<Animation>(); }
    void OnFrame() override;

private:
    std::vector<Ref<Animation>> animations;
};

// Receives the events of clips.
class AnimationEvent : public Component {
public:
    void SetTimeLocalTime(float time);
    // 1 parks the player's figure out of sight; anything else puts it back.
    void DebugCamearAnimationEvent(int index);
};

}  // namespace game
