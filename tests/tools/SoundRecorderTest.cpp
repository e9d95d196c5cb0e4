/*
 * Plays one level with its sound recorded to a file, then reads the file back and checks its
 * format, its length against the game clock, its peak and that it never falls silent for a whole
 * second. The reader walks the file's chunks into a Recording, and the test cuts the level out of
 * it by the clock times noted around the play.
 */
#include <cstring>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Files.h"
#include "support/PlayTest.h"

namespace playtest {
namespace {

struct Recording {
    int rate = 0;
    std::vector<float> samples;
};

template <class T>
T ValueAt(const std::string& bytes, std::size_t at) {
    // Copied rather than cast, since a field need not lie at an address aligned for T. The bytes
    // keep their order, so this fits WAV's little-endian fields on a little-endian machine.
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Reads the chunks as any player does, and takes only mono floats.
Recording Read(const std::string& file) {
    const std::string bytes = Files::Read(file).value();
    Recording recording;
    // Skips the 12 bytes of the RIFF header. A chunk has 8 bytes of name and size before its
    // content, so a 16-byte "fmt " chunk at 12 puts the next one at 36.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string name = bytes.substr(at, 4);
        const auto size = ValueAt<std::uint32_t>(bytes, at + 4);
        if (name == "fmt ") {
            EXPECT_EQ(ValueAt<std::uint16_t>(bytes, at + 8), 3) << "floats";
            EXPECT_EQ(ValueAt<std::uint16_t>(bytes, at + 10), 1) << "one channel";
            EXPECT_EQ(ValueAt<std::uint16_t>(bytes, at + 22), 32) << "bits";
            recording.rate = static_cast<int>(ValueAt<std::uint32_t>(bytes, at + 12));
        }
        if (name == "data") {
            recording.samples.resize(size / sizeof(float));
            std::memcpy(recording.samples.data(), bytes.data() + at + 8,
                        recording.samples.size() * sizeof(float));
        }
        at += 8 + size;
    }
    return recording;
}

class SoundRecorderTest : public PlayTest {};

// On level 19 a box breaks and its bomb goes off in one frame, over the music.
TEST_F(SoundRecorderTest, ALevelSoundsThroughoutAndItsMixDoesNotClip) {
    setup.soundFile = folder.Path() + "/play.wav";
    EnterLevel(19);
    const double start = Time::Real();
    archer->PlayLevel();
    const double end = Time::Real();
    driver->WaitForScene("Balance");
    const double frames = std::round(Time::Real() * Time::kFrameRate);
    driver.reset();

    const Recording recording = Read(setup.soundFile);
    ASSERT_EQ(recording.rate, engine::AudioOutput::kLoopbackRate);
    EXPECT_NEAR(static_cast<double>(recording.samples.size()), frames * recording.rate / Time::kFrameRate,
                2.0 * recording.rate / Time::kFrameRate);
    // Seconds times the rate give an index into the samples, which holds because there is one
    // channel and the recording starts with the clock at zero.
    const std::span<const float> level(
        recording.samples.data() + static_cast<std::size_t>(start * recording.rate),
        recording.samples.data() + static_cast<std::size_t>(end * recording.rate));
    float peak = 0;
    for (float sample : level) peak = std::max(peak, std::abs(sample));
    EXPECT_LT(peak, 0.95f);
    // Only whole seconds are checked: a level of 12.4 s gets 12 checks, and its last 0.4 s none.
    for (std::size_t second = 0; second + recording.rate <= level.size(); second += recording.rate) {
        float loudest = 0;
        for (float sample : level.subspan(second, recording.rate))
            loudest = std::max(loudest, std::abs(sample));
        EXPECT_GT(loudest, 0.01f) << "silent at " << second / recording.rate << " s into the level";
    }
}

}  // namespace
}  // namespace playtest
