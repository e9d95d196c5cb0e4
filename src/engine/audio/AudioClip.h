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

    float Length() const { return static_cast<float>(samples.size()) / rate; }

    std::string name;
    int rate;
    std::vector<std::int16_t> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
