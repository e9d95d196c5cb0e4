/*
 * Loads 16-bit mono WAV files into shared clips whose samples can be dropped and read back later.
 * Both ways of loading go through one reader, which throws a Fault for a file it cannot use. A
 * clip remembers its file, rate and frame count, so a later read can be checked against the first.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_audio.h>

#include <filesystem>

#include "engine/scene/Resources.h"

namespace engine {
namespace {

struct Wave {
    int rate;
    std::vector<std::int16_t> samples;
};

Wave ReadWave(const std::string& file) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size))
        throw Fault("Cannot load {}: {}", file, SDL_GetError());
    // Takes ownership before the checks below, so that a Fault thrown there still frees SDL's
    // buffer.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1) throw Fault("{} is not 16-bit mono", file);
    if (size < 2) throw Fault("{} holds no sound", file);
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    // An odd last byte is dropped: 5 bytes give 2 samples.
    return {format.freq, std::vector(samples, samples + size / 2)};
}

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view path) {
    return LoadFile(fmt::format("{}/generated/{}.wav", Resources::ProgramFolder(), path));
}

AudioClipPtr AudioClip::LoadFile(const std::string& file) {
    Wave wave = ReadWave(file);
    return std::make_shared<const AudioClip>(std::filesystem::path(file).stem(), wave.rate,
                                             std::move(wave.samples), file);
}

// The frame count is read before the samples are moved out of the parameter, which rests on
// `frames` being declared before `samples`.
AudioClip::AudioClip(std::string name, int rate, std::vector<std::int16_t> samples, std::string file)
    : name(std::move(name)),
      rate(rate),
      file(std::move(file)),
      frames(samples.size()),
      samples(std::move(samples)) {}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    if (samples.empty() && frames > 0) {
        Wave wave = ReadWave(file);
        // Length() is worked out from the first read, so other sound data must not slip in under
        // it.
        if (wave.rate != rate || wave.samples.size() != frames)
            throw Fault("{} has changed since it was first loaded", file);
        samples = std::move(wave.samples);
    }
    return samples;
}

void AudioClip::LetSamplesGo() const {
    // Assigning braces would keep the memory; an empty vector moved in takes it.
    if (!file.empty()) samples = std::vector<std::int16_t>();
}

}  // namespace engine
