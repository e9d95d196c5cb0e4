#pragma once

#include "Sound.h"

namespace soundgen {

// One file of the game's sound: its name is a member of the game's `AudioType`.
struct Clip {
    std::string name;
    // The level of its loudest sample. The game plays every clip at one volume, so this is the mix.
    float peak;
    std::function<Sound()> make;
    bool loops = false;
};

using Clips = std::vector<Clip>;

Clips BowClips();
Clips ImpactClips();
Clips InterfaceClips();
Clips MusicClips();
Clips AmbienceClips();
Clips VoiceClips();

}  // namespace soundgen
