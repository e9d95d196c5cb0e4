/*
 * Writes a WAV file whose length is unknown until the end. The constructor puts down a header with
 * zeros for the sizes and opens the loopback output, `RecordFrame` appends samples and counts
 * them, and the destructor seeks back to the header's fields. The offsets used there depend on the
 * order and the widths in `WriteHeader`, so the two must change together.
 */
#include "playtest/SoundRecorder.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"

namespace playtest {
namespace {

using engine::AudioOutput;

constexpr std::uint16_t kFloatFormat = 3;
constexpr std::uint32_t kSampleBytes = sizeof(float);
// The first chunk takes 12 bytes and the format 8 + 18, so "fact" starts at 38 and its count
// stands at 46. "data" follows at 50, with its size at 54.
constexpr std::streamoff kRiffSizeAt = 4, kFrameCountAt = 46, kDataSizeAt = 54;

template <class T>
void Write(std::ostream& stream, T value) {
    stream.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// A little-endian header for mono floats; the sizes are written when the file is complete.
void WriteHeader(std::ostream& stream) {
    stream << "RIFF";
    Write<std::uint32_t>(stream, 0);
    stream << "WAVEfmt ";
    // Six fields of 2, 2, 4, 4, 2 and 2 bytes make 16, and the extension's length adds 2.
    Write<std::uint32_t>(stream, 18);
    Write(stream, kFloatFormat);
    Write<std::uint16_t>(stream, 1);
    Write<std::uint32_t>(stream, AudioOutput::kLoopbackRate);
    Write<std::uint32_t>(stream, AudioOutput::kLoopbackRate * kSampleBytes);
    Write<std::uint16_t>(stream, kSampleBytes);
    Write<std::uint16_t>(stream, 8 * kSampleBytes);
    // No extension of the format follows; a format other than integers needs the count of samples too.
    Write<std::uint16_t>(stream, 0);
    stream << "fact";
    Write<std::uint32_t>(stream, 4);
    Write<std::uint32_t>(stream, 0);
    stream << "data";
    Write<std::uint32_t>(stream, 0);
}

}  // namespace

SoundRecorder::SoundRecorder(const std::string& file) : stream(file, std::ios::binary) {
    WriteHeader(stream);
    // A file that did not open leaves the stream failed and the header unwritten, so one check
    // covers both.
    if (!stream) throw engine::Fault("Cannot write {}", file);
    AudioOutput::OpenLoopback();
}

SoundRecorder::~SoundRecorder() {
    const std::uint32_t dataSize = sampleCount * kSampleBytes;
    stream.seekp(kRiffSizeAt);
    Write<std::uint32_t>(stream, kDataSizeAt - kRiffSizeAt + 4 + dataSize);
    stream.seekp(kFrameCountAt);
    // With one channel, a frame of sound is one sample, so the two counts are equal.
    Write(stream, sampleCount);
    stream.seekp(kDataSizeAt);
    Write(stream, dataSize);
}

void SoundRecorder::RecordFrame() {
    constexpr int kFrameSamples = AudioOutput::kLoopbackRate / engine::Time::kFrameRate;
    const std::vector<float> samples = engine::Services::Find<AudioOutput>()->Render(kFrameSamples);
    stream.write(reinterpret_cast<const char*>(samples.data()), samples.size() * kSampleBytes);
    // Adds the number asked for, not `samples.size()`; the header fits the data as long as
    // `Render` returns exactly that many.
    sampleCount += kFrameSamples;
}

}  // namespace playtest
