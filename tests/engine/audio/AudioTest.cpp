/*
 * Plays sources into a loopback output, which hands its rendered samples to the test instead of a
 * device, and judges the sound by its peak and pitch. Beeper makes a tone of known frequency, and
 * Listen runs a frame, lets the output settle and measures a tenth of a second. The output is
 * found through Services, so a test opens one before it listens. The remaining tests cover a
 * missing device and files that cannot be loaded.
 */
#include "engine/audio/AudioOutput.h"
#include "engine/core/Files.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Resources.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

class AudioTest : public RuntimeTest {
protected:
    struct Heard {
        float peak = 0;
        float hertz = 0;
    };

    // Half a second of 400 Hz.
    static AudioSource& Beeper() {
        // The tone holds 8000 samples of 40 to a cycle, which is 200 whole cycles, so a loop joins
        // its end to its start without a click.
        constexpr int kRate = 16000;
        std::vector<std::int16_t> samples(kRate / 2);
        for (int i = 0; i < std::ssize(samples); ++i)
            samples[i] = 16000 * std::sin(2 * kPi * 400 * i / kRate);
        AudioSource& source = SceneObject::Create("beeper").Add<AudioSource>();
        source.clip = std::make_shared<const AudioClip>(AudioClip{"beep", kRate, std::move(samples)});
        return source;
    }

    // A tenth of a second, after a frame and `wait` seconds for changes to settle.
    Heard Listen(float wait = 0.05f) {
        RunFrames(1);
        AudioOutput& output = *Services::Find<AudioOutput>();
        output.Render(AudioOutput::kLoopbackRate * wait);
        Heard heard;
        float last = 0;
        for (float sample : output.Render(AudioOutput::kLoopbackRate / 10)) {
            heard.peak = std::max(heard.peak, sample);
            // Each rise through zero is one cycle, and one cycle in a tenth of a second stands for
            // 10 Hz. The result moves in steps of 10, so a tolerance of 11 forgives one crossing
            // at the edge of the window.
            if (std::exchange(last, sample) < 0 && sample >= 0) heard.hertz += 10;
        }
        return heard;
    }
};

TEST_F(AudioTest, VolumeAndPitchApplyWhileASourcePlaysEvenInAPause) {
    AudioOutput::OpenLoopback();
    AudioSource& source = Beeper();
    source.Play();
    const Heard plain = Listen();
    EXPECT_NEAR(plain.hertz, 400, 11);
    EXPECT_GT(plain.peak, 0.3f);

    Time::SetScale(0);
    source.volume = 0.5f;
    source.pitch = 1.5f;
    const Heard changed = Listen();
    EXPECT_NEAR(changed.hertz, 600, 11);
    EXPECT_NEAR(changed.peak, plain.peak / 2, 0.02f);
    // The first hearing used 0.15 s of the clip and the second 0.15 * 1.5 = 0.225 s. The 0.125 s
    // left runs out well within this wait.
    EXPECT_LT(Listen(0.5f).peak, 0.001f);
}

TEST_F(AudioTest, ALoopSoundsUntilItsObjectGoesAndAReplayDoesNotDouble) {
    AudioOutput::OpenLoopback();
    AudioSource& source = Beeper();
    source.loops = true;
    source.Play();
    // Two seconds are four lengths of the clip, so what is heard now comes from the loop.
    const float peak = Listen(2).peak;
    EXPECT_GT(peak, 0.3f);
    source.Play();
    // A second voice on top of the first would raise the peak.
    EXPECT_NEAR(Listen().peak, peak, 0.02f);
    source.Object().Destroy();
    EXPECT_LT(Listen(0.2f).peak, 0.001f);
}

// The device keeps its own copy of a clip's samples, and the clip lets its own go; an output made later, as
// when the device is opened again, must still get them whole.
TEST_F(AudioTest, AClipFromAFileSoundsOnAnOutputThatReplacesTheOneItWasFirstPlayedOn) {
    AudioSource& source = SceneObject::Create("player").Add<AudioSource>();
    source.clip = AudioClip::Load("Audio/Medal");
    // Copied before the first play, as the reference for both outputs.
    const std::vector<std::int16_t> whole = source.clip->Samples();
    for (int output = 0; output < 2; ++output) {
        AudioOutput::OpenLoopback();
        source.Play();
        EXPECT_GT(Listen(0).peak, 0.05f) << output;
        EXPECT_EQ(source.clip->Samples(), whole) << output;
    }
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilent) {
    // The name matches no driver, so OpenAL Soft has nothing to open. The last argument replaces a
    // value that is already set.
    setenv("ALSOFT_DRIVERS", "none", true);
    EXPECT_FALSE(AudioOutput::OpenDevice());
    Beeper().Play();
    RunFrames(2);
}

TEST_F(AudioTest, ABrokenClipIsAFaultThatNamesItsFile) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/broken.wav";
    const std::string whole = *Files::Read(Resources::ProgramFolder() + "/generated/Audio/Click.wav");
    const auto namesTheFile = testing::ThrowsMessage<Fault>(testing::HasSubstr(file));
    const auto load = [&] { AudioClip::LoadFile(file); };
    // The first load finds no file at all; the loop below then writes broken ones under the same
    // name.
    EXPECT_THAT(load, namesTheFile);
    // A plain WAV file has a header of 44 bytes: 30 bytes cut it short, and 44 leave it whole but
    // without a sample.
    for (const std::string& bytes : {std::string("not a sound"), whole.substr(0, 30), whole.substr(0, 44)}) {
        Files::WriteSafely(file, bytes);
        EXPECT_THAT(load, namesTheFile) << bytes.size();
    }
}

}  // namespace
}  // namespace engine
