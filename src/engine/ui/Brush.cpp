/*
 * Turns the canvases and the immediate-mode widgets into two draw lists, one for the world and one
 * in screen pixels. `UiPainter::Paint` empties both, then walks the tree of each canvas with a
 * brush that is copied at every level, so a change to it reaches the objects below but not the
 * siblings. A point goes from the object's space to the world by `toWorld`, and on to the units of
 * the list by `toList`.
 */
#include "engine/ui/Brush.h"

#include "engine/render/Billboards.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Gui.h"

namespace engine {
namespace {

// A canvas in the world has no size in pixels; this is sharp enough from where it is seen.
constexpr float kWorldPixelsPerUnit = 1;

void PaintParticles(const Billboards& particles, const Brush& brush) {
    const MaterialPtr material =
        particles.material
            ? particles.material
            : Resources::Cached("UiParticles", [] { return std::make_shared<Material>("particle"); });
    material->Set("_ScreenToCanvas", Vec4(Vec2(1 / Canvas::PixelsPerUnit()), Canvas::FromScreen({})));
    Mesh mesh;
    particles.AppendTriangles(mesh, View{.position = {0, 0, -1e4f}});
    if (mesh.indices.empty()) return;
    brush.list->Use({.material = material});
    // Only `toList` is applied, unlike in `AddVertex`: the particles' vertices are taken as world
    // positions, not as points in the object's space.
    for (Vertex& vertex : mesh.vertices) vertex.position = brush.toList * Vec4(vertex.position, 1);
    // The particle mesh counts its vertices from 0; with 40 already in the list, its index 2 has
    // to become 42.
    const auto base = static_cast<std::uint32_t>(brush.list->mesh.vertices.size());
    std::ranges::copy(mesh.vertices, std::back_inserter(brush.list->mesh.vertices));
    for (const std::uint32_t index : mesh.indices) brush.list->mesh.indices.push_back(base + index);
}

void PaintTree(const SceneObject& object, Brush brush) {
    if (!object.IsActive()) return;
    brush.toWorld = object.WorldMatrix();
    // The alterations all come before the painting, so a mask or a fade also holds for the
    // graphics on its own object, whatever the order of the components.
    for (const auto& component : object.Components()) {
        const auto* element = dynamic_cast<const UiElement*>(component.get());
        if (element && element->IsRunning()) element->Alter(brush);
    }
    if (brush.tint.a <= 0) return;
    for (const auto& component : object.Components()) {
        if (!component->IsRunning()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) graphic->PaintWith(brush);
        if (const auto* particles = dynamic_cast<const Billboards*>(component.get()))
            PaintParticles(*particles, brush);
    }
    for (const SceneObject* child : object.Children()) PaintTree(*child, brush);
}

}  // namespace

void Brush::AddVertex(Vec2 point, Vec2 uv, Color color) const {
    list->mesh.vertices.push_back({toList * (toWorld * Vec4(point, 0, 1)), {point, 0}, color * tint, uv});
}

void Brush::Fill(const Rect& area, const TexturePtr& texture, const Rect& uv, Color color) const {
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) return;
    Use(texture);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        AddVertex(area.At(corner), uv.At(corner), color);
    CloseFan(list->mesh, 4);
}

bool Brush::Shows(const Rect& area) const {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        // The area may be turned, so the test is on the upright box around its four corners; a
        // tilted area that only comes near the clip can pass.
        const Vec2 point = toList * (toWorld * Vec4(area.At(corner), 0, 1));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return low.x < clip.z && high.x > clip.x && low.y < clip.w && high.y > clip.y;
}

void UiPainter::Paint() {
    atlas.Tidy();
    world = {};
    screen = {};
    const float scale = Canvas::PixelsPerUnit();
    // Puts the origin of the canvas in the middle of the screen: at 540 by 960 pixels the scale is
    // 0.5 and the origin lands on (270, 480), so canvas point (100, 0) becomes (320, 480).
    const Brush onScreen{.atlas = &atlas,
                         .list = &screen,
                         .toList = Compose({Canvas::ToScreen({}), 0}, {}, Vec3(scale)),
                         .pixelsPerUnit = scale};
    const Brush inWorld{.atlas = &atlas, .list = &world, .pixelsPerUnit = kWorldPixelsPerUnit};
    for (const Canvas* canvas : Canvas::All()) {
        Guard(canvas, [&] {
            PaintTree(canvas->Object(), canvas->space == Canvas::Space::Screen ? onScreen : inWorld);
        });
    }
    Gui::Paint({.atlas = &atlas, .list = &screen});
    atlas.Painted();
}

}  // namespace engine
