#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/ui/RectLayout.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRasterizer.h"

namespace engine {

// Sprites and glyphs at the sizes in use. Small ones share a texture, so that a screen is a few draws.
class Atlas {
public:
    struct Region {
        TexturePtr texture;
        // `min` is the bottom left corner of the image, whichever way the texture runs.
        Rect uv;
        // Of a glyph: where it stands against the pen, in pixels.
        Rect box;
    };

    Atlas() { Reset(); }

    const Region& White() const { return white; }
    // Near the wanted sharpness and no coarser. With `alone` the sprite fills a texture of its own.
    const Region& Of(const SpritePtr& sprite, float pixelsPerUnit, bool alone);
    // Starts rasterising a sprite on another thread, for an `Of` soon after. True once it is ready.
    bool Prepare(const SpritePtr& sprite, float pixelsPerUnit, bool alone);
    const Region& Of(char32_t character, int pixelSize, int outline);
    // Before a paint: lets go of large sprites that are no longer shown, and starts afresh when the shared
    // texture is full or has grown for a scene that has gone.
    void Tidy();
    // After a paint: on a new scene's first, lets go of the large sprites that it did not use.
    void Painted();

    // Told when large sprites have been let go in the middle of a paint, so that what holds their pixels
    // elsewhere can let go of them before the next drawing is rasterised beside them.
    std::function<void()> onLetGo;

private:
    using SpriteKey = std::tuple<SpritePtr, int, bool>;
    struct SpriteEntry {
        Region region;
        std::int64_t lastUse;
    };
    struct Drawing {
        SpriteRasterizer::JobPtr job;
        std::int64_t lastAsk;
    };

    Picture Take(const SpriteKey& key);
    // On a new scene's first paint: the large sprites that it has not shown so far.
    void LetGoOfOldScene();
    void Reset();
    // Of a picture whose alpha is premultiplied.
    Region Store(Picture picture, bool alone);
    std::optional<Size> Reserve(Size size);

    TexturePtr page;
    Size pen;
    int shelfHeight = 0;
    bool isFull = false;
    int paints = 0;
    int lastReset = 0;
    int pageSide = 0;
    int sceneLoads = 0;
    std::int64_t sceneStart = 0;
    bool isSceneNew = false;
    Region white;
    std::map<SpriteKey, SpriteEntry> sprites;
    std::map<SpriteKey, Drawing> drawings;
    // Last, so that it stops before what it was drawing for goes.
    SpriteRasterizer rasterizer;
    std::map<std::tuple<char32_t, int, int>, Region> glyphs;
};

}  // namespace engine
