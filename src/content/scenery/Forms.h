#pragma once

#include "content/scenery/Prop.h"

// The plain forms and colours from which props are made.
namespace content::scenery {

inline constexpr Color kTimber = Rgb(0xb9824a);
inline constexpr Color kDarkTimber = Rgb(0x7a4f2e);
inline constexpr Color kChalk = Rgb(0xfbf6e9);
inline constexpr Color kConcrete = Rgb(0xcfcabf);
inline constexpr Color kSteel = Rgb(0x8d9aa8);
inline constexpr Color kIron = Rgb(0x39424f);
inline constexpr Color kRedPaint = Rgb(0xdd5140);
inline constexpr Color kYellowPaint = Rgb(0xffc02e);
inline constexpr Color kBluePaint = Rgb(0x3583cf);
inline constexpr Color kTealPaint = Rgb(0x2fa39a);
inline constexpr Color kOrangePaint = Rgb(0xf5822a);
inline constexpr Color kLamplight = Rgb(0xffeeb8);

// A box between two corners, darker at its foot, where less of the sky is seen.
Shape Slab(Vec3 min, Vec3 max, Color color);
// The same, standing on `foot`.
Shape Pillar(Vec3 foot, Vec3 size, Color color);
// A square bar without ends, for lattices and rails.
Shape Strut(Vec3 from, Vec3 to, float thickness);
// A rectangle in x and y that faces -z.
Shape Panel(Vec2 min, Vec2 max, float z, Color color);
// Copies of `shape`, each `step` further on.
Shape Row(const Shape& shape, int count, Vec3 step);
// A cylinder about the z axis, around the origin.
Shape Wheel(float radius, float width, int sides = 12);
// Two chords `depth` apart (the second one above) with a zigzag between them.
Shape Truss(Vec3 from, Vec3 to, Vec3 depth, int bays, float thickness);
// Upright stripes of two colours, facing -z.
Shape Stripes(Vec2 min, Vec2 max, float z, int count, Color even, Color odd);
// Slanting black and yellow stripes, facing -z.
Shape HazardStripes(Vec2 min, Vec2 max, float z);
// A disc that faces -z and fades to nothing at its rim; for `Coat::Veil`.
Shape Halo(float radius, Color color);
// The point at `t` (0 to 1) of a rope that hangs `sag` below the straight line.
Vec3 OnRope(Vec3 from, Vec3 to, float sag, float t);
Shape Rope(Vec3 from, Vec3 to, float sag, float thickness);

// On the ground. Markings lie in levels from 1 to 4, a higher one over a lower.

// A rectangle in x and z.
Shape Patch(Vec2 min, Vec2 max, int level);
// A ragged round spot.
Shape Blot(Vec3 center, Vec2 radii, int level, int seed, int sides = 22);
// A band along a path.
Shape Trail(const std::vector<Vec3>& path, float width, int level);
// Lays down a shape that faces -z, with its top away from the player.
Shape LaidFlat(Shape shape, Vec3 center, int level);
// A level sheet cut along the given lines.
Shape Sheet(const std::vector<float>& xs, const std::vector<float>& zs);
// From `first` to `last`, `step` apart near 0 and wider by `growth` for each unit away from it.
std::vector<float> Cuts(float first, float last, float step, float growth = 0);
// From 0 to 1, in blotches about `size` across.
float Blotches(Vec3 point, float size);
// The same painter, asked once for each point: corners shared by neighbouring faces are painted once, which
// matters where the painter draws on noise. The painter must give one colour for one point.
Shape::Painter OncePerPoint(Shape::Painter painter);

}  // namespace content::scenery
