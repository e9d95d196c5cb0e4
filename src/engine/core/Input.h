#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// The keys that the game and its text fields know.
enum class Key { Backspace, Enter, Escape, F, G };

struct InputEvent {
    // A cancel ends a touch that the system took away: the finger counts as lifted, but what it did is void.
    enum class Kind { Press, Move, Release, Cancel, Wheel, Key, Text };

    Kind kind;
    // Of a press, move or release: window pixels from the top left.
    Vec2 position;
    // Notches; positive is away from the user.
    float wheel = 0;
    engine::Key key{};
    std::string text;
};

// The one finger (or the mouse) and the keyboard, as they stand in this frame.
namespace Input {

// The only way in, for the window and for test drivers alike.
void Post(InputEvent event);

bool Pressed();
// From the frame of the press until the one before the release.
bool Held();
bool Released();
// The last touch was cancelled rather than lifted; from its end until the next press.
bool Cancelled();
// Screen pixels from the bottom left.
Vec2 Position();
float Wheel();
bool KeyPressed(Key key);
// This frame's key and text events, in order.
std::span<const InputEvent> Typing();

// For the runtime: reads posted events, at most one press or release a frame so that no click is lost.
void Advance();
// For the runtime, when the app goes to the background: the touch under way, and any lift of it that has
// been posted but not yet read, become a cancel, as a phone cancels the touches of an app that it pauses.
void CancelTouch();

}  // namespace Input
}  // namespace engine
