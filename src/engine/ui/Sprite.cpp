#include "engine/ui/Sprite.h"

#include <SDL_image.h>

#include <regex>
#include <sstream>
#include <thread>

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

// Below this many pixels to a band, the threads would cost more than they save.
constexpr int kPixelsPerBand = 256 * 1024;
constexpr int kMostBands = 8;
constexpr int kPixelsPerSlice = 96 * 1024;

int BandsFor(Size pixels) {
    const int most = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostBands);
    return std::clamp(pixels.x * pixels.y / kPixelsPerBand, 1, most);
}

// The drawing as SDL rasterises it to fit that size; null where it cannot be drawn.
SurfacePtr Rasterized(std::string_view svg, Size size) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SurfacePtr surface(IMG_LoadSizedSVG_RW(stream, size.x, size.y), SDL_FreeSurface);
    SDL_RWclose(stream);
    return surface;
}

// Draws straight into the rows of `whole` from `top` on, so that a band is not held a second time as a
// picture of its own while every band is being drawn. False where nothing of that size was drawn.
bool DrawInto(std::string_view svg, Picture& whole, int top, Size size) {
    const SurfacePtr surface = Rasterized(svg, size);
    if (!surface || surface->w != size.x || surface->h != size.y) return false;
    SDL_ConvertPixels(size.x, size.y, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, &whole.At(0, top), whole.size.x * 4);
    return true;
}

// The drawing with its root made to show only a band of `size` pixels whose first row is row `top` of the
// whole, at `scale` pixels to a unit of its view box.
std::string Band(std::string_view svg, Vec4 viewBox, float scale, int top, Size size) {
    const std::size_t start = svg.find("<svg") + 4;
    const std::size_t end = svg.find('>', start);
    static const std::regex kSized(R"(\s(width|height|viewBox|preserveAspectRatio)="[^"]*")");
    const std::string attributes =
        std::regex_replace(std::string(svg.substr(start, end - start)), kSized, "");
    return fmt::format(
        R"({}<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="xMinYMin meet"{}{})",
        svg.substr(0, start - 4), size.x, size.y, viewBox.x, viewBox.y + static_cast<float>(top) / scale,
        static_cast<float>(size.x) / scale, static_cast<float>(size.y) / scale, attributes, svg.substr(end));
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

Picture Sprite::Rasterize(float pixelsPerUnit, std::string& error, std::optional<int> bands) const {
    const Size pixels = glm::max(glm::round(size * pixelsPerUnit), 1.f);
    const int count = std::max(bands.value_or(BandsFor(pixels)), 1);
    if (count == 1) {
        Picture picture = PictureFrom(Rasterized(svg, pixels).release());
        if (!picture.pixels.empty()) return picture;
        // SDL keeps its error for each thread.
        error = fmt::format("sprites/{}.svg cannot be drawn: {}", path, IMG_GetError());
        return Picture(Size(1));
    }

    // As a whole, the drawing would be scaled to fit the pixels and keep its shape.
    const float scale =
        std::min(static_cast<float>(pixels.x) / size.x, static_cast<float>(pixels.y) / size.y);
    const Size whole(std::ceil(size.x * scale), std::ceil(size.y * scale));
    Vec4 viewBox = RootNumbers(svg, "viewBox");
    if (viewBox.z <= 0 || viewBox.w <= 0) viewBox = {0, 0, size};
    const float unitScale = scale * size.x / viewBox.z;
    const int rows = (whole.y + count - 1) / count;
    Picture picture(whole);
    std::vector<std::string> errors(count);
    // Each band is drawn a slice at a time, so that beside the whole picture only a slice of each is held.
    const int sliceRows = std::max(kPixelsPerSlice / whole.x, 1);
    const auto drawBand = [&](int band) {
        const int bottom = std::min((band + 1) * rows, whole.y);
        for (int top = band * rows; top < bottom; top += sliceRows) {
            const Size slice(whole.x, std::min(sliceRows, bottom - top));
            if (DrawInto(Band(svg, viewBox, unitScale, top, slice), picture, top, slice)) continue;
            errors[band] = *IMG_GetError() ? IMG_GetError() : "nothing was drawn";
            return;
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (int band = 1; band < count; ++band) helpers.emplace_back(drawBand, band);
        drawBand(0);
    }
    for (const std::string& failure : errors) {
        if (failure.empty()) continue;
        error = fmt::format("sprites/{}.svg cannot be drawn: {}", path, failure);
        return Picture(Size(1));
    }
    return picture;
}

float Sprite::AlphaAt(Vec2 share) const {
    const Picture& picture = Resources::Cached(path, [this] { return Rasterize(1); });
    const Size pixel =
        glm::clamp(Size(Vec2(share.x, 1 - share.y) * Vec2(picture.size)), Size(0), picture.size - 1);
    return picture.At(pixel.x, pixel.y).a / 255.f;
}

}  // namespace engine
