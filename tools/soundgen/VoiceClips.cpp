#include <flite/flite.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "Clips.h"
#include "Score.h"

// The voice's library comes without a header.
extern "C" cst_voice* register_cmu_us_slt(const char* folder);

namespace soundgen {
namespace {

cst_voice& Announcer() {
    static cst_voice* const voice = (flite_init(), register_cmu_us_slt(nullptr));
    return *voice;
}

// The voice at the generator's rate. Each sample is a windowed sinc through the voice's own, which leaves
// no mirror image of its hiss above its highest frequency, as holding or joining the samples would.
Sound Resampled(const cst_wave& wave) {
    constexpr int kReach = 16;
    constexpr float kPassed = 0.9f;
    const float ratio = static_cast<float>(wave.sample_rate) / kRate;
    const float cutoff = kPassed * std::min(1.f, 1 / ratio);
    Sound sound(static_cast<float>(wave.num_samples) / wave.sample_rate);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const float at = i * ratio;
        const int nearest = static_cast<int>(at);
        for (int k = std::max(nearest - kReach + 1, 0); k <= std::min(nearest + kReach, wave.num_samples - 1);
             ++k) {
            const float x = at - k;
            const float window = 0.5f + 0.5f * std::cos(kTurn / 2 * x / kReach);
            const float sinc = x == 0 ? 1 : std::sin(kTurn / 2 * cutoff * x) / (kTurn / 2 * cutoff * x);
            sound.samples[i] += wave.samples[k] / 32768.f * cutoff * sinc * window;
        }
    }
    return sound;
}

// Excitement, from 0 to 1, raises the pitch and widens its swing.
Sound Speak(const std::string& text, float excitement) {
    cst_features* manner = Announcer().features;
    flite_feat_set_float(manner, "int_f0_target_mean", 185 + 45 * excitement);
    flite_feat_set_float(manner, "int_f0_target_stddev", 28 + 22 * excitement);
    flite_feat_set_float(manner, "duration_stretch", 0.95f);
    const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(flite_text_to_wave(text.c_str(), &Announcer()),
                                                              delete_wave);
    if (!wave) throw std::runtime_error("Cannot speak \"" + text + "\"");

    Sound speech = Resampled(*wave);
    speech.HighPass(140);
    // The raw voice is muffled: more presence lets it through the music.
    speech.Add(Sound(speech).HighPass(2500), 1.5f).Normalise(0.1f).Trim();
    return speech.Fade(0.005f, 0.03f).Saturate(1.5f).Reverb(0.7f, 0.13f);
}

Clip Points(int points) {
    const std::string number = std::to_string(points);
    return {"newVO_" + number + "POINT", 0.3f,
            [=] { return Speak(number + (points == 1 ? " point!" : " points!"), points / 12.f); }};
}

Clip Praise(const std::string& word, const std::string& sparkle) {
    return {"new" + word, 0.33f, [=] {
                return Run(Chime, sparkle, 0.05f, 0.15f).Normalise(0.3f).Add(Speak(word + "!", 1), 1, 0.1f);
            }};
}

}  // namespace

Clips VoiceClips() {
    Clips clips = {Praise("Great", "G6 C7"), Praise("Perfect", "E6 G6 C7"),
                   Praise("Excellent", "C6 E6 G6 C7 E7")};
    for (int points : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) clips.push_back(Points(points));
    return clips;
}

}  // namespace soundgen
