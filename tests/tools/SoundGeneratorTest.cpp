#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

using Samples = std::span<const std::int16_t>;

const std::set<std::string> kLoops = {"MainBgm",   "new主界面音乐", "Bgm1",    "环境夜晚",
                                      "timecount", "风吹树叶",      "环境下雨"};

float Peak(Samples samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max<int>(-low, high) / 32768.f;
}

float Loudness(Samples samples) {
    double energy = 0;
    for (double sample : samples) energy += sample * sample;
    return std::sqrt(energy / samples.size()) / 32768;
}

// How sharply the wave bends at its sharpest; a click stands out by it.
int SharpestBend(Samples samples) {
    int sharpest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i)
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    return sharpest;
}

TEST(SoundGenerator, EveryClipIsItsOwnAndNeitherSilentNorClipped) {
    std::set<std::vector<std::int16_t>> distinct;
    for (const auto& file :
         std::filesystem::directory_iterator(Resources::ProgramFolder() + "/generated/Audio")) {
        const AudioClipPtr clip = AudioClip::LoadFile(file.path());
        SCOPED_TRACE(clip->name);
        distinct.insert(clip->samples);
        EXPECT_GT(Loudness(clip->samples), 0.01f);
        EXPECT_LT(Peak(clip->samples), 0.95f);
        if (kLoops.contains(clip->name)) continue;
        EXPECT_LT(Peak(Samples(clip->samples).first(1)), 0.001f) << "starts with a click";
        EXPECT_LT(Peak(Samples(clip->samples).last(4)), 0.005f) << "is cut off";
    }
    EXPECT_EQ(distinct.size(), 68u);
}

TEST(SoundGenerator, LoopsAreLongSeamlessAndUnderTheEffects) {
    for (const std::string& name : kLoops) {
        SCOPED_TRACE(name);
        const AudioClipPtr clip = AudioClip::Load("Audio/" + name);
        const Samples samples = clip->samples;
        EXPECT_GE(clip->Length(), 30);
        EXPECT_LT(Peak(samples), Peak(AudioClip::Load("Audio/Target")->samples) / 2);

        const std::int16_t seam[] = {samples.end()[-2], samples.back(), samples[0], samples[1]};
        const std::size_t moment = clip->rate / 20;
        EXPECT_LE(SharpestBend(seam),
                  std::max(SharpestBend(samples.first(moment)), SharpestBend(samples.last(moment))));
        EXPECT_GT(Loudness(samples.last(moment)), Loudness(samples) / 10) << "falls silent before the seam";
    }
}

}  // namespace
}  // namespace engine
