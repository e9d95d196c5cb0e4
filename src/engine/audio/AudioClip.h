#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Mono sound, "generated/<path>.wav" beside the executable.
struct AudioClip {
    // A missing or broken file is a fault that names it.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    static std::shared_ptr<const AudioClip> LoadFile(const std::string& file);

    // `file` is where the samples can be read again; a clip made in memory has none.
    AudioClip(std::string name, int rate, std::vector<std::int16_t> samples, std::string file = {});

    float Length() const { return static_cast<float>(frames) / rate; }
    // Read again from the file where they were let go, so that every reader, and every sound device, gets
    // them whole.
    const std::vector<std::int16_t>& Samples() const;
    // Once a sound device holds its own copy, ours is only weight. A clip made in memory keeps its samples,
    // since it could not get them back.
    void LetSamplesGo() const;

    std::string name;
    int rate;

private:
    std::string file;
    std::size_t frames;
    mutable std::vector<std::int16_t> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
