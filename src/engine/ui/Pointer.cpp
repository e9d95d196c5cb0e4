/*
 * Turns the polled input into handler events on scene objects, once in each pointer phase. A hit
 * test finds the touched object, Nearest climbs from it to one that takes the event, and Send
 * calls that object's running handlers. OnPhase goes through hover, press or drag, release, wheel
 * and selection in that order, so that a press and a release within one frame still make a click.
 * The pressed and dragged objects are settled at the press and kept until the release, wherever
 * the pointer goes meanwhile.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// How far a press may wander and still be a click.
constexpr float kDragThreshold = 22;

// The list is a snapshot: Send walks it rather than Components(), which a handler may change while
// it runs.
template <class T>
std::vector<T*> Running(const SceneObject& object) {
    std::vector<T*> matches;
    for (const auto& component : object.Components()) {
        T* match = component->IsRunning() ? dynamic_cast<T*>(component.get()) : nullptr;
        if (match) matches.push_back(match);
    }
    return matches;
}

// Whether any running T of the object passes the test. Hit tests walk the whole UI each time the pointer
// moves, so this lists nothing.
template <class T, class Test>
bool AnyRunning(const SceneObject& object, const Test& test) {
    for (const auto& component : object.Components()) {
        const T* match = component->IsRunning() ? dynamic_cast<const T*>(component.get()) : nullptr;
        if (match && test(*match)) return true;
    }
    return false;
}

// Children are asked before their parent and the last child first, so what comes later in the tree
// wins. An inactive object, or one with a running element that refuses the point, shuts out its
// whole subtree.
Ref<SceneObject> Touched(SceneObject& object, Vec2 point) {
    if (!object.IsActive()) return {};
    if (AnyRunning<UiElement>(object, [&](const UiElement& e) { return !e.LetsTouchIn(point); })) return {};
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (const Ref<SceneObject> touched = Touched(object.Child(i), point)) return touched;
    }
    const bool isTouched =
        AnyRunning<Graphic>(object, [&](const Graphic& g) { return g.IsTouchedAt(point); });
    return isTouched ? &object : nullptr;
}

// The object itself counts as the nearest. One willing handler is enough to choose it, though Send
// then reaches all its running handlers, even those that decline.
Ref<SceneObject> Nearest(Ref<SceneObject> object, bool (PointerHandler::*takes)() const) {
    while (object &&
           !AnyRunning<PointerHandler>(*object, [&](const PointerHandler& h) { return (h.*takes)(); }))
        object = object->Parent();
    return object;
}

template <class... Parameters, class... Args>
void Send(Ref<SceneObject> object, void (PointerHandler::*event)(Parameters...), const Args&... args) {
    if (!object) return;
    for (PointerHandler* handler : Running<PointerHandler>(*object))
        handler->Deliver([&] { (handler->*event)(args...); });
}

}  // namespace

// An inactive object is only hidden from the caller here; it stays selected and shows up again
// once it is active.
Ref<SceneObject> Pointer::Selected() {
    const Ref<SceneObject> object = Services::Get<Pointer>().selected;
    return object && object->IsActiveInScene() ? object : nullptr;
}

Ref<SceneObject> Pointer::TouchedAt(Vec2 point) {
    const auto& canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if ((*canvas)->space != Canvas::Space::Screen) continue;
        if (const Ref<SceneObject> touched = Touched((*canvas)->Object(), point)) return touched;
    }
    return {};
}

Ref<SceneObject> Pointer::PressTargetAt(Vec2 point) {
    return Nearest(TouchedAt(point), &PointerHandler::TakesPresses);
}

void Pointer::OnPhase(Phase phase) {
    if (phase != Phase::Pointer) return;
    const Vec2 before = std::exchange(position, Canvas::FromScreen(Input::Position()));
    // A finger enters where it lands, but a held one then drags rather than hovers; a hover test walks the
    // whole UI, in each frame of a drag to aim.
    if (position != before && (!Input::Held() || Input::Pressed())) Hover();
    // A finger may land far from the last position, so the frame of a press sends no drag for that
    // jump. A move in the frame of the release still counts, and comes before Release so that it
    // can turn the click into a drag.
    if (Input::Pressed()) {
        Press();
    } else if (position != before && (Input::Held() || Input::Released())) {
        Drag(position - before);
    }
    if (Input::Released()) Release();
    if (Input::Wheel() != 0)
        Send(Nearest(TouchedAt(position), &PointerHandler::TakesDrags), &PointerHandler::OnWheel,
             Input::Wheel());
    Send(selected, &PointerHandler::OnUpdateSelected);
}

void Pointer::Hover() {
    const Ref<SceneObject> now = PressTargetAt(position);
    if (now == hovered) return;
    Send(std::exchange(hovered, now), &PointerHandler::OnPointerExit);
    Send(now, &PointerHandler::OnPointerEnter);
}

void Pointer::Press() {
    const Ref<SceneObject> touched = TouchedAt(position);
    pressPosition = position;
    // One hit test serves both, yet they may differ: a press on a button inside a scroll view
    // presses the button and drags the view.
    pressed = Nearest(touched, &PointerHandler::TakesPresses);
    dragged = Nearest(touched, &PointerHandler::TakesDrags);
    isDragging = false;
    // Only the pressed object itself can be selected, not a selectable parent of it. A press
    // anywhere else clears the selection.
    const bool isControl = pressed && Nearest(pressed, &PointerHandler::IsSelectable) == pressed;
    Select(isControl ? pressed : nullptr);
    Send(pressed, &PointerHandler::OnPointerDown, PointerEvent{position});
}

void Pointer::Drag(Vec2 delta) {
    if (!dragged) return;
    // A press at (100, 100) that moves to (115, 100) stays below the threshold and sends nothing.
    // At (125, 100) the drag begins, and its first delta is the whole (25, 0) rather than the last
    // frame's (10, 0), so the content catches up with the finger.
    if (!isDragging) {
        if (glm::distance(position, pressPosition) < kDragThreshold) return;
        isDragging = true;
        delta = position - pressPosition;
        // Dragging what lies around a control is no click on the control.
        if (pressed != dragged) Send(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp);
        Send(dragged, &PointerHandler::OnBeginDrag, PointerEvent{position});
    }
    Send(dragged, &PointerHandler::OnDrag, PointerEvent{position, delta});
}

void Pointer::Release() {
    // Null if a drag has taken the press away, and then there is no click. Otherwise the click
    // follows OnPointerUp, if the release is over the same object and was not cancelled.
    const Ref<SceneObject> target = std::exchange(pressed, nullptr);
    Send(target, &PointerHandler::OnPointerUp);
    if (target && !Input::Cancelled() && PressTargetAt(position) == target)
        Send(target, &PointerHandler::OnClick);
    if (std::exchange(isDragging, false)) Send(dragged, &PointerHandler::OnEndDrag);
    dragged = nullptr;
}

void Pointer::Select(Ref<SceneObject> object) {
    if (object == selected) return;
    // The new selection is stored before the old one hears of it, so a handler that calls
    // Selected() in OnDeselect no longer finds itself.
    Send(std::exchange(selected, object), &PointerHandler::OnDeselect);
    Send(object, &PointerHandler::OnSelect);
}

}  // namespace engine
