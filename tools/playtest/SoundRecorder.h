#pragma once

#include <fstream>
#include <string>

namespace playtest {

// Plays the game's sound into a buffer instead of a device, and writes what it mixes, a frame at a time,
// to a WAV file. The samples are 32-bit floats, so that a mix louder than full scale shows as it is.
class SoundRecorder {
public:
    // Throws when the file cannot be written.
    explicit SoundRecorder(const std::string& file);
    // Completes the file's header.
    ~SoundRecorder();

    // The sound of one frame.
    void RecordFrame();

private:
    std::ofstream stream;
    std::uint32_t sampleCount = 0;
};

}  // namespace playtest
