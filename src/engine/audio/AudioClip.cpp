#include "engine/audio/AudioClip.h"

#include <SDL_audio.h>

#include <filesystem>

#include "engine/scene/Resources.h"

namespace engine {

AudioClipPtr AudioClip::Load(std::string_view path) {
    return LoadFile(fmt::format("{}/generated/{}.wav", Resources::ProgramFolder(), path));
}

AudioClipPtr AudioClip::LoadFile(const std::string& file) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size))
        throw Fault("Cannot load {}: {}", file, SDL_GetError());
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1) throw Fault("{} is not 16-bit mono", file);
    if (size < 2) throw Fault("{} holds no sound", file);
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    return std::make_shared<const AudioClip>(
        AudioClip{std::filesystem::path(file).stem(), format.freq, std::vector(samples, samples + size / 2)});
}

}  // namespace engine
