#include <flite/flite.h>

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

// Excitement, from 0 to 1, raises the pitch and widens its swing.
Sound Speak(const std::string& text, float excitement) {
    cst_features* manner = Announcer().features;
    flite_feat_set_float(manner, "int_f0_target_mean", 185 + 45 * excitement);
    flite_feat_set_float(manner, "int_f0_target_stddev", 28 + 22 * excitement);
    flite_feat_set_float(manner, "duration_stretch", 0.95f);
    const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(flite_text_to_wave(text.c_str(), &Announcer()),
                                                              delete_wave);
    if (!wave) throw std::runtime_error("Cannot speak \"" + text + "\"");

    // Each sample is held to fill the higher rate; the low-pass takes the steps out.
    Sound speech(static_cast<float>(wave->num_samples - 1) / wave->sample_rate);
    for (std::size_t i = 0; i < speech.samples.size(); ++i) {
        const std::size_t held = i * wave->sample_rate / kRate;
        speech.samples[i] = wave->samples[held];
    }
    speech.LowPass(7000).LowPass(7000).HighPass(140);
    // The raw voice is muffled: more presence lets it through the music.
    speech.Add(Sound(speech).HighPass(2500), 1.5f).Normalise(0.1f).Trim();
    return speech.Fade(0.005f, 0.03f).Saturate(1.5f).Reverb(0.7f, 0.13f);
}

Clip Points(int points) {
    const std::string number = std::to_string(points);
    return {"newVO_" + number + "POINT", 0.55f,
            [=] { return Speak(number + (points == 1 ? " point!" : " points!"), points / 12.f); }};
}

Clip Praise(const std::string& word, const std::string& sparkle) {
    return {"new" + word, 0.65f, [=] {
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
