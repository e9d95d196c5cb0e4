// A timber-framed hall: a waxed floor, stands along the walls, banners and lamps under arched ribs.

#include "content/scenery/Flooring.h"
#include "content/scenery/Furniture.h"
#include "content/scenery/Locations.h"
#include "content/scenery/Nature.h"

namespace content::scenery {
namespace {

// Builds the hall as a Location out of Props that are modelled around their own origins, then put,
// turned and repeated at their places by SportsHall(), AddSides() and AddHangings(). The hall
// spans x from -128 to 128 and z from -95 to 405, cut into eight bays of 62.5. OnVault() is the
// curve shared by the ribs, the roof and all that hangs from it, so a new eaves or ridge height
// moves them together.
constexpr float kHalfWidth = 128;
constexpr float kBack = -95;
constexpr float kFront = 405;
constexpr float kEaves = 105;
constexpr float kRidge = 178;
constexpr int kBays = 8;
constexpr float kBay = (kFront - kBack) / kBays;

constexpr Tones kBoards{Rgb(0xb0703c), Rgb(0xf0cb94)};
constexpr Color kPlaster = Rgb(0xf5e6c8);
constexpr Color kWainscot = Rgb(0x2b7f86);
constexpr Color kRib = Rgb(0xb4713a);
constexpr Color kNavy = Rgb(0x2b4a86);

// Across the roof, from the left eaves (t = -1) to the right (t = 1).
Vec3 OnVault(float t, float z, float inset = 0) {
    // A parabola: y is 178 at the ridge (t = 0) and 105 at the eaves. The inset narrows the curve
    // and lowers it, so t = 0.72 with an inset of 3 gives x = 90 and y of about 137.
    return {t * (kHalfWidth - inset), kEaves + (kRidge - kEaves) * (1 - t * t) - inset, z};
}

Prop Floor() {
    // The wax mirrors the bright end wall down the middle.
    const auto waxed = [](Vec3 p) {
        // The streak is brightest at x = 0 and widens with distance: at z = 100 it fades out 38
        // from the middle, so x = 19 gets half.
        const float sheen = Clamp01(1 - std::abs(p.x) / (8 + 0.3f * std::abs(p.z)));
        return Lerp(kBoards.dark, kBoards.light, 0.62f * sheen + 0.38f * Blotches(p, 50));
    };
    const Flooring boards{{-kHalfWidth, kBack}, {kHalfWidth, kFront}, {4, 42}, 0.14f, 0.38f, 0.065f};
    // The rings share the centre z = 95, and the chalk one starts at radius 23, where the coloured
    // one ends.
    Shape lines = LaidFlat(Shape::Ring(23, 24.2f, 40).Paint(kChalk), {0, 0, 95}, 3);
    lines.Add(LaidFlat(Shape::Ring(15.5f, 23, 40).Paint(Rgb(0x4c9c98)), {0, 0, 95}, 2));
    lines.Add(LaidFlat(CrossedArrows(Rgb(0xb06a34)).Scale(13), {0, 0, 95}, 2));
    lines.Add(Patch({-70, 27}, {70, 29}, 2).Paint(kWainscot))
        .Add(Patch({-70, 29}, {70, 29.5f}, 2).Paint(kChalk));
    // The depth grows with distance, from about 2.1 at z = 170 to 4.25 at z = 340, which makes up
    // for the flatter view of the far lines.
    for (const float z : {170.f, 250.f, 340.f}) lines.Add(Patch({-70, z}, {70, z + z / 80}, 2).Paint(kChalk));
    lines.Add(Patch({70, 27}, {72, 380}, 2).Paint(kChalk).Mirror());
    lines.Add(Patch({72, 27}, {84, 380}, 2).Paint(kWainscot).Mirror());
    return Prop().Add(lines, Coat::Marking).Add(Lay(boards, waxed), Coat::Ground);
}

// Daylight behind glazing bars, standing on the origin.
Prop ArchedWindow(float radius, float height, int columns) {
    constexpr int kArcSteps = 10;
    // The arch starts at `spring`, so the height must exceed the radius. Bars thicken with the
    // window: 0.9 for a radius of 16, 1.5 for 40.
    const float spring = height - radius, bar = 0.5f + radius / 40;
    std::vector<Vec3> outline{{-radius, 0, 0}};
    for (int i = 0; i <= kArcSteps; ++i)
        outline.push_back(Vec3(0, spring, 0) + FromEuler({0, 0, -180.f * i / kArcSteps}) * kRight * -radius);
    outline.emplace_back(radius, 0, 0);

    Shape frame, bars;
    // The modulo joins the last point to the first, which makes the sill.
    for (std::size_t i = 0; i < outline.size(); ++i)
        frame.Add(Shape::Beam(outline[i], outline[(i + 1) % outline.size()], 3 * bar));
    for (int i = 1; i < columns; ++i) {
        // Each upright ends on the arch: with radius 16, height 54 and 3 columns, the two stand at
        // x = -5.3 and 5.3 and reach y = 53.1.
        const float x = radius * (2.f * i / columns - 1), top = spring + std::sqrt(radius * radius - x * x);
        bars.Add(Panel({x - bar / 2, 0}, {x + bar / 2, top}, -0.5f, kChalk));
    }
    // Crossbars go down from the spring, since full-width ones would stick out of the arch above
    // it. The same window gets them at y = 38, 24.1 and 10.3; the limit of 5 keeps them off the
    // sill.
    for (float y = spring; y > 5; y -= 2.6f * radius / columns)
        bars.Add(Panel({-radius, y}, {radius, y + bar}, -0.5f, kChalk));
    return Prop()
        .Add(Shape::Polygon(outline).Paint(Rgb(0xe4f6ff), Rgb(0x6db8f5)), Coat::Glow)
        .Add(frame.Paint(kRib).Add(bars), Coat::Backdrop);
}

// It faces -z, around the origin.
Prop Wall(float length, float height) {
    const float half = length / 2;
    Shape wall = Panel({-half, 34}, {half, height}, 0, kPlaster).Paint(kPlaster, kPlaster.Shaded(0.86f));
    // Applied while the shape holds nothing but the upper panel, so that the plaster does not land
    // on the boarding added next.
    WithDetail(wall, Detail::Plaster);
    wall.Add(Stripes({-half, 0}, {half, 34}, 0.f, static_cast<int>(length / 12), kWainscot,
                     kWainscot.Shaded(1.08f)));
    WithDetail(wall, Detail::Grain);
    // Two rails, at y = 0 and y = 32; the upper one covers the joint between boarding and plaster
    // at 34.
    wall.Add(Row(Slab({-half, 0, -1.5f}, {half, 3, 0}, kRib), 2, {0, 32, 0}));
    // The visible wall is thin, but its collider reaches 30 back from the surface.
    return Prop().Add(wall, Coat::Backdrop).Block({{-half, 0, 0}, {half, height, 30}}, Surface::Masonry);
}

// The arch uses the same ten steps as Roof(), so its chords run parallel to the roof strips.
// Change both counts together, or the ribs will cut through the boards.
Prop Rib() {
    constexpr int kSteps = 10;
    Prop rib;
    Shape arch;
    for (int i = 0; i < kSteps; ++i)
        arch.Add(Strut(OnVault(2.f * i / kSteps - 1, 0, 3), OnVault(2.f * (i + 1) / kSteps - 1, 0, 3), 7));
    rib.Add(arch.Paint(kRib), Coat::Backdrop);
    for (const float side : kSides) {
        rib.Solid(Pillar({side * (kHalfWidth - 3), 0, 0}, {8, kEaves + 2, 7}, kRib), Surface::Soft);
        rib.Add(Strut({side * (kHalfWidth - 3), kEaves - 28, 0}, OnVault(side * 0.72f, 0, 3), 4).Paint(kRib),
                Coat::Backdrop);
    }
    return rib;
}

// Boarded, with a row of skylights on either side of the ridge.
Prop Roof() {
    constexpr int kSteps = 10;
    Prop roof;
    for (int i = 0; i < kSteps; ++i) {
        const Vec3 left = OnVault(2.f * i / kSteps - 1, kBack),
                   right = OnVault(2.f * (i + 1) / kSteps - 1, kBack);
        const Vec3 run = kForward * (kFront - kBack);
        const Shape strip = Shape::Polygon({left, right, right + run, left + run});
        // Strips 3 and 6 cover t from -0.4 to -0.2 and from 0.2 to 0.4, which is symmetric about
        // the ridge.
        if (i == 3 || i == 6) {
            roof.Add(Shape(strip).Paint(Rgb(0xbfe4ff)), Coat::Glow);
            const Shape bar = Strut(left - kUp, right - kUp, 1).Paint(kChalk);
            roof.Add(Row(bar, 3 * kBays, kForward * (kBay / 3)), Coat::Backdrop);
        } else {
            roof.Add(WithDetail(Shape(strip).Paint(Rgb(0xf2d5a2).Shaded(i % 2 ? 1 : 0.94f)), Detail::Grain),
                     Coat::Backdrop);
        }
        roof.Add(Strut(left, left + run, 3.4f).Paint(kRib), Coat::Backdrop);
        // The collider is modelled flat and then turned: its z runs across the strip, its x along
        // the hall and its thickness of 12 outwards. Skylights get one too.
        const Prop lid =
            Prop().Block({{-run.z / 2, 0, 0}, {run.z / 2, 12, glm::distance(left, right)}}, Surface::Soft);
        roof.PutTurned(lid, left + run / 2.f, LookRotation(right - left));
    }
    return roof;
}

// Tiers of seats that look towards -z.
Prop Stand(float length, Color seats) {
    Prop stand;
    for (int tier = 0; tier < 3; ++tier) {
        const float top = 6.f * (tier + 1), front = 8.f * tier;
        stand.Solid(Slab({-length / 2, 0, front}, {length / 2, top, front + 8}, Rgb(0xe6cfa4)),
                    Surface::Soft);
        const Shape seat = Slab({0, top, front - 0.5f}, {6, top + 1, front + 4.5f}, seats)
                               .Add(Panel({0, top + 1}, {6, top + 5}, front + 4.5f, seats).TwoSided());
        // For a length of 90 this gives 12 seats, from x = -44 to 44.5, just inside the tier.
        stand.Add(Row(seat, static_cast<int>(length / 7.5f), {7.5f, 0, 0}).Move({1 - length / 2, 0, 0}));
    }
    return stand;
}

Prop PottedTree() {
    return Prop()
        .Solid(Shape::Taper(5, 7, 9, 8).Paint(kChalk), Surface::Masonry)
        .Put(LeafyTree(kSummerLeaves, 1), {0, 6, 0}, 0, 0.42f);
}

// The heavy cloth that catches stray arrows, under a pelmet.
Prop Backstop(float halfWidth, float height) {
    // Stands the flat grid upright and folds it. Columns are 3 wide, so with a half width that is
    // a multiple of 3 each vertex falls on a whole p.x / 3 and neighbours alternate between 0 and
    // -2.4.
    const auto pleated = [=](Vec3 p) {
        return Vec3(p.x, p.z + height / 2, std::lround(p.x / 3) % 2 == 0 ? 0 : -2.4f);
    };
    Shape cloth =
        Shape::Grid({2 * halfWidth, height}, {static_cast<int>(2 * halfWidth / 3), 1}).Deform(pleated);
    WithDetail(cloth.Paint(Rgb(0x2c4f8c), Rgb(0x477bc0)), Detail::Cloth);
    cloth.Add(Slab({-halfWidth - 3, height - 5, -5}, {halfWidth + 3, height + 2, 4}, kRib));
    cloth.Add(Pillar({halfWidth + 1, 0, 0}, {5, height, 9}, kRib).Mirror());
    return Prop().Solid(cloth, Surface::Soft);
}

Prop EndWall() {
    // A plain rectangle up to the ridge: its upper corners rise above the vault, where the roof
    // hides them from inside.
    Prop end = Wall(2 * kHalfWidth, kRidge);
    end.Put(ArchedWindow(40, 74, 6), {0, 80, -1}).Put(Backstop(66, 66), {0, 0, -8});
    for (const float side : kSides) {
        end.Put(Banner({22, 56}, kRedPaint, kYellowPaint), {side * 62, 136, -3});
        end.Put(ArchedWindow(11, 52, 2), {side * 98, 48, -1})
            .Put(PottedTree(), {side * 84, 0, -18}, side * 50);
    }
    return end;
}

void AddSides(Prop& set) {
    const Prop window = ArchedWindow(16, 54, 3);
    for (const float side : kSides) {
        // What faces -z looks at the middle of the hall after a turn of side * 90; the windows and
        // stands below rely on this as well.
        set.Put(Wall(kFront - kBack, kEaves), {side * kHalfWidth, 0, (kFront + kBack) / 2}, side * 90);
        // The half bay centres each window between two ribs, the first at z = -63.75.
        for (int bay = 0; bay < kBays; ++bay)
            set.Put(window, {side * (kHalfWidth - 1), 43, kBack + (bay + 0.5f) * kBay}, side * 90);
        set.Put(Stand(90, kRedPaint), {side * 92, 0, 130}, side * 90)
            .Put(Stand(90, kBluePaint), {side * 92, 0, 250}, side * 90);
        for (const float z : {60.f, 150.f}) set.Put(Bench(kRib), BesideLane(side, z, 10), side * 100);
        set.Put(ArrowRack(), BesideLane(side, 110, 12), side * 50)
            .Put(PottedTree(), BesideLane(side, 200, 14));
        // The last turn is 0 on the right and 180 on the left, so the flags mirror each other.
        set.Put(ArrowRack(), {side * 45, 0, 8}, side * 30)
            .Put(FlagPole(44, kYellowPaint), BesideLane(side, 330, 7), 90 - side * 90);
    }
}

// Lamps and banners hang from the ribs, as low as the lane lets them.
void AddHangings(Prop& set) {
    for (int bay = 3; bay < kBays - 1; ++bay) {
        // The cord is as long as the gap between roof and `lowest`, so LaneHeight(z) + 12 must
        // stay below the vault, which is about 175.9 high at the lamps.
        const float z = kBack + bay * kBay, lowest = LaneHeight(z) + 12;
        for (const float side : kSides) {
            const Vec3 lamp = OnVault(side * 0.17f, z), banner = OnVault(side * 0.56f, z, 6);
            set.Put(PendantLamp(lamp.y - lowest, kWainscot), {lamp.x, lowest, z});
            set.Put(Banner({19, 42}, bay % 2 ? kNavy : kRedPaint, kYellowPaint), banner - kUp * 6.f);
        }
    }
    const float z = kBack + 4 * kBay;
    set.Add(Bunting(OnVault(-0.74f, z, 4), OnVault(0.74f, z, 4), 38, 5), Coat::Backdrop);
}

}  // namespace

Location SportsHall() {
    Location hall{.atmosphere = {.sun = {0.33f, 0.29f, 0.2f},
                                 .skyLight = {0.74f, 0.74f, 0.78f},
                                 .groundLight = {0.86f, 0.76f, 0.64f},
                                 .fill = {0.1f, 0.1f, 0.1f},
                                 .horizon = Rgb(0xfff0d8),
                                 .hazeStart = 140,
                                 .hazeEnd = 2400,
                                 .shadowBox = {{-140, 0, kBack}, {140, 100, kFront}}},
                  .sunAngles = {62, 28, 0}};
    AddHangings(hall.set);
    const Prop rib = Rib();
    // Inclusive, because eight bays have nine edges; the first and last ribs stand at the end
    // walls.
    for (int bay = 0; bay <= kBays; ++bay) hall.set.Put(rib, {0, 0, kBack + bay * kBay});
    AddSides(hall.set);
    const Prop end = EndWall();
    // The end wall faces -z, so it looks into the hall as it is at kFront and needs the half turn
    // at kBack.
    hall.set.Put(end, {0, 0, kFront}).Put(end, {0, 0, kBack}, 180).Put(Roof()).Put(Floor());
    return hall;
}

}  // namespace content::scenery
