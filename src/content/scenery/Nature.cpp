/*
 * Generates plants, rocks, hills and sky from a few primitives, varied by seeds, so that the same
 * arguments give the same scenery again. Shapes are mostly modelled at the origin, then jittered,
 * scaled, turned and moved, and the order of those steps matters. Trees block arrows with several
 * small boxes, while Bush and Boulder let Solid put one box round the whole. The land and sky
 * functions add no obstacles, and set things about the origin, where the player is, often by way
 * of AtBearing.
 */
#include "content/scenery/Nature.h"

#include "engine/core/Random.h"

namespace content::scenery {
namespace {

constexpr float kHorizon = 3000;
constexpr float kCloudDistance = 2300;

Shape Clump(float radius, int sides, int seed) {
    return Shape::Sphere(radius, sides).Jitter(radius * 0.13f, seed).Turn({seed * 23.f, seed * 71.f, 0});
}

// Leaves stop an arrow a little inside where they are seen, so that the camera that rides in behind it stays
// out in the open; a box for each clump or tier holds closer to their round outline than one for the whole.
constexpr float kLeafDepth = 0.8f;

Bounds InClump(Vec3 centre, float radius) {
    return {centre - radius * kLeafDepth, centre + radius * kLeafDepth};
}

// The box stops at 0.4 of the height because a cone has narrowed to 0.6 of its radius there, so
// the box's upper edge just meets the slope. A tier of radius 22 and height 34 gets a box 13.2 to
// each side and 13.6 high.
Bounds InTier(float radius, float height, float base) {
    constexpr float kWidth = 0.6f, kHeight = 0.4f;
    return {{-kWidth * radius, base, -kWidth * radius},
            {kWidth * radius, base + kHeight * height, kWidth * radius}};
}

Shape Cloud(Tones tones, RandomStream& random) {
    constexpr int kPuffs = 5;
    // Built once and shared by all clouds, so each puff is painted on a copy.
    static const Shape puff =
        Shape::Lathe({{0, 0}, {0.85f, 0.02f}, {1, 0.3f}, {0.85f, 0.7f}, {0.5f, 1}, {0, 1.1f}}, 9);
    Shape cloud;
    for (int i = 0; i < kPuffs; ++i) {
        const float along = i - (kPuffs - 1) / 2.f;
        const float radius = (105 - 26 * std::abs(along)) * random.Float(0.75f, 1.2f);
        cloud.Add(Shape(puff).Paint(tones.dark, Lerp(tones.light, tones.dark, 0.02f * i)),
                  {along * 78, random.Float(-6, 6), random.Float(-30, 30)}, i * 17.f, radius);
    }
    return cloud;
}

}  // namespace

Prop LeafyTree(Tones leaves, int seed) {
    constexpr int kBoughs = 4;
    constexpr Vec3 kMiddle{0, 62, 0};
    constexpr float kMiddleRadius = 21;
    Prop tree;
    Shape crown = Clump(kMiddleRadius, 8, seed).Move(kMiddle);
    tree.Block(InClump(kMiddle, kMiddleRadius), Surface::Soft);
    Shape boughs;
    for (int i = 0; i < kBoughs; ++i) {
        // One wobble drives bearing, height and size together: the higher a bough sits, the
        // smaller its clump.
        const float wobble = Scatter(Vec3(i), seed);
        const Vec3 tip = AtBearing(i * 360.f / kBoughs + 25 * wobble, 16, 46 + 6 * wobble);
        const float radius = 14.5f - 2 * wobble;
        crown.Add(Clump(radius, 7, seed + i), tip);
        tree.Block(InClump(tip, radius), Surface::Soft);
        if (i % 2 == 0) boughs.Add(Strut({0, 24, 0}, tip, 2.4f));
    }
    WithDetail(crown.Paint(leaves.dark, leaves.light).Mottle(0.05f, seed), Detail::Leaves);
    // Bark has to be set before Solid, which would otherwise give the trunk the grain of a soft
    // surface.
    const Shape trunk = WithDetail(
        Shape::Lathe({{5, 0}, {3.2f, 5}, {2.4f, 46}}, 6).Paint(kDarkTimber, kTimber), Detail::Bark);
    return tree.Solid(trunk, Surface::Soft)
        .Add(WithDetail(boughs.Paint(kDarkTimber), Detail::Bark))
        .Add(crown);
}

Prop Pine(Tones needles, int seed) {
    Prop pine;
    Shape tiers;
    for (int tier = 0; tier < 4; ++tier) {
        const float radius = 22 - 4.5f * tier, height = 34 - 2.f * tier, base = 12 + 16.f * tier;
        tiers.Add(Shape::Cone(radius, height, 7).Paint(needles.dark, needles.light), {0, base, 0},
                  tier * 25.f);
        pine.Block(InTier(radius, height, base), Surface::Soft);
    }
    // The last, slim block fills the gaps between the tiers' boxes, such as that from 25.6 to 28
    // above the lowest, and stands in for the trunk, which is only drawn.
    return pine.Add(WithDetail(Strut({}, {0, 14, 0}, 5).Paint(kDarkTimber), Detail::Bark))
        .Add(WithDetail(tiers.Jitter(1.2f, seed).Mottle(0.05f, seed), Detail::Leaves))
        .Block({{-9, 0, -9}, {9, 66, 9}}, Surface::Soft);
}

Prop Bush(Tones leaves, int seed) {
    Shape bush = Clump(8, 7, seed).Move({0, 5, 0});
    bush.Add(Clump(5.5f, 6, seed + 1), {8, 3, -1}).Add(Clump(5, 6, seed + 2), {-7.5f, 3, 1});
    return Prop().Solid(WithDetail(bush.Paint(leaves.dark, leaves.light).Mottle(0.05f, seed), Detail::Leaves),
                        Surface::Soft);
}

Prop Boulder(Color color, int seed) {
    // Squashed to about 5.1 from centre to top and raised by only 2.5, so that its lower part is
    // sunk in the ground.
    return Prop().Solid(
        Clump(6, 6, seed).Scale({1.3f, 0.85f, 1}).Move({0, 2.5f, 0}).Paint(color.Shaded(0.75f), color),
        Surface::Masonry);
}

Shape Pebble(Color color, int seed) {
    return Shape::Lathe({{0.55f, 0}, {0.36f, 0.34f}, {0, 0.42f}}, 5)
        .Jitter(0.1f, seed)
        .Paint(color.Shaded(0.8f), color);
}

Shape Tuft(Tones blades, int seed) {
    Shape tuft;
    for (int i = -2; i <= 2; ++i) {
        const float height = 1.4f - 0.22f * std::abs(i) + 0.25f * Scatter(Vec3(i), seed);
        const Vec3 root(0.16f * i, 0, 0.1f * (i % 2));
        tuft.Add(Shape::Polygon({root - kRight * 0.16f, {0.42f * i, height, 0.3f}, root + kRight * 0.16f}));
    }
    return tuft.Paint(blades.dark, blades.light);
}

Shape Daisy(Color petals) {
    return Shape::Ring(0, 0.42f, 6)
        .Paint(petals)
        .Add(Panel(Vec2(-0.13f), Vec2(0.13f), -0.03f, kOrangePaint))
        .Turn({50, 0, 0})
        .Move({0, 0.7f, 0});
}

Shape Strewn(const std::vector<Shape>& kinds, int count, float nearest, float farthest, int seed,
             float thinFrom) {
    RandomStream random(seed);
    // A stream of its own, so that the near ones stand where they would with none thinned.
    RandomStream thinning(seed + 1);
    Shape strewn;
    for (int i = 0; i < count; ++i) {
        // Equal steps of the random value multiply the distance by equal factors: from 32 to 210,
        // half of the copies fall short of about 82. `nearest` must be above zero, and `kinds`
        // must not be empty.
        const float z = nearest * std::pow(farthest / nearest, random.Value());
        const float x = random.Float(-1, 1) * (8 + 0.5f * z);
        const float yaw = random.Float(-35, 35);
        const float scale = random.Float(0.55f, 1.1f);
        // Past `thinFrom` the chance falls with the square of the distance: with 90, a copy at 180
        // is kept one time in four. So `count` is the number tried, not the number kept.
        const bool kept =
            thinFrom <= 0 || z <= thinFrom || thinning.Value() < (thinFrom / z) * (thinFrom / z);
        if (kept) strewn.Add(kinds[i % kinds.size()], {x, 0, z}, yaw, scale);
    }
    return strewn;
}

Shape Outskirts(Vec2 innerMin, Vec2 innerMax, Color color) {
    // It reaches a little under the inner ground, so that no crack opens between the two.
    const Vec2 min = innerMin + 2.f, max = innerMax - 2.f;
    // Two strips run the full width beyond and before the inner ground, and two shorter ones fill
    // its sides, so that none overlap.
    return Patch({-kHorizon, max.y}, Vec2(kHorizon), -2)
        .Add(Patch(Vec2(-kHorizon), {kHorizon, min.y}, -2))
        .Add(Patch({-kHorizon, min.y}, {min.x, max.y}, -2))
        .Add(Patch({max.x, min.y}, {kHorizon, max.y}, -2))
        .Paint(color);
}

// Bearing 0 is straight ahead along +z and 90 is +x. The distance is measured along the ground,
// whatever the height.
Vec3 AtBearing(float degrees, float distance, float height) {
    return {std::sin(Radians(degrees)) * distance, height, std::cos(Radians(degrees)) * distance};
}

Shape Hill(Vec3 radii, Tones tones, int seed) {
    // The profile has unit size, so the jitter grows with the radii. It starts below zero to keep
    // the uneven foot in the ground.
    return Shape::Lathe({{1, -0.05f}, {0.78f, 0.4f}, {0.52f, 0.76f}, {0.25f, 0.96f}, {0, 1}}, 12)
        .Jitter(0.035f, seed)
        .Scale(radii)
        .Paint(tones.dark, tones.light)
        .Mottle(0.03f, seed);
}

Shape MountainRing(float distance, float height, int seed) {
    constexpr int kPeaks = 20;
    const auto tone = [](Vec3 p) { return p.y > 0.72f ? kWhite : Rgb(0x4a6fae); };
    RandomStream random(seed);
    Shape ring;
    for (int i = 0; i < kPeaks; ++i) {
        const float top = height * random.Float(0.65f, 1.1f);

        // Painted before scaling, so the snow line lies at 0.72 of each peak's own height, however
        // tall it is.
        const Shape peak =
            Shape::Lathe({{1, -0.1f}, {0.62f, 0.33f}, {0.36f, 0.62f}, {0.2f, 0.78f}, {0, 1}}, 8)
                .Jitter(0.06f, seed + i)
                .PaintFaces(tone)
                .Scale({distance * 0.27f, top, distance * 0.18f});
        // Each peak has a sector of 18 degrees and stays between 0.2 and 0.6 of the way through
        // it, so neighbours are 10.8 to 25.2 degrees apart.
        const float bearing = (i + random.Float(0.2f, 0.6f)) * 360 / kPeaks;
        ring.Add(peak, AtBearing(bearing, distance * random.Float(0.95f, 1.1f)), bearing);
    }
    return ring;
}

Shape Clouds(Tones tones, float flatness, int seed) {
    // Bearing and elevation.
    constexpr std::array<std::array<float, 2>, 9> kSpots{
        {{-13, 15}, {14, 21}, {-4, 30}, {31, 13}, {-34, 23}, {62, 20}, {-66, 14}, {125, 18}, {-150, 20}}};
    RandomStream random(seed);
    Shape clouds;
    for (const auto& [bearing, elevation] : kSpots) {
        const Quat toward = FromEuler({-elevation, bearing, 0});
        // A flatness of 4 doubles the width and quarters the height. It must be above zero.
        const Vec3 scale = Vec3(std::sqrt(flatness), 1 / flatness, 0.4f) * random.Float(0.95f, 1.3f);
        clouds.Add(Cloud(tones, random).Scale(scale).Turn({-0.7f * elevation, bearing, 0}),
                   toward * kForward * kCloudDistance);
    }
    return clouds;
}

Prop SettingSun(float bearing, float elevation) {
    const Quat toward = FromEuler({-elevation, bearing, 0});
    Prop sun;
    sun.Add(Shape::Ring(0, 125, 28).Paint(Rgb(0xffeeb0), Rgb(0xfffdf0)), Coat::Glow);
    sun.Add(Halo(620, Rgb(0xfff0b0, 0.95f)).Move({0, 0, 10}), Coat::Veil);
    // At 2700 the sun hangs behind the clouds, which are at 2300, and the shared rotation turns
    // its disc to face the player.
    return Prop().PutTurned(sun, toward * kForward * 2700.f, toward);
}

}  // namespace content::scenery
