#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"

namespace engine {

// Moves its content by drag, by the wheel and by inertia, keeping its own rectangle covered.
class ScrollView : public PointerHandler {
public:
    Ref<RectLayout> content;
    // 1 on each axis along which it scrolls.
    Vec2 axes{0, 1};
    // Once in each frame in which the content has moved, whatever moved it.
    Event<> onValueChanged;

    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag() override { isDragging = false; }
    void OnWheel(float notches) override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Shift(Vec2 offset);
    Vec2 Overshoot() const;

    Vec2 velocity;
    Vec2 draggedThisFrame;
    Vec2 lastPosition;
    bool isDragging = false;
};

}  // namespace engine
