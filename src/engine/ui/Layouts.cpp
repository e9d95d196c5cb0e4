/*
 * Places the active children that have a `RectLayout`, in the order of the tree. `Arrange` gathers
 * them and hands them to `Place`, on enabling and again each frame, so children that come, go or
 * change size need no notice.
 */
#include "engine/ui/Layouts.h"

namespace engine {
namespace {

void PutMiddleAt(RectLayout& child, Vec2 point) {
    // The origin of a child need not be its middle, so the offset between the two is taken off.
    child.Object().SetLocalPosition({point - child.GetRect().At(Vec2(0.5f)), 0});
}

}  // namespace

void LayoutGroup::Arrange() {
    std::vector<RectLayout*> children;
    for (const SceneObject* child : Object().Children()) {
        if (RectLayout* layout = RectLayout::Of(*child); layout && child->IsActive())
            children.push_back(layout);
    }
    Place(children);
}

void GridLayout::Place(const std::vector<RectLayout*>& children) {
    const Vec2 pitch = cell + spacing;
    // Rounds up: 7 children in 3 columns make 3 rows.
    const int rows = (std::ssize(children) + columns - 1) / columns;
    const Vec2 size(Layout().Width(), rows * pitch.y + spacing.y);
    if (Layout().GetSize() != size) Layout().SetSize(size);

    // Read after the resize above, since the top edge may have moved with it.
    const Vec2 first =
        Layout().GetRect().At({0.5f, 1}) - Vec2((columns - 1) * pitch.x / 2, spacing.y + cell.y / 2);
    const int count = static_cast<int>(std::ssize(children));
    const int lastRowStart = (rows - 1) * columns;
    // With 7 children in 3 columns, the last row holds one and moves by (3 - 1) / 2, one whole
    // pitch, to the middle column.
    const float lastRowShift = centresLastRow ? (columns - (count - lastRowStart)) * pitch.x / 2 : 0;
    for (int i = 0; i < count; ++i) {
        if (children[i]->GetSize() != cell) children[i]->SetSize(cell);
        const Vec2 cellAt(i % columns, -(i / columns));
        const float shift = i >= lastRowStart ? lastRowShift : 0;
        PutMiddleAt(*children[i], first + cellAt * pitch + Vec2(shift, 0));
    }
}

void RowLayout::Place(const std::vector<RectLayout*>& children) {
    // Starts one gap short, because n children have n - 1 gaps between them.
    float width = -spacing;
    for (const RectLayout* child : children) width += child->Width() + spacing;
    Vec2 pen = Layout().GetRect().At(Vec2(0.5f)) - Vec2(width / 2, 0);
    for (RectLayout* child : children) {
        PutMiddleAt(*child, pen + Vec2(child->Width() / 2, 0));
        pen.x += child->Width() + spacing;
    }
}

}  // namespace engine
