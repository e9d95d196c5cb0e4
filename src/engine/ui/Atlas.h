#pragma once

#include <map>
#include <optional>

#include "engine/ui/RectLayout.h"
#include "engine/ui/Sprite.h"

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
    const Region& Of(char32_t character, int pixelSize, int outline);
    // Lets go of large sprites that are no longer shown, and starts afresh when the shared texture is full.
    void Tidy();

private:
    struct SpriteEntry {
        Region region;
        std::int64_t lastUse;
    };

    void Reset();
    Region Store(Picture picture, bool alone);
    std::optional<Size> Reserve(Size size);

    TexturePtr page;
    Size pen;
    int shelfHeight = 0;
    bool isFull = false;
    int paints = 0;
    int lastReset = 0;
    int pageSide = 0;
    Region white;
    std::map<std::tuple<SpritePtr, int, bool>, SpriteEntry> sprites;
    std::map<std::tuple<char32_t, int, int>, Region> glyphs;
};

}  // namespace engine
