#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// RGBA bytes, top row first.
struct Picture {
    using Pixel = glm::vec<4, std::uint8_t>;

    Picture() = default;
    explicit Picture(Size size, Pixel fill = {})
        : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    // Multiplies the colours by their alpha, as drawing expects.
    void Premultiply();
    void SavePng(const std::string& path) const;

    Size size;
    std::vector<Pixel> pixels;
};

// An image for drawing. It needs no window: what is written waits here until a renderer uses it.
class Texture {
public:
    struct Patch {
        Size corner;
        Picture picture;
    };

    explicit Texture(Size size) : size(size) {}
    // This one keeps its pixels, which may be changed and applied again.
    explicit Texture(Picture picture);

    Size GetSize() const { return size; }
    void Write(Size corner, Picture picture) { patches.push_back({corner, std::move(picture)}); }
    Picture& Pixels() { return pixels; }
    void Apply() { patches = {{{}, pixels}}; }
    std::vector<Patch> TakePatches();

    // For a camera's target.
    int depthBits = 24;
    int anisotropy = 1;

private:
    Size size;
    Picture pixels;
    std::vector<Patch> patches;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
