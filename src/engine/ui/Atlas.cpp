#include "engine/ui/Atlas.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Fonts.h"

namespace engine {
namespace {

constexpr int kSizesPerOctave = 4;
constexpr int kFramesKeptUnused = 120;
constexpr int kLargestPage = 4096;

// Enough for most screens.
int UsualPageSize() {
    return Screen::Width() > 640 ? 2048 : 1024;
}

// Of a sprite that may share the page.
bool IsSmall(Size size) {
    return std::max(size.x, size.y) <= UsualPageSize() / 6;
}

// The edge is repeated all round, so that filtering never reaches a neighbour.
Picture Padded(const Picture& picture) {
    Picture padded(picture.size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        for (int x = 0; x < padded.size.x; ++x) {
            padded.At(x, y) = picture.At(std::clamp(x - 1, 0, picture.size.x - 1),
                                         std::clamp(y - 1, 0, picture.size.y - 1));
        }
    }
    return padded;
}

// Sharpness comes in steps, so that a sprite that grows a little keeps its pixels.
int StepOf(float pixelsPerUnit) {
    return static_cast<int>(std::ceil(std::log2(std::max(pixelsPerUnit, 0.01f)) * kSizesPerOctave - 0.01f));
}

float Sharpness(int step) {
    return std::exp2(static_cast<float>(step) / kSizesPerOctave);
}

}  // namespace

const Atlas::Region& Atlas::Of(const SpritePtr& sprite, float pixelsPerUnit, bool alone) {
    const SpriteKey key{sprite, StepOf(pixelsPerUnit), alone};
    auto entry = sprites.find(key);
    if (entry == sprites.end()) {
        // The old scene's drawings go before a new one is drawn, not after the paint, so that the two
        // are never held at once; those that the new scene has shown so far stay.
        if (isSceneNew) LetGoOfOldScene();
        entry = sprites.emplace(key, SpriteEntry{Store(Take(key), alone), 0}).first;
    }
    entry->second.lastUse = Time::Frame();
    return entry->second.region;
}

bool Atlas::Prepare(const SpritePtr& sprite, float pixelsPerUnit, bool alone) {
    const SpriteKey key{sprite, StepOf(pixelsPerUnit), alone};
    if (sprites.contains(key)) return true;
    const auto [entry, isNew] = drawings.try_emplace(key);
    if (isNew) entry->second.job = rasterizer.Start(sprite, Sharpness(std::get<1>(key)));
    entry->second.lastAsk = Time::Frame();
    return rasterizer.IsDone(*entry->second.job);
}

// What was started in the background, or else drawn now.
Picture Atlas::Take(const SpriteKey& key) {
    const auto started = drawings.find(key);
    SpriteRasterizer::Drawn drawn;
    if (started == drawings.end()) {
        drawn = SpriteRasterizer::Draw(*std::get<0>(key), Sharpness(std::get<1>(key)));
    } else {
        drawn = rasterizer.Take(*started->second.job);
        drawings.erase(started);
    }
    if (!drawn.error.empty()) Faults::Report(drawn.error);
    return std::move(drawn.picture);
}

const Atlas::Region& Atlas::Of(char32_t character, int pixelSize, int outline) {
    const auto [entry, isNew] = glyphs.try_emplace({character, pixelSize, outline});
    if (!isNew) return entry->second;
    auto [picture, offset] = Services::Get<Fonts>().Rasterize(character, pixelSize, outline);
    if (picture.pixels.empty()) return entry->second;

    // A clear rim, so that the glyph's edge is filtered wherever it falls between pixels.
    Picture framed(picture.size + 2);
    for (int y = 0; y < picture.size.y; ++y)
        std::copy_n(&picture.At(0, y), picture.size.x, &framed.At(1, y + 1));
    const Rect box{offset - Vec2(1, picture.size.y + 1), offset + Vec2(picture.size.x + 1, 1)};
    framed.Premultiply();
    entry->second = Store(std::move(framed), false);
    entry->second.box = box;
    return entry->second;
}

void Atlas::Tidy() {
    ++paints;
    if (std::exchange(sceneLoads, Scenes::LoadCount()) != sceneLoads) {
        // A page grown for one screen would stay that large for good; the new scene starts at the usual size.
        if (pageSide > UsualPageSize()) {
            pageSide = UsualPageSize();
            Reset();
        }
        sceneStart = Time::Frame();
        isSceneNew = true;
    }
    if (isFull) {
        // One screen alone has filled the page, and would have everything drawn anew at every paint.
        if (paints - lastReset <= 1) pageSide = std::min(2 * pageSide, kLargestPage);
        Reset();
    }
    std::erase_if(sprites, [this](const auto& entry) {
        return entry.second.region.texture != page &&
               Time::Frame() - entry.second.lastUse > kFramesKeptUnused;
    });
    // One that is being drawn is left to finish.
    std::erase_if(drawings, [this](const auto& entry) {
        return Time::Frame() - entry.second.lastAsk > kFramesKeptUnused &&
               rasterizer.Cancel(*entry.second.job);
    });
}

void Atlas::Painted() {
    // What the new scene's first paint did not use belonged to the scene that it replaced, and goes now
    // rather than staying while the next scene is built behind this one.
    if (std::exchange(isSceneNew, false)) LetGoOfOldScene();
}

void Atlas::LetGoOfOldScene() {
    const auto gone = std::erase_if(sprites, [this](const auto& entry) {
        return entry.second.region.texture != page && entry.second.lastUse < sceneStart;
    });
    if (gone > 0 && onLetGo) onLetGo();
}

void Atlas::Reset() {
    // Large sprites have textures of their own, which stay good. Small ones that found no room go on the new
    // page.
    std::erase_if(sprites, [](const auto& entry) {
        return !std::get<2>(entry.first) && IsSmall(entry.second.region.texture->GetSize());
    });
    glyphs.clear();
    lastReset = paints;
    pageSide = std::max(pageSide, UsualPageSize());
    page = std::make_shared<Texture>(Size(pageSide));
    pen = {};
    shelfHeight = 0;
    isFull = false;
    white = Store(Picture(Size(1), Picture::Pixel(255)), false);
}

Atlas::Region Atlas::Store(Picture picture, bool alone) {
    const Vec2 pageSize = page->GetSize();
    if (const auto corner = !alone && IsSmall(picture.size) ? Reserve(picture.size + 2) : std::nullopt) {
        page->Write(*corner, Padded(picture));
        const Vec2 topLeft = *corner + 1;
        return {
            page,
            {(topLeft + Vec2(0, picture.size.y)) / pageSize, (topLeft + Vec2(picture.size.x, 0)) / pageSize}};
    }
    const auto texture = std::make_shared<Texture>(picture.size);
    texture->Write({}, std::move(picture));
    return {texture, {{0, 1}, {1, 0}}};
}

std::optional<Size> Atlas::Reserve(Size size) {
    if (pen.x + size.x > page->GetSize().x) pen = {0, pen.y + std::exchange(shelfHeight, 0)};
    if (pen.y + size.y > page->GetSize().y) {
        isFull = true;
        return std::nullopt;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(pen, pen + Size(size.x, 0));
}

}  // namespace engine
