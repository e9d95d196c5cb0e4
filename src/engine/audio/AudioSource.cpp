/*
 * Starts and halts a component's sound through the AudioOutput service; Play halts the earlier
 * sound first, so it restarts rather than overlaps.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"

namespace engine {

void AudioSource::Play() {
    Stop();
    AudioOutput* output = Services::Find<AudioOutput>();
    if (output && clip && IsRunning()) output->Start(*this);
}

void AudioSource::Stop() {
    if (AudioOutput* output = Services::Find<AudioOutput>()) output->Stop(*this);
}

}  // namespace engine
