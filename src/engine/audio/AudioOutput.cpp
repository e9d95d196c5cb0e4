/*
 * Plays clips through OpenAL, on a real device or into a loopback that Render pulls samples from.
 * Start gives a sound its own OpenAL source, kept as a voice, and a buffer that voices of the same
 * clip share. Stop only halts a voice. The end-of-frame phase deletes the voices that are over,
 * passes volume, pitch and looping on to the rest, and then drops buffers whose clip has no other
 * holder.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {

bool AudioOutput::OpenDevice() {
    // Should several sounds at once ever pass full scale, the mixer turns them down rather than clip them.
    // The game uses no effects, and with no sends the mixer makes no room for them.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device) Services::Set(std::make_unique<AudioOutput>(device, attributes));
    return device != nullptr;
}

AudioOutput& AudioOutput::OpenLoopback() {
    // Mono floats make one frame one float, which is the layout that Render's vector relies on.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 ALC_MAX_AUXILIARY_SENDS,
                                 0,
                                 0};
    return Services::Set(std::make_unique<AudioOutput>(alcLoopbackOpenDeviceSOFT(nullptr), attributes));
}

AudioOutput::AudioOutput(ALCdevice* device, const int* attributes)
    : device(device), context(alcCreateContext(device, attributes)) {
    alcMakeContextCurrent(context);
}

AudioOutput::~AudioOutput() {
    // OpenAL refuses to delete a buffer that a source still uses, so the sources go first.
    for (const Voice& voice : voices) alDeleteSources(1, &voice.id);
    for (const auto& entry : buffers) alDeleteBuffers(1, &entry.second);
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioOutput::Start(AudioSource& source) {
    // alGenSources writes no id when it fails, so the 0 set here marks that case.
    Voice voice{0, source};
    alGenSources(1, &voice.id);
    // With every voice busy, one more sound would not be heard anyway.
    if (voice.id == 0) return;
    alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(BufferOf(source.clip)));
    Follow(voice);
    alSourcePlay(voice.id);
    voices.push_back(voice);
}

void AudioOutput::Stop(const AudioSource& source) {
    // The voice stays in the list until the end of the frame, where its stopped state gets it
    // deleted.
    for (const Voice& voice : voices) {
        if (voice.source.Get() == &source) alSourceStop(voice.id);
    }
}

std::vector<float> AudioOutput::Render(int count) {
    std::vector<float> samples(count);
    alcRenderSamplesSOFT(device, samples.data(), count);
    return samples;
}

void AudioOutput::OnPhase(Phase phase) {
    if (phase != Phase::EndOfFrame) return;
    std::erase_if(voices, [](const Voice& voice) {
        // If the query fails, this value stands and the voice counts as over.
        ALint state = AL_STOPPED;
        alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
        // Follow reads through the source reference, so a voice whose source is gone must end
        // here, even in mid-sound.
        const bool isOver = state == AL_STOPPED || !voice.source;
        isOver ? alDeleteSources(1, &voice.id) : Follow(voice);
        return isOver;
    });
    // A clip that nothing holds any more may be large; its buffer goes once no voice plays it.
    std::vector<ALint> playing;
    for (const Voice& voice : voices) alGetSourcei(voice.id, AL_BUFFER, &playing.emplace_back());
    std::erase_if(buffers, [&](const auto& entry) {
        // A count of 1 means that the map's own key is the last holder of the clip.
        const bool isUnused = entry.first.use_count() == 1 &&
                              std::ranges::count(playing, static_cast<ALint>(entry.second)) == 0;
        if (isUnused) alDeleteBuffers(1, &entry.second);
        return isUnused;
    });
}

unsigned AudioOutput::BufferOf(const AudioClipPtr& clip) {
    // Adds an entry only for a clip not yet in the map; later voices get the buffer made for the
    // first.
    const auto [entry, isNew] = buffers.try_emplace(clip);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO16, clip->samples.data(),
                     static_cast<ALsizei>(clip->samples.size() * 2), clip->rate);
    }
    return entry->second;
}

void AudioOutput::Follow(const Voice& voice) {
    alSourcef(voice.id, AL_GAIN, voice.source->volume);
    alSourcef(voice.id, AL_PITCH, voice.source->pitch);
    alSourcei(voice.id, AL_LOOPING, voice.source->loops);
}

}  // namespace engine
