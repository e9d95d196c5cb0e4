#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

// Components that content may carry and that do nothing.
namespace game {

// Holds a stretch for each axis.
class ObjectStretchCommand : public Component {
public:
    float _X = 0;
    float _Y = 0;
    float _Z = 0;

private:
    Tween m_Tween;
};

// Marks a conveyor belt.
class BeltMove : public Component {};

}  // namespace game
