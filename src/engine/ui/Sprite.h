#pragma once

#include <optional>

#include "engine/render/Texture.h"

namespace engine {

// A drawing, "sprites/<path>.svg" among the assets, rasterised at whatever size it is shown.
// Its root element gives its size in UI units and, for a nine-slice, data-border="left top right bottom".
class Sprite {
public:
    // A missing or broken file is a fault that names it.
    static std::shared_ptr<const Sprite> Load(std::string_view path);
    // Null when there is no such file.
    static std::shared_ptr<const Sprite> Find(std::string_view path);

    Sprite(std::string path, std::string svg);

    std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }
    Vec2 NaturalSize() const { return size; }
    Vec4 Border() const { return border; }
    bool IsSliced() const { return border != Vec4(0); }
    // With straight alpha. A drawing that fails is a fault, and gives one clear pixel.
    Picture Rasterize(float pixelsPerUnit) const;
    // The same, safe on any thread: a failure is told in `error` rather than reported. A large drawing is cut
    // into bands of rows that are drawn at once on several threads; `bands` says how many, where given.
    Picture Rasterize(float pixelsPerUnit, std::string& error, std::optional<int> bands = {}) const;
    // `share` runs from the bottom left corner to (1, 1).
    float AlphaAt(Vec2 share) const;

private:
    std::string path;
    std::string svg;
    Vec2 size;
    Vec4 border;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
