/*
 * Works out a UI object's rectangle from its parent's and keeps its local position in step. The
 * setters store a value and end in Apply, which moves the object and then the layouts of its
 * children, as their anchors depend on this rectangle. A position set from elsewhere goes the
 * other way, through OnLocalPositionSet into the anchored position. Sizes are not stored but
 * worked out through the parents at each request.
 */
#include "engine/ui/RectLayout.h"

namespace engine {

Vec2 RectLayout::GetSize() const {
    // Equal anchors span nothing, which saves the walk up the parents. With anchors 0 and 1 in a
    // parent 200 wide, an extra size of -20 gives 180.
    return anchorMin == anchorMax ? extraSize : extraSize + AnchorSpan();
}

Rect RectLayout::GetRect() const {
    const Vec2 size = GetSize();
    return {-pivot * size, (1.f - pivot) * size};
}

std::array<Vec3, 4> RectLayout::WorldCorners() const {
    const Rect rect = GetRect();
    const auto corner = [&](float x, float y) { return Object().ToWorld({rect.At({x, y}), 0}); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectLayout::BoundsIn(const SceneObject& space) const {
    // Starts inside out, so that the first corner sets both ends.
    Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vec3& corner : WorldCorners()) {
        const Vec2 point = space.ToLocal(corner);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

bool RectLayout::ContainsWorldPoint(Vec2 point) const {
    const Vec3 scale = Object().WorldScale();
    // An object scaled to nothing covers no point, and its scale could not be inverted for
    // ToLocal.
    return scale.x != 0 && scale.y != 0 &&
           GetRect().Contains(Object().ToLocal({point, Object().Position().z}));
}

RectLayout& RectLayout::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    return Apply();
}

RectLayout& RectLayout::SetPivot(Vec2 value) {
    pivot = value;
    return Apply();
}

RectLayout& RectLayout::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    return Apply();
}

RectLayout& RectLayout::SetExtraSize(Vec2 value) {
    extraSize = value;
    return Apply();
}

void RectLayout::OnAttach() {
    Object().SetPlacementDriver(this);
    // An object that was placed before it got its rectangle keeps that offset. A copy has its own already.
    if (!std::exchange(isAttached, true)) anchoredPosition = Object().LocalPosition();
}

void RectLayout::OnLocalPositionSet() {
    // While Apply sets the position, the anchored position is the source and must not be derived
    // back from it.
    if (!isApplying) anchoredPosition = Vec2(Object().LocalPosition()) - AnchorPoint();
}

void RectLayout::OnParentChanged(Keep kept) {
    // With the world pose kept, the local position is what counts and the offset follows from it.
    // Otherwise the offset stays and Apply moves the object.
    if (kept == Keep::WorldPose) OnLocalPositionSet();
    Apply();
}

Rect RectLayout::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    const RectLayout* layout = parent ? Of(*parent) : nullptr;
    return layout ? layout->GetRect() : Rect{};
}

RectLayout& RectLayout::Apply() {
    isApplying = true;
    Object().SetLocalPosition({AnchorPoint() + anchoredPosition, Object().LocalPosition().z});
    isApplying = false;
    for (const SceneObject* child : Object().Children()) {
        if (RectLayout* layout = Of(*child)) layout->Apply();
    }
    return *this;
}

}  // namespace engine
