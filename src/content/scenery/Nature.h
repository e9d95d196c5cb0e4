#pragma once

#include "content/scenery/Forms.h"

// Plants, rocks, land and sky.
namespace content::scenery {

// A colour in the shade and in the light.
struct Tones {
    Color dark;
    Color light;
};

inline constexpr Tones kSummerLeaves{Rgb(0x2f8a45), Rgb(0x9bd84e)};
inline constexpr Tones kLimeLeaves{Rgb(0x55a038), Rgb(0xcfe45a)};
inline constexpr Tones kNeedles{Rgb(0x1f6b4c), Rgb(0x4fae62)};
inline constexpr Tones kFairClouds{Rgb(0xc4defa), kWhite};
inline constexpr Tones kEveningClouds{Rgb(0xffc48a), Rgb(0xd9779c)};

// About 80 high.
Prop LeafyTree(Tones leaves, int seed);
Prop Pine(Tones needles, int seed);
Prop Bush(Tones leaves, int seed);
Prop Boulder(Color color, int seed);
Shape Pebble(Color color, int seed);
Shape Tuft(Tones blades, int seed);
Shape Daisy(Color petals);

// Strews copies over the ground ahead of the player, most thickly where they are seen largest.
// Past `thinFrom`, where each is a speck, ever fewer of them are kept.
Shape Strewn(const std::vector<Shape>& kinds, int count, float nearest, float farthest, int seed,
             float thinFrom = 0);
// Land from the rim of `inner` (in x and z) out to the horizon.
Shape Outskirts(Vec2 innerMin, Vec2 innerMax, Color color);
// The spot at that distance and compass bearing from the player.
Vec3 AtBearing(float degrees, float distance, float height = 0);
Shape Hill(Vec3 radii, Tones tones, int seed);
// A ring of snow-capped mountains all around.
Shape MountainRing(float distance, float height, int seed);
// Clouds all around, three of them in the player's view. A `flatness` above 1 draws them out into streaks.
Shape Clouds(Tones tones, float flatness, int seed);
Prop SettingSun(float bearing, float elevation);

}  // namespace content::scenery
