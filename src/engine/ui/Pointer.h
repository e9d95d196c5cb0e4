#pragma once

#include "engine/core/Services.h"
#include "engine/ui/Graphic.h"

namespace engine {

// In canvas units.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
};

// A component that hears the pointer. A press goes to the nearest object, from the touched graphic up,
// with a handler that takes presses; a drag and the wheel to the nearest that takes drags.
class PointerHandler : public UiElement {
public:
    virtual bool TakesPresses() const { return true; }
    virtual bool TakesDrags() const { return false; }
    // A press makes its object the selected one.
    virtual bool IsSelectable() const { return false; }

    // The free pointer has come onto it or left it, or a finger has landed on it; one that is held down
    // and moves does neither.
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp() {}
    virtual void OnClick() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag() {}
    virtual void OnWheel(float /*notches*/) {}
    virtual void OnSelect() {}
    // Each frame while selected.
    virtual void OnUpdateSelected() {}
    virtual void OnDeselect() {}
};

// Turns the finger's doings into the events of the screen's canvases.
class Pointer : public Service {
public:
    // The control that the last press landed on, while it is shown.
    static Ref<SceneObject> Selected();
    // The topmost object whose graphic takes a touch at that canvas point.
    static Ref<SceneObject> TouchedAt(Vec2 point);
    // The object that a press there would go to.
    static Ref<SceneObject> PressTargetAt(Vec2 point);

    void OnPhase(Phase phase) override;

private:
    void Hover();
    void Press();
    void Drag(Vec2 delta);
    void Release();
    void Select(Ref<SceneObject> object);

    Vec2 position;
    Vec2 pressPosition;
    Ref<SceneObject> hovered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    Ref<SceneObject> selected;
    bool isDragging = false;
};

}  // namespace engine
