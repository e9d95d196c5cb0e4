/*
 * Builds the fruit from profiles of radius and height that run from foot to top along the y axis.
 * A breakable fruit pairs a closed, turned body with trim such as a stalk or knobs, and only the
 * body is cut into fragments. The halves reuse the profile and skin of their whole fruit, so a
 * change to either reaches both.
 */
#include "content/targets/Models.h"

namespace content::models {
namespace {

constexpr Color kStalk = Rgb(0x6b4423);
constexpr Color kLeaf = Rgb(0x4fae3d);
constexpr Color kPip = Rgb(0x35211a);
constexpr Color kMelonLight = Rgb(0x86d156);
constexpr Color kMelonDark = Rgb(0x1d7a38);
constexpr float kMelonRadius = 5.2f;
constexpr float kMelonHeight = 11.6f;
// Even, or two stripes of one colour would meet where the turn closes.
constexpr int kMelonSides = 28;

// Grows from the origin along +y and curls over towards +z.
Shape Leaf(float length, float width, float curl) {
    const Vec3 middle(0, length * 0.5f, curl * 0.15f), tip(0, length, curl);
    const Vec3 side(width / 2, 0, -width / 4);
    Shape half =
        Shape::Polygon({{}, middle, middle + side}).Add(Shape::Polygon({middle, tip, middle + side}));
    return half.Mirror().TwoSided().Paint(kLeaf.Shaded(0.75f), kLeaf.Shaded(1.2f));
}

// Pips in a circle on a cut face.
Shape Pips(int count, float distance, float height) {
    Shape pips;
    const Shape pip = Ball({0, distance, -0.2f}, {0.22f, 0.42f, 0.08f}, kPip, 6);
    // Turned about the origin before it is raised, so the ring keeps its middle at `height`. Turn
    // changes the shape itself, hence the copy.
    for (int i = 0; i < count; ++i) pips.Add(Shape(pip).Turn({0, 0, 360.f * i / count}), {0, height, 0});
    return pips;
}

// The section of a turned profile, shrunk about its middle.
Shape CutFace(const Shape::Outline& profile, float share, float depth, Color color) {
    Shape::Outline outline = profile;
    // The mirrored side skips both end points, which lie on the axis and would be doubled: the
    // apple's 10 points give 18. A profile needs at least two.
    for (std::size_t i = profile.size() - 2; i > 0; --i) outline.emplace_back(-profile[i].x, profile[i].y);
    const Vec2 middle(0, (profile.front().y + profile.back().y) / 2);
    for (Vec2& point : outline) point = middle + (point - middle) * share;
    return Shape::Extrude(outline, depth).Paint(color);
}

// The far half of a fruit with its cut face to the player, small enough to hide inside the whole one.
Shape FarHalf(Shape skin, const Shape& face) {
    skin.Deform([](Vec3 p) { return Vec3(p.x, p.y, std::max(p.z, 0.f)); }).Smooth(60);
    // Scaling shrinks towards the origin at the foot, so the lift brings the base inside too: an
    // apple 0 to 6.5 high comes to span 0.1 to 6.34.
    return skin.Add(face).Scale(0.96f).Move({0, 0.1f, 0});
}

Shape::Outline AppleProfile() {
    return {{0, 0.4f},    {1.2f, 0},    {2.3f, 0.6f}, {3.2f, 2},    {3.65f, 3.7f},
            {3.5f, 5.1f}, {2.7f, 6.2f}, {1.5f, 6.5f}, {0.6f, 6.1f}, {0, 5.6f}};
}

Shape AppleSkin(Color skin) {
    return Shape::Lathe(AppleProfile(), 16).Smooth(60).Paint([=](Vec3 p) {
        const float blush = 0.12f + 0.3f * Noise({p.x * 0.5f, p.y * 0.12f, p.z * 0.5f});
        return Lerp(skin.Shaded(0.8f + 0.04f * p.y), Rgb(0xffd24a), blush);
    });
}

Shape::Outline MelonProfile() {
    constexpr int kSteps = 10;
    Shape::Outline profile;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = kPi * step / kSteps;
        // The sine of a float pi is not quite 0, so the last radius is set outright to end the
        // profile on the axis.
        profile.emplace_back(step == kSteps ? 0 : kMelonRadius * std::sin(angle),
                             kMelonHeight / 2 * (1 - std::cos(angle)));
    }
    return profile;
}

Shape MelonRind() {
    const auto stripes = [](Vec3 p) {
        return static_cast<int>(ShareOfTurn(p) * kMelonSides) % 2 == 0 ? kMelonLight : kMelonDark;
    };
    // Each row is twisted against the last, which makes the stripes zigzag.
    const auto zigzag = [](Vec3 p) { return AngleAxis(2.5f * std::sin(p.y * 2.1f), kUp) * p; };
    // Painted before the twist, while each face still lies within its own 28th of a turn, so that
    // a stripe bends along with its faces.
    return Shape::Lathe(MelonProfile(), kMelonSides).PaintFaces(stripes).Deform(zigzag).Smooth(60);
}

// Rows of knobs, each row set between those of the last.
Shape PineappleKnobs(const Shape::Outline& profile) {
    constexpr int kAround = 10;
    Shape knobs;
    const Shape knob = Shape::Cone(1.3f, 0.75f, 4).Paint(Rgb(0xf7b529), Rgb(0xa8641b)).Turn({0, 0, -90});
    // Leaves out two points at each end, where the body closes: the pineapple's 11 give rows 2 to
    // 8.
    for (std::size_t row = 2; row + 2 < profile.size(); ++row) {
        const Shape placed =
            Shape(knob).Scale(profile[row].x / 3.8f).Move({profile[row].x - 0.2f, profile[row].y, 0});
        for (int i = 0; i < kAround; ++i) knobs.Add(placed, {}, 360.f * (i + 0.5f * (row % 2)) / kAround);
    }
    return knobs;
}

Shape PineappleCrown() {
    Shape crown;
    for (int tier = 0; tier < 3; ++tier) {
        const Shape leaf = Leaf(3.2f + 1.5f * tier, 1.7f, 3.4f - 1.1f * tier);
        // The second tier fills the gaps of the first; the third, at 60 degrees, stands over the
        // first again, but taller and more upright.
        for (int i = 0; i < 6; ++i) crown.Add(leaf, {}, 60.f * i + 30 * tier);
    }
    return crown;
}

}  // namespace

Breakable Apple(Color skin) {
    Shape trim = Shape::Tube({{0, 5.6f, 0}, {0.1f, 7, 0}, {-0.4f, 8.1f, 0}}, {0.2f, 0.3f}, 6).Paint(kStalk);
    trim.Add(Leaf(3.2f, 1.8f, 0.5f).Turn({0, 0, -60}).Move({0.1f, 6.9f, 0}));
    return {AppleSkin(skin), trim, kAppleFlesh};
}

Shape HalfApple(Color skin) {
    return FarHalf(AppleSkin(skin),
                   CutFace(AppleProfile(), 0.93f, 0.3f, kAppleFlesh).Add(Pips(5, 0.8f, 3.2f)));
}

Breakable Melon() {
    const std::vector<Vec3> stalk =
        Spline({{0, -0.3f, 0}, {0.1f, 0.9f, 0}, {0.9f, 1.5f, 0}, {1.5f, 0.9f, 0}}, 3);
    return {.body = MelonRind(),
            .trim = Shape::Tube(stalk, {0.4f, 0.15f}, 6).Paint(kStalk).Move({0, kMelonHeight, 0}),
            .inside = kMelonFlesh,
            .rind = kMelonRind};
}

Shape HalfMelon() {
    // The flesh is deeper than the rind, so that their fronts do not share a plane.
    Shape face = CutFace(MelonProfile(), 0.95f, 0.2f, kMelonRind)
                     .Add(CutFace(MelonProfile(), 0.85f, 0.3f, kMelonFlesh));
    return FarHalf(MelonRind(),
                   face.Add(Pips(6, 1.7f, kMelonHeight / 2)).Add(Pips(11, 3.3f, kMelonHeight / 2)));
}

Breakable Pineapple() {
    const Shape::Outline profile{{0, 0},        {2.2f, 0},     {3.2f, 1.2f}, {3.65f, 2.4f},
                                 {3.85f, 3.6f}, {3.85f, 4.8f}, {3.7f, 6},    {3.4f, 7.2f},
                                 {2.8f, 8.3f},  {1.6f, 9.3f},  {0, 9.5f}};
    // The crown starts 0.3 below the top of the body, so that no gap shows under its leaves.
    return {Shape::Lathe(profile, 10).Paint(Rgb(0xd88a1c), Rgb(0xd9b62c)),
            PineappleKnobs(profile).Add(PineappleCrown(), {0, 9.2f, 0}), kPineappleFlesh};
}

}  // namespace content::models
