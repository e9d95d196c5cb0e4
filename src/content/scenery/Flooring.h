#pragma once

#include "content/scenery/Forms.h"

namespace content::scenery {

// A floor of boards or stones, in rows that run away from the player.
struct Flooring {
    // Its corners in x and z.
    Vec2 min;
    Vec2 max;
    // The width and length of a piece near the player. Far pieces are longer, since they are seen so flat.
    Vec2 piece;
    float joint;
    // How far each row is shifted against the one before, in pieces.
    float stagger = 0;
    // How much the pieces differ in brightness.
    float variety = 0.05f;
    int level = 0;
};

// The joints are a darker shade of what `painter` gives.
Shape Lay(const Flooring& flooring, const Shape::Painter& painter);

}  // namespace content::scenery
