#pragma once

#include <AL/alc.h>

#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Services.h"

namespace engine {

// The sound device, or a buffer that stands in for it. The game is silent until one is opened.
class AudioOutput : public Service {
public:
    static constexpr int kLoopbackRate = 44100;

    // False where there is no device.
    static bool OpenDevice();
    static AudioOutput& OpenLoopback();

    AudioOutput(ALCdevice* device, const int* attributes);
    ~AudioOutput() override;

    void Start(AudioSource& source);
    void Stop(const AudioSource& source);
    // Of a loopback output: the next mono samples.
    std::vector<float> Render(int count);

    void OnPhase(Phase phase) override;

private:
    struct Voice {
        unsigned id;
        Ref<AudioSource> source;
    };

    unsigned BufferOf(const AudioClipPtr& clip);
    static void Follow(const Voice& voice);

    ALCdevice* device;
    ALCcontext* context;
    std::map<AudioClipPtr, unsigned> buffers;
    std::vector<Voice> voices;
};

}  // namespace engine
