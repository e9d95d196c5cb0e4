#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

// Immediate-mode widgets, shown over everything for the frame in which they are asked for.
// Corners and sizes are screen pixels from the top left.
namespace engine::Gui {

void Label(Vec2 corner, Vec2 size, std::string text, float fontSize, Color color);
// True in the frame in which the finger is lifted over it.
bool Button(Vec2 corner, Vec2 size, std::string text);
void Icon(Vec2 corner, Vec2 size, SpritePtr sprite);

void Paint(const Brush& brush);

}  // namespace engine::Gui
