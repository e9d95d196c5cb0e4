#pragma once

#include "content/scenery/Forms.h"

// What the building site and the factory are stocked with.
namespace content::scenery {

Prop Drum(Color paint);
// Three drums on the ground and one on top of them.
Prop DrumPile(Color paint, Color odd);
Prop TrafficCone();
Prop RoadBarrier();
// A pallet of bricks or sacks.
Prop LoadedPallet(Color load);
// 60 long, along x, and 26 high.
Prop Container(Color paint);
// A pyramid of pipes that lie along z.
Prop PipeStack(float radius, float length, Color color);
Prop CableReel();
// An I-beam along x, around the origin.
Shape Girder(float length, float height, Color paint);
// A crane's pulley block and hook, hanging from the origin.
Shape CraneHook(float drop);

}  // namespace content::scenery
