#pragma once

#include "engine/core/Math.h"

// The part of the window that the game fills: all of it, or a portrait strip in the middle of a wide one.
// Screen points are pixels from its bottom left; window points are pixels from the window's top left.
namespace engine::Screen {

void SetWindowSize(Size pixels);
Size WindowSize();
int Width();
int Height();
// The width of the bar on the left.
int Left();
Vec2 FromWindow(Vec2 windowPoint);
Vec2 ToWindow(Vec2 screenPoint);

}  // namespace engine::Screen
