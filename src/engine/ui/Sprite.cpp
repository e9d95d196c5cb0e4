#include "engine/ui/Sprite.h"

#include <SDL_image.h>

#include <sstream>

#include "engine/render/SdlPicture.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

// The numbers of one attribute of the root element; zeros where it has none.
Vec4 RootNumbers(std::string_view svg, std::string_view attribute) {
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    const std::string key = fmt::format(" {}=\"", attribute);
    Vec4 numbers;
    if (const std::size_t at = root.find(key); at != root.npos) {
        std::istringstream(std::string(root.substr(at + key.size()))) >> numbers.x >> numbers.y >>
            numbers.z >> numbers.w;
    }
    return numbers;
}

}  // namespace

SpritePtr Sprite::Find(std::string_view path) {
    return Resources::Cached(path, [path]() -> SpritePtr {
        if (path.find("..") != path.npos) return nullptr;
        auto svg = Resources::ReadAsset(fmt::format("sprites/{}.svg", path));
        return svg ? std::make_shared<const Sprite>(std::string(path), std::move(*svg)) : nullptr;
    });
}

SpritePtr Sprite::Load(std::string_view path) {
    SpritePtr sprite = Find(path);
    if (!sprite) throw Fault("There is no sprites/{}.svg", path);
    return sprite;
}

Sprite::Sprite(std::string spritePath, std::string text)
    : path(std::move(spritePath)),
      svg(std::move(text)),
      size(RootNumbers(svg, "width").x, RootNumbers(svg, "height").x),
      border(RootNumbers(svg, "data-border")) {
    if (size.x <= 0 || size.y <= 0 || svg.find("</svg>") == svg.npos)
        throw Fault("sprites/{}.svg is not a whole drawing with a size", path);
}

Picture Sprite::Rasterize(float pixelsPerUnit) const {
    std::string error;
    Picture picture = Rasterize(pixelsPerUnit, error);
    if (!error.empty()) Faults::Report(error);
    return picture;
}

Picture Sprite::Rasterize(float pixelsPerUnit, std::string& error) const {
    const Size pixels = glm::max(glm::round(size * pixelsPerUnit), 1.f);
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Picture picture = PictureFrom(IMG_LoadSizedSVG_RW(stream, pixels.x, pixels.y));
    SDL_RWclose(stream);
    if (!picture.pixels.empty()) return picture;
    // SDL keeps its error for each thread.
    error = fmt::format("sprites/{}.svg cannot be drawn: {}", path, IMG_GetError());
    return Picture(Size(1));
}

float Sprite::AlphaAt(Vec2 share) const {
    const Picture& picture = Resources::Cached(path, [this] { return Rasterize(1); });
    const Size pixel =
        glm::clamp(Size(Vec2(share.x, 1 - share.y) * Vec2(picture.size)), Size(0), picture.size - 1);
    return picture.At(pixel.x, pixel.y).a / 255.f;
}

}  // namespace engine
