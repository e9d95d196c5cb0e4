/*
 * Models a duck and a hen out of coloured balls, tubes, cones and rods. The body is built in the
 * bird's own space, with the ground at y = 0, while the head, wing and leg are built around the
 * neck, shoulder and hip, so their coordinates are offsets from those joints. The helpers make the
 * parts that both birds share, with sizes and colours given by the caller.
 */
#include "content/targets/Models.h"

namespace content::models {
namespace {

constexpr Color kBill = Rgb(0xff9420);
constexpr Color kComb = Rgb(0xe8352f);

Shape Eyes(Vec3 right) {
    // The pupil is set outward and forward, so that it stands about 0.007 out of the white instead
    // of being hidden inside it.
    Shape eye = Ball(right, Vec3(0.036f), kWhite, 8);
    return eye.Add(Ball(right + Vec3(0.016f, 0.002f, 0.012f), Vec3(0.023f), Rgb(0x1c1c24), 6)).Mirror();
}

// Three feathers that trail back from the shoulder. A wing is thin and lies along the body, so few sides
// round it are enough.
Shape Wing(Color color, Color tips) {
    Shape wing = Ball({0.01f, -0.07f, -0.07f}, {0.05f, 0.11f, 0.17f}, color, 8);
    // The lower a feather, the less it trails: they end at z = -0.32, -0.29 and -0.26, each behind
    // the -0.24 of the ball that covers their roots.
    for (int i = 0; i < 3; ++i)
        wing.Add(Ball({0.015f, -0.02f - 0.05f * i, -0.21f + 0.03f * i}, {0.025f, 0.035f, 0.11f}, tips, 6));
    return wing;
}

// Hangs from the hip; the foot is made on the ground.
Shape Leg(float length, const Shape& foot) {
    // `length` must be the height of the hip: the foot's origin then comes out 0.012 above the
    // ground, half the thickness of the duck's web. Painting last colours the foot too.
    return Shape::Rod({}, {0, -length, 0}, 0.02f).Add(foot, {0, 0.012f - length, 0}).Paint(kBill);
}

}  // namespace

Bird Duck() {
    constexpr Color kDown = Rgb(0xffd52e);
    Bird duck{.neck = {0, 0.42f, 0.17f},
              .shoulder = {0.2f, 0.42f, 0.08f},
              .hip = {0.09f, 0.15f, 0},
              .feathers = kDown};
    duck.body = Ball({0, 0.32f, 0}, {0.23f, 0.2f, 0.32f}, kDown, 12);
    duck.body.Add(
        Shape::Tube({{0, 0.33f, -0.18f}, {0, 0.39f, -0.33f}, {0, 0.53f, -0.42f}}, {0.15f, 0.1f, 0.01f})
            .Smooth(70)
            .Paint(kDown));
    // The head is seen whole only in its close-up; the neck and the flat bill show little of their facets.
    duck.head = Ball({0, 0.2f, 0.04f}, Vec3(0.15f), kDown, 12)
                    .Add(Ball({0, 0.05f, 0}, {0.1f, 0.14f, 0.1f}, kDown, 8));
    duck.head.Add(Ball({0, 0.175f, 0.22f}, {0.085f, 0.03f, 0.12f}, kBill, 8))
        .Add(Ball({0, 0.14f, 0.2f}, {0.07f, 0.022f, 0.1f}, kBill.Shaded(0.85f), 8));
    duck.head.Add(Eyes({0.098f, 0.245f, 0.115f}))
        .Add(Ball({0, 0.36f, 0.01f}, {0.02f, 0.045f, 0.04f}, kDown, 6));
    duck.rightWing = Wing(Rgb(0xf7b91c), Rgb(0xf29d16));
    // The outline has its toes along +y; the turn lays it flat with the toes along +z.
    const Shape web =
        Shape::Extrude({{0, -0.04f}, {0.08f, 0.14f}, {0, 0.12f}, {-0.08f, 0.14f}}, 0.024f).Turn({90, 0, 0});
    duck.leg = Leg(duck.hip.y, web);
    return duck;
}

Bird Chicken() {
    constexpr Color kPlumage = Rgb(0xfffaf0), kBrown = Rgb(0xc9722e);
    Bird hen{.neck = {0, 0.47f, 0.14f},
             .shoulder = {0.19f, 0.48f, 0.08f},
             .hip = {0.08f, 0.22f, 0},
             .feathers = kPlumage};
    hen.body = Ball({0, 0.39f, 0}, {0.22f, 0.22f, 0.27f}, kPlumage, 14);
    // A plume grows up from the origin and is turned before it is placed, so the four fan out from
    // one root, leaning back by 12, 32, 52 and 72 degrees.
    for (int i = 0; i < 4; ++i) {
        const Shape plume =
            Ball({0, 0.19f, 0}, {0.05f, 0.17f, 0.055f}, i % 2 == 0 ? kBrown : Rgb(0x2c7d68), 8);
        hen.body.Add(Shape(plume).Turn({-12.f - 20 * i, 0, 0}), {0, 0.43f, -0.17f});
    }
    hen.head = Ball({0, 0.21f, 0.04f}, Vec3(0.12f), kPlumage, 12)
                   .Add(Ball({0, 0.07f, 0.01f}, {0.11f, 0.16f, 0.11f}, kPlumage));
    hen.head.Add(Shape::Cone(0.05f, 0.12f, 5).Paint(kBill).Turn({95, 0, 0}), {0, 0.2f, 0.14f});
    for (int i = -1; i <= 1; ++i)
        hen.head.Add(
            Ball({0, 0.355f - 0.02f * std::abs(i), 0.04f + 0.06f * i}, {0.025f, 0.06f, 0.04f}, kComb, 8));
    hen.head.Add(Ball({0, 0.11f, 0.15f}, {0.03f, 0.055f, 0.03f}, kComb, 8))
        .Add(Eyes({0.075f, 0.24f, 0.095f}));
    hen.rightWing = Wing(Rgb(0xf0dcb8), kBrown);
    Shape toes;
    // Three toes spread forward and one points back, all from the foot's origin.
    for (const float yaw : {-35.f, 0.f, 35.f, 180.f})
        toes.Add(Shape::Rod({}, {0, 0, 0.1f}, 0.015f, 4), {}, yaw);
    hen.leg = Leg(hen.hip.y, toes);
    return hen;
}

}  // namespace content::models
