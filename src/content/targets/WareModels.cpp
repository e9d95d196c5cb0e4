#include "content/targets/Models.h"

namespace content::models {
namespace {

constexpr Color kCream = Rgb(0xfff4dc);
constexpr Color kGold = Rgb(0xffb52e);
constexpr Color kTin = Rgb(0xc9d2dc);
constexpr Color kChina = Rgb(0xfdfcf7);
constexpr Color kRawWood = Rgb(0xe6bd7e);

// An open sleeve about the y axis.
Shape Band(float radius, float bottom, float top, Color color, int sides = 14) {
    return Shape::Lathe({{radius, bottom}, {radius, top}}, sides).Smooth().Paint(color);
}

// Painted marks in a circle, facing -z. Each is a dot beside the whole, and round enough with few sides.
Shape Wreath(int count, float distance, float size, float z, Color color, int sides) {
    Shape wreath;
    for (const Vec2& point : RegularOutline(distance, count))
        wreath.Add(Spot({point, z}, size, color, sides));
    return wreath;
}

Shape::Outline BoardOutline(BoardShape shape, float scale) {
    switch (shape) {
        case BoardShape::Square: return RegularOutline(9.2f * scale, 4, 45);
        case BoardShape::Hexagon: return RegularOutline(7.7f * scale, 6);
        case BoardShape::Round: break;
    }
    // Twenty corners keep it round at any range at which it is seen, and one at the top and the bottom.
    return RegularOutline(7 * scale, 20);
}

// Lifts a model that was made around the origin onto it.
Breakable Standing(Breakable model) {
    const Vec3 lift(0, -model.body.GetBounds().min.y, 0);
    model.body.Move(lift);
    model.trim.Move(lift);
    if (model.piecesFrom) model.piecesFrom->Move(lift);
    return model;
}

}  // namespace

// How much of what is behind coloured glass is hidden: enough that a bottle still reads at range.
constexpr float kBottleOpacity = 0.68f;
constexpr float kGlassBallOpacity = 0.6f;

Breakable Bottle(Color glass) {
    glass = glass.WithAlpha(kBottleOpacity);
    const Shape::Outline profile{{0, 0},        {2.2f, 0},  {2.6f, 0.5f},   {2.6f, 7.8f}, {2.2f, 9.2f},
                                 {1.2f, 10.7f}, {0.9f, 12}, {0.85f, 14.6f}, {0, 14.6f}};
    Shape trim = Band(2.66f, 2.2f, 6.6f, kCream);
    trim.Add(Band(2.7f, 1.9f, 2.4f, kGold)).Add(Band(2.7f, 6.4f, 6.9f, kGold));
    // Flat, where the face of a solid star stood, which is all of it that shows.
    trim.Add(Star(1.5f, 0, Rgb(0xe8503f)).Move({0, 4.3f, -2.75f}));
    trim.Add(Shape::Taper(1.02f, 0.95f, 1.6f, 14).Smooth().Paint(kGold).Move({0, 12.3f, 0}));
    trim.Add(Shape::Taper(1.2f, 1, 0.7f, 10).Paint(Rgb(0xe8503f)).Move({0, 14.4f, 0}));
    // The neck snaps off between the shoulder and the foil; broken edges are glass too, a little paler.
    constexpr float kNeckBreak = 10.1f;
    return {Shape::Lathe(profile, 14).Smooth().Paint(glass.Shaded(0.7f), glass.Shaded(1.15f)), trim,
            Lerp(glass, kWhite, 0.3f).WithAlpha(0.85f), true, kNeckBreak};
}

Breakable Dish(Color rim) {
    const Shape::Outline profile{{0, -0.5f}, {3.4f, -0.5f}, {5.8f, 0.5f}, {5.8f, 0.8f},
                                 {5, 0.7f},  {3.5f, 0},     {0, 0}};
    const auto glaze = [=](Vec3 p) { return glm::length(Vec2(p.x, p.z)) > 5 ? rim : kChina; };
    Shape trim = Wreath(12, 4.3f, 0.33f, -0.56f, rim, 8).Add(Wreath(6, 1.5f, 0.75f, -0.05f, rim, 10));
    trim.Add(Shape::Ring(2.9f, 3.2f, 24).Paint(rim).Move({0, 0, -0.05f}))
        .Add(Spot({0, 0, -0.1f}, 0.8f, kGold));
    return Standing({FacingPlayer(Shape::Lathe(profile, 24).PaintFaces(glaze).Smooth(25)), trim, kChina});
}

Breakable GlassBall(Color glass) {
    constexpr float kRadius = 4.4f;
    const Color pale = Lerp(glass, kWhite, 0.7f);
    glass = glass.WithAlpha(kGlassBallOpacity);
    // The band still stands proud of the ball's facets with fewer sides than the ball has.
    Shape trim = Shape::Torus(kRadius - 0.1f, 0.25f, 14, 4).Paint(pale);
    trim.Add(Shape::Taper(1.2f, 1, 1, 8).Paint(kGold).Move({0, kRadius - 0.3f, 0}));
    trim.Add(FacingPlayer(Shape::Torus(0.6f, 0.16f, 8, 4)).Paint(kGold).Move({0, kRadius + 1.1f, 0}));
    // Flat, where the face of a solid star stood: its edges do not show at the range of a ball, and those on
    // the far side are seen through the glass from behind.
    const Shape star = Star(1.3f, 0, kGold).Move({0, 0, -0.15f - kRadius});
    for (int i = 0; i < 12; ++i) trim.Add(Shape(star).Turn({i % 2 == 0 ? -26 : 26, 30 * i, 0}));
    trim.Add(Ball({-0.3f, 2.9f, -3.1f}, {0.7f, 0.7f, 0.35f}, kWhite, 8));
    const auto ball = [&](int sides) {
        return Shape::Sphere(kRadius, sides).Smooth().Paint(glass.Shaded(0.75f), Lerp(glass, kWhite, 0.3f));
    };
    return Standing(
        {.body = ball(18), .trim = trim, .inside = pale, .isGlass = true, .piecesFrom = ball(12)});
}

Breakable Bulb() {
    const Shape::Outline glass{{0, 3},       {1.7f, 3},     {1.9f, 4.2f}, {3.2f, 5.9f}, {4, 7.6f},
                               {4.1f, 9.1f}, {3.5f, 10.9f}, {2, 12.3f},   {0, 12.8f}};
    const std::vector<Vec3> gleam =
        Spline({{-2.3f, 8.2f, -3.25f}, {-2.1f, 9.8f, -3.2f}, {-1.2f, 11.1f, -3}}, 2);
    // The light shines through the glass; its pieces, once it is out, are pale glass.
    constexpr float kBulbOpacity = 0.75f;
    return {Shape::Lathe(glass, 16).Smooth().Paint(Rgb(0xffa726).WithAlpha(kBulbOpacity),
                                                   Rgb(0xfff59a).WithAlpha(kBulbOpacity)),
            Shape::Tube(gleam, {0.1f, 0.35f, 0.1f}, 5), Rgb(0xfffbe0).WithAlpha(0.8f), true};
}

Shape BulbBase() {
    Shape base =
        Shape::Lathe({{0, 0}, {0.9f, 0}, {1.6f, 0.7f}, {1.6f, 3.1f}, {0, 3.1f}}).Paint(kTin.Shaded(0.6f));
    // Rings of a three-sided section read as the ridges of a thread.
    for (const float height : {1.1f, 1.9f, 2.7f})
        base.Add(Shape::Torus(1.6f, 0.3f, 10, 3).Paint(kTin).Move({0, height, 0}));
    return base;
}

// Two lead wires up from the base, and between their tips a glowing coil.
Shape Filament() {
    constexpr float kTop = 8.4f, kHalfSpan = 1.5f;
    const std::vector<Vec3> lead{{0.35f, 3.1f, 0}, {0.6f, 6, 0}, {kHalfSpan, kTop, 0}};
    Shape filament = Shape::Tube(lead, {0.12f}, 4).Paint(Rgb(0x6b5a4a)).Mirror();
    std::vector<Vec3> coil;
    constexpr int kTurns = 7, kSteps = kTurns * 4;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps, turn = Radians(360.f * kTurns * t);
        const float sag = 0.7f * std::sin(Radians(180 * t));
        coil.push_back(
            {Lerp(-kHalfSpan, kHalfSpan, t), kTop + 0.28f * std::sin(turn) - sag, 0.28f * std::cos(turn)});
    }
    return filament.Add(Shape::Tube(coil, {0.12f}, 3).Paint(Rgb(0xff9a2e)));
}

Breakable Board(BoardShape shape, Color paint) {
    Shape board = Shape::Extrude(BoardOutline(shape, 1), 1.2f, 0.25f).Paint(kRawWood);
    board.Add(Shape::Extrude(BoardOutline(shape, 0.86f), 1.35f).Paint(paint));
    board.Add(Shape::Extrude(BoardOutline(shape, 0.62f), 1.5f).Paint(kCream));
    return Standing({board, Star(3.6f, 1.7f, paint), kRawWood});
}

Breakable FlyingDisc(Color paint) {
    const Shape::Outline profile{{0, -0.4f}, {5.8f, -0.4f}, {5.8f, 0.3f}, {5, 0.9f},
                                 {3.8f, 1},  {2.9f, 1.5f},  {0, 1.6f}};
    const auto rings = [=](Vec3 p) {
        const float distance = glm::length(Vec2(p.x, p.z));
        return distance > 3.8f && distance < 5 ? kCream : paint;
    };
    return Standing({FacingPlayer(Shape::Lathe(profile, 20).PaintFaces(rings).Smooth(25)),
                     Star(2.2f, 0.3f, kCream).Move({0, 0, -1.55f}), Lerp(paint, kWhite, 0.4f)});
}

Shape DishRack(Vec2 size, int shelves) {
    constexpr Color kFrame = Rgb(0x2f7f86);
    Shape rack = Shape::Block({1, size.y, 4.4f}).Move({size.x / 2, 0, 0}).Mirror().Paint(kFrame);
    for (int shelf = 0; shelf < shelves; ++shelf) {
        const float height = size.y * shelf / shelves;
        rack.Add(Shape::Block({size.x, kShelfThickness, 4}).Paint(kRawWood), {0, height, 0});
        rack.Add(Shape::Block({size.x, 0.7f, 0.5f}).Paint(kFrame), {0, height + 6, 1.7f});
    }
    return rack.Add(Shape::RoundedBox({size.x + 3, 1.4f, 5.4f}, 0.4f).Paint(kFrame.Shaded(1.2f)),
                    {0, size.y + 0.6f, 0});
}

Shape Can(Color label) {
    constexpr float kRim = kCanRadius - 0.3f, kShoulder = kCanHeight - 0.7f;
    const Shape::Outline profile{
        {0, 0}, {kRim, 0}, {kCanRadius, 0.5f}, {kCanRadius, kShoulder}, {kRim, kCanHeight}, {0, kCanHeight}};
    Shape can = Shape::Lathe(profile, 14).Smooth(30).Paint(kTin);
    can.Add(Band(kCanRadius + 0.03f, 0.6f, kShoulder - 0.1f, label));
    const auto slant = [](Vec3 p) { return p + kUp * p.x * 0.35f; };
    can.Add(Band(kCanRadius + 0.07f, 2.3f, 3.9f, kCream).Deform(slant).Smooth());
    return can.Add(Star(1.1f, 0.4f, label).Move({0, 3.1f, -kCanRadius}));
}

}  // namespace content::models
