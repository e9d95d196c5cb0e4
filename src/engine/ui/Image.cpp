/*
 * Paints an image in one of four ways: a texture stretched whole, a radial fan, a nine-part sliced
 * sprite, or a plain or cropped rectangle. The texture comes first and ignores sprite and fill;
 * without a sprite, the atlas's white region stands in, so the same paths also draw plain colour.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Brush.h"

namespace engine {
namespace {

// The corners keep their shape, and shrink together where the rectangle is too small for them.
void PaintSliced(const Brush& brush, const Rect& area, const Sprite& sprite, const Atlas::Region& region,
                 Color color) {
    const Vec4 border = sprite.Border();
    // The border is read as left, top, right, bottom, while y goes up, so the low corner takes x
    // and w.
    const Vec2 low(border.x, border.w), high(border.z, border.y);
    const Vec2 room = area.Size() / glm::max(low + high, 1e-3f);
    // With borders of 40 and 40 in a width of 60, the factor is 0.75 and each edge becomes 30. The
    // smaller factor serves both axes, and the texture shares stay unshrunk.
    const float shrink = std::min({1.f, room.x, room.y});
    const Vec2 edges[] = {area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    const Vec2 shares[] = {Vec2(0), low / sprite.NaturalSize(), 1.f - high / sprite.NaturalSize(), Vec2(1)};
    for (int cell = 0; cell < 9; ++cell) {
        const int x = cell % 3, y = cell / 3;
        brush.Fill(
            {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}}, region.texture,
            {region.uv.At({shares[x].x, shares[y].y}), region.uv.At({shares[x + 1].x, shares[y + 1].y})},
            color);
    }
}

void PaintRadial(const Brush& brush, const Rect& area, const Atlas::Region& region, Color color,
                 float amount) {
    brush.Use(region.texture);
    const auto add = [&](Vec2 share) { brush.AddVertex(area.At(share), region.uv.At(share), color); };
    add(Vec2(0.5f));
    // The rectangle's corners lie at odd eighths of the turn, so a point at each eighth keeps the
    // outline exact. For 0.3 there are three steps, with points at 0, 1/8, 2/8 and 0.3.
    const int eighths = static_cast<int>(std::ceil(amount * 8));
    for (int i = 0; i <= eighths; ++i) {
        const float angle = 2 * kPi * std::min(i / 8.f, amount);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Pushes the direction out to the edge of the unit square: at 45 degrees both parts become
        // 0.5, which gives the corner (1, 1).
        add(0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    }
    CloseFan(brush.list->mesh, eighths + 2);
}

}  // namespace

bool Image::IsTouchedAt(Vec2 point) const {
    if (!Graphic::IsTouchedAt(point)) return false;
    if (!sprite || touchAlpha <= 0) return true;
    const Rect area = Layout().GetRect();
    return sprite->AlphaAt((Vec2(Object().ToLocal({point, 0})) - area.min) / area.Size()) >= touchAlpha;
}

void Image::Paint(const Brush& brush) const {
    const Rect area = Layout().GetRect();
    if (texture) return brush.Fill(area, texture, {Vec2(0), Vec2(1)}, GetColor());

    // The axis that is stretched more decides the scale asked of the atlas. Sliced sprites count
    // as unstretched because their corners keep their size.
    const Vec2 stretch = sprite && !sprite->IsSliced() ? area.Size() / sprite->NaturalSize() : Vec2(1);
    const Atlas::Region& region =
        sprite ? brush.atlas->Of(sprite, brush.pixelsPerUnit * std::max(stretch.x, stretch.y),
                                 material != nullptr)
               : brush.atlas->White();
    const Vec2 shown(fill == Fill::Whole ? 1 : Clamp01(fillAmount), 1);
    if (fill == Fill::Radial) {
        PaintRadial(brush, area, region, GetColor(), shown.x);
    } else if (sprite && sprite->IsSliced()) {
        // A partly filled sliced sprite is laid out in a narrower rectangle, so it keeps its right
        // border; the plain one below is cropped instead.
        PaintSliced(brush, {area.min, area.At(shown)}, *sprite, region, GetColor());
    } else {
        brush.Fill({area.min, area.At(shown)}, region.texture, {region.uv.min, region.uv.At(shown)},
                   GetColor());
    }
}

}  // namespace engine
