/*
 * Paints a graphic as a plain rectangle by default, and lets fades and masks alter the brush for
 * what lies below.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Brush.h"

namespace engine {

void Graphic::PaintWith(Brush brush) const {
    if (color.a <= 0) return;
    brush.material = material;
    Paint(brush);
}

void Graphic::Paint(const Brush& brush) const {
    brush.Fill(Layout().GetRect(), brush.atlas->White(), color);
}

void GroupAlpha::Alter(Brush& brush) const {
    brush.tint.a *= alpha;
}

void ClipMask::Alter(Brush& brush) const {
    const auto corners = Layout().WorldCorners();
    const Vec2 min = brush.toList * Vec4(corners[0], 1), max = brush.toList * Vec4(corners[2], 1);
    // The overlap with the clip at hand, so a mask inside another can only narrow it.
    brush.clip = {glm::max(min, Vec2(brush.clip)), glm::min(max, Vec2(brush.clip.z, brush.clip.w))};
}

}  // namespace engine
