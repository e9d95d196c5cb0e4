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
// What plays on the music source; everything else is an effect.
const std::set<std::string> kMusic = {"MainBgm",   "new主界面音乐", "Bgm1",  "环境夜晚",
                                      "timecount", "end",           "Medal", "PiPeiJieShu"};

std::vector<AudioClipPtr> AllClips() {
    std::vector<AudioClipPtr> clips;
    for (const auto& file :
         std::filesystem::directory_iterator(Resources::ProgramFolder() + "/generated/Audio"))
        clips.push_back(AudioClip::LoadFile(file.path()));
    return clips;
}

float Peak(Samples samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max<int>(-low, high) / 32768.f;
}

float Loudness(Samples samples) {
    double energy = 0;
    for (double sample : samples) energy += sample * sample;
    return std::sqrt(energy / samples.size()) / 32768;
}

// Of its loudest tenth of a second.
float LoudestMoment(const AudioClip& clip) {
    const Samples samples = clip.Samples();
    const std::size_t window = clip.rate / 10, step = window / 10;
    float loudest = 0;
    for (std::size_t at = 0; at + window <= samples.size(); at += step)
        loudest = std::max(loudest, Loudness(samples.subspan(at, window)));
    return loudest;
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
    for (const AudioClipPtr& clip : AllClips()) {
        SCOPED_TRACE(clip->name);
        distinct.insert(clip->Samples());
        EXPECT_GT(Loudness(clip->Samples()), 0.01f);
        EXPECT_LT(Peak(clip->Samples()), 0.95f);
        if (kLoops.contains(clip->name)) continue;
        EXPECT_LT(Peak(Samples(clip->Samples()).first(1)), 0.001f) << "starts with a click";
        EXPECT_LT(Peak(Samples(clip->Samples()).last(4)), 0.005f) << "is cut off";
    }
    EXPECT_EQ(distinct.size(), 68u);
}

TEST(SoundGenerator, LoopsAreLongSeamlessAndUnderTheEffects) {
    for (const std::string& name : kLoops) {
        SCOPED_TRACE(name);
        const AudioClipPtr clip = AudioClip::Load("Audio/" + name);
        const Samples samples = clip->Samples();
        EXPECT_GE(clip->Length(), 30);
        // Ten decibels under a strike, heard beside its loudest moment.
        EXPECT_LT(Loudness(samples), LoudestMoment(*AudioClip::Load("Audio/Target")) / 3.16f);

        const std::int16_t seam[] = {samples.end()[-2], samples.back(), samples[0], samples[1]};
        const std::size_t moment = clip->rate / 20;
        EXPECT_LE(SharpestBend(seam),
                  std::max(SharpestBend(samples.first(moment)), SharpestBend(samples.last(moment))));
        EXPECT_GT(Loudness(samples.last(moment)), Loudness(samples) / 10) << "falls silent before the seam";
    }
}

// An arrow's strike and its target's reaction start in one frame, and so do a button's click and what it
// buys. Any two effects at once stay under full scale, even where they meet the loudest music's peak.
TEST(SoundGenerator, TwoEffectsAtOnceOverTheMusicDoNotClip) {
    float music = 0;
    std::vector<AudioClipPtr> effects;
    for (const AudioClipPtr& clip : AllClips()) {
        if (kMusic.contains(clip->name))
            music = std::max(music, Peak(clip->Samples()));
        else
            effects.push_back(clip);
    }
    float loudest = 0;
    std::string pair;
    for (auto first = effects.begin(); first != effects.end(); ++first) {
        for (auto second = std::next(first); second != effects.end(); ++second) {
            const Samples one = (*first)->Samples(), other = (*second)->Samples();
            int peak = 0;
            for (std::size_t i = 0; i < std::min(one.size(), other.size()); ++i)
                peak = std::max(peak, std::abs(one[i] + other[i]));
            if (peak / 32768.f > loudest) {
                loudest = peak / 32768.f;
                pair = (*first)->name + " with " + (*second)->name;
            }
        }
    }
    EXPECT_LT(loudest + music, 0.95f) << pair;
}

}  // namespace
}  // namespace engine
