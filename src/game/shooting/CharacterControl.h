#pragma once

#include "engine/animation/Animation.h"
#include "game/Game.h"

namespace game {

// Plays the player figure's clips, "LaGong" (the draw) and "SongShou" (the release), and blocks input
// while a release or a cancel runs. The level's mover registry lives and dies with it.
class CharacterControl : public Component {
public:
    static Ref<CharacterControl> Instance() { return instance; }

    // Starts the draw, unless one is under way.
    void LaGongDengDai();
    // The release.
    void NextStep();
    // Plays a begun draw backwards.
    void CancelBack();
    void OnClickCancel();
    // 1 parks the figure out of sight; anything else brings it back.
    void SetObjState(int index) const { Object().SetLocalPosition(index == 1 ? Vec3(1000) : thispos); }

    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Routine StartPlayAni();
    Routine StopPlayAni();
    Routine IeCancelBack();
    void Play(std::string_view clip, float speed) const;
    void BecomeIdle();

    static inline Ref<CharacterControl> instance;
    Ref<Animation> ani;
    // No draw, and no release, is under way.
    bool CanShot = false;
    bool CanShou = false;
    bool canPlayaudio = true;
    Vec3 thispos;
    float totalTime = 0;
};

}  // namespace game
