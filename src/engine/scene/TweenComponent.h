#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A tween set up in content. It starts on the first frame.
class TweenComponent : public Component {
public:
    enum class Property { LocalPosition, LocalAngles, Scale };

    Property property = Property::LocalPosition;
    Vec3 end;
    // `end` is added to the starting value.
    bool isRelative = false;
    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool isUnscaled = false;

    void Pause();
    void Play();
    bool IsPlaying() const { return tween.IsPlaying(); }

    void OnFirstFrame() override;

private:
    Tween StartTween();

    Tween tween;
    bool isPaused = false;
};

}  // namespace engine
