#pragma once

#include "engine/ui/Pointer.h"
#include "game/Game.h"

namespace game {

using VoidDelegate = std::function<void(SceneObject&)>;

// Turns an element's pointer events into plain callbacks, which are given the element.
class PointerListener : public PointerHandler {
public:
    static PointerListener& Get(SceneObject& go) { return go.Ensure<PointerListener>(); }

    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;
    // Only for steps to the right.
    VoidDelegate onDrag;

    bool TakesDrags() const override { return true; }
    void OnPointerEnter() override { Call(onEnter); }
    void OnPointerExit() override { Call(onExit); }
    void OnDrag(const PointerEvent& event) override {
        if (event.delta.x > 0) Call(onDrag);
    }
    void OnPointerDown(const PointerEvent&) override { Call(onDown); }
    void OnPointerUp() override { Call(onUp); }
    void OnClick() override { Call(onClick); }
    void OnSelect() override { Call(onSelect); }
    void OnUpdateSelected() override { Call(onUpdateSelect); }

private:
    // Takes a copy, since a callback may replace itself.
    void Call(VoidDelegate callback) const {
        if (callback) callback(Object());
    }
};

// Hears the click on behalf of `EventTriggleList`, whose callback has the event's own name.
class ClickRelay : public PointerHandler {
private:
    void OnClick() override { Clicked(); }
    virtual void Clicked() = 0;
};

// The same for clicks alone.
class EventTriggleList : public ClickRelay {
public:
    static EventTriggleList& Get(SceneObject& go) { return go.Ensure<EventTriggleList>(); }

    VoidDelegate OnClick;

private:
    void Clicked() override {
        if (const VoidDelegate callback = OnClick) callback(Object());
    }
};

}  // namespace game
