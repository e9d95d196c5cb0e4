#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Clip.h"

namespace engine {

// Plays one of its clips at a time. A clip played once stops at either end with time 0, and its pose stays.
class Animation : public Animated {
public:
    struct State {
        ClipPtr clip;
        float time = 0;
        float speed = 1;

        float NormalizedTime() const { return time / clip->Length(); }
    };

    bool playsOnEnable = false;

    // The first clip is the current one.
    Animation& Add(Clip clip);
    State& StateOf(std::string_view name) { return states[IndexOf(name)]; }
    State& Current();
    // Chooses what `Play()` plays.
    void SetClip(std::string_view name) { current = IndexOf(name); }
    // Goes on from the clip's time. Another clip that was playing is stopped.
    void Play() { PlayIndex(current); }
    void Play(std::string_view name) { PlayIndex(IndexOf(name)); }
    // Stops and rewinds.
    void Stop();
    bool IsPlaying() const { return playing != kNone; }
    bool IsPlaying(std::string_view name) const {
        return IsPlaying() && states[playing].clip->Name() == name;
    }
    // True from that share of the clip on, and also once it has finished.
    bool HasReached(std::string_view name, float share) {
        return !IsPlaying(name) || StateOf(name).NormalizedTime() >= share;
    }

    void OnEnable() override;
    void Advance(float seconds) override;

private:
    static constexpr int kNone = -1;

    int IndexOf(std::string_view name) const;
    void PlayIndex(int index);

    std::vector<State> states;
    int current = 0;
    int playing = kNone;
};

// A clip of an animation, ready to be started by whoever holds it.
struct Playable {
    Ref<Animation> animation;
    std::string clip;

    void Play() const { animation->Play(clip); }
};

}  // namespace engine
