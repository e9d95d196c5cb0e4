/*
 * Queues input events and turns them into the state of touch, wheel and keys for one frame. Post
 * only appends. Advance clears what belonged to the last frame, then applies events until the
 * touch goes down or up, and leaves the rest for later calls. The queries read the state that it
 * left.
 */
#include "engine/core/Input.h"

#include <deque>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Services.h"

namespace engine::Input {
namespace {

using Kind = InputEvent::Kind;

struct Devices : Service {
    std::deque<InputEvent> posted;
    std::vector<InputEvent> typing;
    Vec2 windowPoint;
    float wheel = 0;
    bool held = false;
    bool changed = false;
    bool cancelled = false;

    void Apply(const InputEvent& event) {
        switch (event.kind) {
            case Kind::Press:
            case Kind::Release:
            case Kind::Cancel:
                // A press while held, or a release while lifted, is no change, so it does not stop
                // the loop in Advance.
                changed = held != (event.kind == Kind::Press);
                held = event.kind == Kind::Press;
                if (changed) cancelled = event.kind == Kind::Cancel;
                [[fallthrough]];
            case Kind::Move: windowPoint = event.position; break;
            case Kind::Wheel: wheel += event.wheel; break;
            case Kind::Key:
            case Kind::Text: typing.push_back(event); break;
        }
    }
};

Devices& State() {
    return Services::Get<Devices>();
}

}  // namespace

void Post(InputEvent event) {
    State().posted.push_back(std::move(event));
}

bool Pressed() {
    return State().changed && State().held;
}

bool Held() {
    return State().held;
}

// Also true in the frame of a cancel; Cancelled tells the two apart.
bool Released() {
    return State().changed && !State().held;
}

bool Cancelled() {
    return !State().held && State().cancelled;
}

Vec2 Position() {
    return Screen::FromWindow(State().windowPoint);
}

float Wheel() {
    return State().wheel;
}

bool KeyPressed(Key key) {
    return std::ranges::any_of(Typing(),
                               [key](const InputEvent& e) { return e.kind == Kind::Key && e.key == key; });
}

// The span views a list that the next Advance clears, so it must not be kept beyond the frame.
std::span<const InputEvent> Typing() {
    return State().typing;
}

void Advance() {
    Devices& devices = State();
    devices.changed = false;
    devices.wheel = 0;
    devices.typing.clear();
    // A press and a release posted together take two calls: the first stops after the press, the
    // second applies the release.
    while (!devices.posted.empty() && !devices.changed) {
        devices.Apply(devices.posted.front());
        devices.posted.pop_front();
    }
}

void CancelTouch() {
    Devices& devices = State();
    // These follow the queue, to learn how the touch will stand once everything posted has been
    // applied.
    bool held = devices.held;
    Vec2 point = devices.windowPoint;
    for (InputEvent& event : devices.posted) {
        if (event.kind == Kind::Release) event.kind = Kind::Cancel;
        if (event.kind == Kind::Press || event.kind == Kind::Cancel) held = event.kind == Kind::Press;
        if (event.kind == Kind::Press || event.kind == Kind::Move || event.kind == Kind::Cancel)
            point = event.position;
    }
    // The touch would still be down, so a cancel is added at its last point: with a move to (5, 5)
    // waiting, at (5, 5).
    if (held) devices.posted.push_back({Kind::Cancel, point});
}

}  // namespace engine::Input
