#pragma once

#include "content/scenery/Forms.h"

// Things that stand about wherever people gather.
namespace content::scenery {

Prop Bench(Color seat);
Prop Crate(float size);
Prop Barrel();
// A rack of spare arrows.
Prop ArrowRack();
// Two crossed arrows within a radius of 1, flat, facing -z.
Shape CrossedArrows(Color color);
// A swallow-tailed cloth with the crossed arrows, hanging from the origin.
Prop Banner(Vec2 size, Color cloth, Color trim);
Prop FlagPole(float height, Color cloth);
// A string of pennants.
Shape Bunting(Vec3 from, Vec3 to, float sag, float pennantSize);
// A lamp under a shade, at the origin, on a cord of that length.
Prop PendantLamp(float cord, Color shade);
// A ridge roof over that ground plan, with its ridge along x.
Shape GableRoof(Vec3 size, Color color);

}  // namespace content::scenery
