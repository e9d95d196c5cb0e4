#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays a clip, in real time whatever the time scale. Without an `AudioOutput` it is silent.
class AudioSource : public Component {
public:
    // From the start.
    void Play();
    void Stop();

    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loops = false;

    void OnDisable() override { Stop(); }
};

}  // namespace engine
