/*
 * Builds furniture and hangings as props or shapes around their own origin, for the caller to
 * place. Details lie slightly in front of the surface they decorate, and steps such as paint,
 * mirror and turn come in an order that decides which parts they reach. Banner draws its emblem
 * with CrossedArrows, and Bunting hangs its pennants along the same curve as its rope.
 */
#include "content/scenery/Furniture.h"

namespace content::scenery {

Prop Bench(Color seat) {
    Shape bench = Slab({-11, 4, -2.5f}, {11, 5, 2.5f}, seat);
    // The upper slat sits 0.3 further back than the lower, so the backrest leans.
    bench.Add(Row(Slab({-11, 6.2f, 2}, {11, 7.8f, 2.7f}, seat), 2, {0, 2.2f, 0.3f}));
    bench.Add(Slab({8, 0, -2}, {9, 4, 2.7f}, kIron).Add(Slab({8, 0, 2.7f}, {9, 9.6f, 3.5f}, kIron)).Mirror());
    return Prop().Solid(bench, Surface::Soft);
}

Prop Crate(float size) {
    const Color batten = Rgb(0xe0b070);
    // Built at size 1 and scaled at the end. The layers come forward from the planks at -0.5 over
    // the diagonal at -0.51 to the frame at -0.515 and -0.52, so none share a plane.
    Shape side = Stripes({-0.5f, 0}, {0.5f, 1}, -0.5f, 5, kTimber, kTimber.Shaded(0.9f));
    side.Add(Row(Panel({-0.51f, 0}, {0.51f, 0.13f}, -0.52f, batten), 2, {0, 0.87f, 0}));
    side.Add(Row(Panel({-0.51f, 0}, {-0.39f, 1}, -0.515f, batten), 2, {0.9f, 0, 0}));
    // Turned by 45 degrees, it reaches about 0.42 from the middle each way, so its ends vanish
    // under the battens, whose inner edges are at 0.39 and 0.37.
    side.Add(Panel({-0.6f, -0.06f}, {0.6f, 0.06f}, -0.51f, batten).Turn({0, 0, 45}), {0, 0.5f, 0});
    Shape crate = Patch(Vec2(-0.52f), Vec2(0.52f), 0).Move(kUp).Paint(batten);
    for (int quarter = 0; quarter < 4; ++quarter) crate.Add(side, {}, 90.f * quarter);
    return Prop().Solid(crate.Scale(size), Surface::Soft);
}

Prop Barrel() {
    // The profile ends on the axis at 10.2, below the rim at 10.5, which sinks the lid.
    Shape barrel = Shape::Lathe({{3.3f, 0}, {4.2f, 3.5f}, {4.2f, 7}, {3.3f, 10.5f}, {0, 10.2f}}, 9);
    barrel.Paint(kTimber).Mottle(0.1f);
    barrel.Add(Row(Shape::Lathe({{4.3f, 3}, {4.3f, 3.8f}}, 9).Paint(kIron), 2, {0, 3.7f, 0}));
    return Prop().Solid(barrel, Surface::Soft);
}

Prop ArrowRack() {
    Shape rack = Pillar({8, 0, 0}, {1.4f, 13, 3}, kDarkTimber).Mirror();
    rack.Add(Row(Slab({-8, 1, -1}, {8, 2.2f, 1}, kTimber), 2, {0, 8, 0}));
    Shape arrow = Strut({0, 2, -1.2f}, {0, 16, -1.2f}, 0.4f).Paint(kChalk);
    arrow.Add(Panel({-0.8f, 13}, {0.8f, 15.6f}, -1.5f, kRedPaint).TwoSided());
    return Prop().Solid(rack.Add(Row(arrow, 5, {2.8f, 0, 0}), {-5.6f, 0, 0}), Surface::Soft);
}

Shape CrossedArrows(Color color) {
    Shape arrow = Panel({-0.045f, -0.9f}, {0.045f, 0.7f}, 0, color);
    arrow.Add(Shape::Polygon({{-0.2f, 0.6f, 0}, {0, 1, 0}, {0.2f, 0.6f, 0}}));
    arrow.Add(Shape::Polygon({{0, -0.85f, 0}, {0, -0.45f, 0}, {0.19f, -0.62f, 0}, {0.19f, -1, 0}}).Mirror());
    // The turn must come before the mirror. An upright arrow is its own mirror image, so the other
    // order would lay the second arrow over the first.
    return arrow.Paint(color).Turn({0, 0, 38}).Mirror();
}

Prop Banner(Vec2 size, Color cloth, Color trim) {
    const float half = size.x / 2;
    Shape banner =
        Shape::Polygon({{0, 0, 0}, {half, 0, 0}, {half, -size.y, 0}, {0, 0.7f * half - size.y, 0}});
    banner.Mirror().Paint(cloth.Shaded(0.85f), cloth).TwoSided();
    // The stripes end 0.3 of the half width above the tips. The slanting edge is at most 0.17 up
    // there, so they stay on the cloth.
    banner.Add(Panel({half * 0.76f, half * 0.3f - size.y}, {half * 0.86f, 0}, -0.2f, trim).Mirror());
    banner.Add(CrossedArrows(trim), {0, -size.y * 0.42f, -0.2f}, 0, half * 0.8f);
    banner.Add(Strut({-half * 1.2f, 0, 0}, {half * 1.2f, 0, 0}, size.x / 14).Paint(kDarkTimber));
    return Prop().Solid(WithDetail(banner, Detail::Cloth), Surface::Soft);
}

Prop FlagPole(float height, Color cloth) {
    const auto ripple = [](Vec3 p) {
        // Runs from 0 at the pole to 1 at the free end. The sideways wave is 0 at the pole, which
        // keeps the cloth attached, while its height shrinks from 9 to 1.35.
        const float out = p.x + 0.5f;
        return Vec3(out * 16, p.z * 9 * (1 - 0.85f * out) - 5 + std::sin(out * 6), 1.6f * std::sin(out * 8));
    };
    return Prop()
        .Solid(Shape::Taper(0.9f, 0.55f, height, 5).Paint(kChalk), Surface::Soft)
        .Add(Shape::Sphere(1.2f, 4).Move({0, height + 0.6f, 0}).Paint(kYellowPaint))
        .Add(Shape::Grid({1, 1}, {5, 1}).Deform(ripple).Move({0, height, 0}).Paint(cloth).TwoSided());
}

Shape Bunting(Vec3 from, Vec3 to, float sag, float pennantSize) {
    constexpr std::array kColors{kRedPaint, kChalk, kYellowPaint, kBluePaint, kChalk, kOrangePaint};
    // Rounded down: a span of 100 with pennants of 4 gives 100 / 4.6, so 21. A span shorter than
    // one pennant's share gets the bare rope.
    const int count = static_cast<int>(glm::distance(from, to) / (pennantSize * 1.15f));
    Shape pennants;
    for (int i = 0; i < count; ++i) {
        // Each pennant fills its share from 0.08 to 0.92, which leaves a gap to the next.
        const Vec3 left = OnRope(from, to, sag, (i + 0.08f) / count);
        const Vec3 right = OnRope(from, to, sag, (i + 0.92f) / count);
        const Vec3 droop = Vec3(0.15f * Scatter(left), -1.15f, 0.3f * Scatter(right) - 0.2f) * pennantSize;
        pennants.Add(
            Shape::Polygon({left, right, (left + right) / 2.f + droop}).Paint(kColors[i % kColors.size()]));
    }
    return pennants.TwoSided().Add(Rope(from, to, sag, 0.22f).Paint(kChalk));
}

// The origin is at the rim of the shade, and `cord` is the height of the cord's upper end above
// it. The cord starts at 5, inside the neck, so `cord` must be greater than that. The bulb and
// halo are added apart from the shade because each needs its own coat.
Prop PendantLamp(float cord, Color shade) {
    return Prop()
        .Add(Strut({0, 5, 0}, {0, cord, 0}, 0.45f).Paint(kIron), Coat::Backdrop)
        .Solid(Shape::Lathe({{6.5f, 0}, {4.8f, 3}, {1.6f, 4.6f}, {1.2f, 7}}, 10).Paint(shade), Surface::Metal,
               Coat::Backdrop)
        .Add(Shape::Lathe({{0, -1.6f}, {2, -0.9f}, {2.6f, 0}, {6.3f, 0}}, 10).Paint(kWhite, kLamplight),
             Coat::Glow)
        .Add(Halo(13, kLamplight.WithAlpha(0.7f)).Move({0, -2, 0}), Coat::Veil);
}

Shape GableRoof(Vec3 size, Color color) {
    // The profile is drawn across the ridge and then turned, so size.z is its width and size.x the
    // length of the ridge.
    return WithDetail(Shape::Extrude({{-size.z / 2, 0}, {size.z / 2, 0}, {0, size.y}}, size.x)
                          .Turn({0, 90, 0})
                          .Paint(color.Shaded(0.85f), color),
                      Detail::Tiles);
}

}  // namespace content::scenery
