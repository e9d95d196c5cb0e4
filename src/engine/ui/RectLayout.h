#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    // (0, 0) is the bottom left corner, (1, 1) the top right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

// The rectangle of a UI object. Anchors are shares of the parent's rectangle, and the pivot, which is the
// object's origin, a share of its own. Setting the local position sets the anchored position too.
class RectLayout : public Component, public PlacementDriver {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    // How much larger it is than the space between its anchors.
    Vec2 ExtraSize() const { return extraSize; }
    Vec2 GetSize() const;
    float Width() const { return GetSize().x; }
    float Height() const { return GetSize().y; }
    // In the object's own space.
    Rect GetRect() const;
    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    // The box around it in another object's space.
    Rect BoundsIn(const SceneObject& space) const;
    bool ContainsWorldPoint(Vec2 point) const;

    RectLayout& SetAnchors(Vec2 min, Vec2 max);
    RectLayout& SetPivot(Vec2 value);
    RectLayout& SetAnchoredPosition(Vec2 value);
    RectLayout& SetExtraSize(Vec2 value);
    RectLayout& SetSize(Vec2 size) { return SetExtraSize(size - AnchorSpan()); }

    void OnAttach() override;
    void OnLocalPositionSet() override;
    void OnParentChanged(Keep kept) override;

    // Null where the object has none.
    static RectLayout* Of(const SceneObject& object) {
        return static_cast<RectLayout*>(object.GetPlacementDriver());
    }

private:
    Rect ParentRect() const;
    Vec2 AnchorSpan() const { return ParentRect().Size() * (anchorMax - anchorMin); }
    Vec2 AnchorPoint() const { return ParentRect().At(anchorMin + (anchorMax - anchorMin) * pivot); }
    RectLayout& Apply();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition;
    Vec2 extraSize;
    bool isAttached = false;
    bool isApplying = false;
};

}  // namespace engine
