#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Atlas.h"

namespace engine {

// What an element paints with. A copy is handed down the tree, and each element may alter it for all below.
struct Brush {
    Atlas* atlas;
    DrawList* list;
    // From the world to the units of the list, and from the painting object's space to the world.
    Mat4 toList{1};
    Mat4 toWorld{1};
    float pixelsPerUnit = 1;
    Color tint;
    Vec4 clip = DrawList::Style().clip;
    MaterialPtr material;

    void Use(const TexturePtr& texture) const { list->Use({texture, material, clip}); }
    // The position within the element travels in the normal, for shaders that want it.
    void AddVertex(Vec2 point, Vec2 uv, Color color) const;
    void Fill(const Rect& area, const TexturePtr& texture, const Rect& uv, Color color) const;
    void Fill(const Rect& area, const Atlas::Region& region, Color color) const {
        Fill(area, region.texture, region.uv, color);
    }
    // Whether any of the area, in the painting object's space, falls within the clip.
    bool Shows(const Rect& area) const;
};

// Paints every canvas, and the immediate-mode widgets over them.
class UiPainter {
public:
    // `onLetGo` is told when sprites that were drawn have been let go in the middle of a paint.
    explicit UiPainter(std::function<void()> onLetGo = {}) { atlas.onLetGo = std::move(onLetGo); }

    void Paint();

    DrawList world;
    DrawList screen;

private:
    Atlas atlas;
};

}  // namespace engine
