#pragma once

#include "Sound.h"

namespace soundgen {

// Plays one note, held for that many seconds; it may ring on after them.
using Instrument = Sound (*)(float hertz, float seconds);

Sound Guitar(float hertz, float seconds);
Sound Harp(float hertz, float seconds);
Sound Bass(float hertz, float seconds);
Sound Marimba(float hertz, float seconds);
Sound Chime(float hertz, float seconds);
Sound Flute(float hertz, float seconds);
Sound Brass(float hertz, float seconds);
Sound Strings(float hertz, float seconds);

Sound Kick();
Sound Snare();
Sound Shaker();
Sound Tambourine();
Sound HandDrum();
Sound WoodBlock();
Sound Cymbal();

}  // namespace soundgen
