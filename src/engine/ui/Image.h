#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite, or a camera's picture, stretched over the rectangle; with neither, plain colour.
class Image : public Graphic {
public:
    enum class Fill { Whole, Horizontal, Radial };

    explicit Image(SpritePtr sprite = nullptr) : sprite(std::move(sprite)) {}

    bool IsTouchedAt(Vec2 point) const override;

    SpritePtr sprite;
    TexturePtr texture;
    // From the left, or clockwise from the top.
    Fill fill = Fill::Whole;
    float fillAmount = 1;
    // Touches pass through pixels that are fainter than this.
    float touchAlpha = 0;

protected:
    void Paint(const Brush& brush) const override;
};

}  // namespace engine
