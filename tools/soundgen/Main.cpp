// soundgen FOLDER: synthesises every clip of the game into that folder.

#include <filesystem>
#include <iostream>

#include "Clips.h"
#include "Synth.h"

namespace soundgen {
namespace {

// How far an effect's peaks may stand above its loudness: the limit on a strike's first few milliseconds, so
// that it can be loud and still leave room for a second sound at once.
constexpr float kEffectCrest = 2.0f;

// A seed of its own keeps a clip the same when others are added or changed.
std::uint32_t SeedOf(const std::string& name) {
    std::uint32_t seed = 0;
    for (unsigned char letter : name) seed = seed * 31 + letter;
    return seed;
}

Sound Render(const Clip& clip) {
    Seed(SeedOf(clip.name));
    Sound sound = clip.make();
    if (!clip.loops) {
        sound.HighPass(25).Normalise();
        sound.Limit(kEffectCrest * sound.Loudness()).Trim().Fade(0.0005f, 0.01f);
    }
    return sound.Normalise(clip.peak);
}

void WriteAll(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const auto family : {BowClips, ImpactClips, InterfaceClips, MusicClips, AmbienceClips, VoiceClips}) {
        for (const Clip& clip : family()) Render(clip).Save(folder / (clip.name + ".wav"));
    }
}

}  // namespace
}  // namespace soundgen

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("Usage: soundgen FOLDER");
    soundgen::WriteAll(argv[1]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
