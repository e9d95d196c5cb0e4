// A factory hall at sunset: the low sun falls through tall windows onto concrete, drums and machines.

#include "content/scenery/Flooring.h"
#include "content/scenery/Furniture.h"
#include "content/scenery/Industry.h"
#include "content/scenery/Locations.h"
#include "content/scenery/Nature.h"

namespace content::scenery {
namespace {

// Builds one indoor location by filling a single Prop, the set, piece by piece. Factory first
// tunes the light, then hands the set to helpers that add stock, lamps, the view outside and
// sunbeams, and puts the shell of the hall around them. Walls, portals and machines are built
// around their own origin and placed afterwards, while Floor and Roof are made in hall
// coordinates, with x across the hall and z along it. Windows, portals and lamps all step by kBay
// from kBack, and the sun angles serve both the light and the drawn beams, so each pair stays in
// line.
constexpr float kHalfWidth = 130;
constexpr float kBack = -105;
constexpr float kFront = 415;
constexpr float kEaves = 152;
constexpr float kRidge = 196;
// The width of one window with its share of wall.
constexpr float kBay = 65;
// The bays must fill the hall exactly: 8 * 65 = 520 = kFront - kBack. GableWall relies on 4 * 65 =
// 260 = 2 * kHalfWidth in the same way, so these numbers change together.
constexpr int kBays = 8;
constexpr float kSill = 46;
constexpr float kLintel = 136;

constexpr Color kBrick = Rgb(0x96584c);
constexpr Color kDado = Rgb(0x467584);
constexpr Color kFrame = Rgb(0x3d5670);
constexpr Color kSheeting = Rgb(0x9a9cb4);
constexpr Color kMachine = Rgb(0x4aa58e);

const Vec3 kSunAngles{27, 128, 0};

Prop Floor() {
    // The stains use this too, so that a spot is a darker shade of the very concrete around it.
    const auto concrete = [](Vec3 p) { return Lerp(Rgb(0xa5a69e), Rgb(0xc8c5ae), Blotches(p, 45)); };
    Shape paint = Patch({19, 30}, {20.4f, 400}, 2).Paint(Rgb(0xf0bd3c)).Mirror();
    paint.Add(LaidFlat(HazardStripes({-60, 0}, {60, 2.2f}, 0), {0, 0, 27.5f}, 3));
    const Shape chevron =
        Shape::Polygon({{0, 0, 0}, {0, 4, 0}, {5, -2, 0}, {5, -6, 0}}).Mirror().Paint(Rgb(0xe3ded6));
    paint.Add(Row(LaidFlat(chevron, {0, 0, 56}, 2), 3, {0, 0, 10}));
    for (const Vec3 spot : {Vec3(-12, 0, 44), {13, 0, 88}, {-32, 0, 140}, {38, 0, 190}}) {
        const auto stain = [=](Vec3 p) {
            // The middle of a blot lies only 0.045 above its spot and takes 0.8; points a unit or
            // more away take 0.97 and nearly melt into the floor.
            return concrete(p).Shaded(glm::distance(p, spot) < 1 ? 0.8f : 0.97f);
        };
        // The radius grows with distance, from 4.2 at z = 44 to 11.5 at z = 190. z is also the
        // seed, so the four outlines differ.
        paint.Add(Blot(spot, Vec2(2 + spot.z / 20), 1, static_cast<int>(spot.z)).Paint(stain));
    }
    Shape drain = Patch({-4.5f, 0}, {4.5f, 7}, 2).Paint(Rgb(0x77808c));
    drain.Add(Row(Patch({-3.8f, 0.7f}, {-3.2f, 6.3f}, 3).Paint(kIron), 8, {1, 0, 0}));
    paint.Add(drain, {12, 0, 40}).Add(drain, {-28, 0, 100});
    const Shape nut = Shape::Lathe({{0.5f, 0}, {0.5f, 0.3f}, {0.2f, 0.3f}}, 6).Paint(kSteel);
    paint.Add(Strewn({nut, Pebble(kBrick, 1), Pebble(kConcrete, 2)}, 45, 32, 150, 4));
    return Prop()
        .Add(paint, Coat::Marking)
        .Add(Lay({{-kHalfWidth, kBack}, {kHalfWidth, kFront}, {13, 20}, 0.22f, 0, 0.035f}, concrete),
             Coat::Ground)
        .Add(Outskirts({-kHalfWidth, kBack}, {kHalfWidth, kFront}, Rgb(0x7d7488)), Coat::Ground);
}

// Brickwork that faces -z, with a few bricks picked out.
Shape Brickwork(Vec2 min, Vec2 max) {
    Shape wall = Slab({min, 0}, {max, 4}, kBrick);
    WithDetail(wall, Detail::Brick);
    for (float y = min.y + 3; y < max.y - 4; y += 7) {
        // Keeps the brick, 7 wide, half a unit inside both edges as long as Scatter stays within
        // -1 to 1. Beside a window, where the strip goes from 22 to 32.5, x lies between 22.5 and
        // 25. A strip narrower than 8 has no room for this.
        const float x = Lerp(min.x + 0.5f, max.x - 7.5f, 0.5f + 0.5f * Scatter({min.x, y, 0}));
        wall.Add(Panel({x, y}, {x + 7, y + 2.8f}, -0.2f, kBrick.Shaded(1 + 0.2f * Scatter({x, y, 1}))));
    }
    return WithDetail(wall, Detail::Brick);
}

// One bay of wall around an unglazed window, through which the sky is seen and the sun falls.
Prop WindowBay() {
    constexpr float kHalf = kBay / 2, kOpening = 22;
    Shape wall = Brickwork({kOpening, kSill}, {kHalf, kLintel}).Mirror();
    wall.Add(Brickwork({-kHalf, kLintel}, {kHalf, kEaves}));
    wall.Add(WithDetail(
        Slab({-kHalf, 0, 0}, {kHalf, kSill, 4}, kDado).Paint(kDado.Shaded(0.8f), kDado.Shaded(1.15f)),
        Detail::Plaster));
    // The second slab is raised by 136 - 46 + 3 = 93: one has its top at the sill, the other its
    // underside at the lintel.
    wall.Add(
        Row(Slab({-kHalf, kSill - 3, -1.5f}, {kHalf, kSill, 4}, kConcrete), 2, {0, kLintel - kSill + 3, 0}));
    Shape bars = Row(Strut({-kOpening, kSill, 2}, {-kOpening, kLintel, 2}, 1.3f), 5, {kOpening / 2, 0, 0});
    // Steps of 18 cut the opening, 90 high, into five rows of panes.
    bars.Add(Row(Strut({-kOpening, kSill + 18, 2}, {kOpening, kSill + 18, 2}, 1.3f), 4, {0, 18, 0}));
    return Prop().Add(wall).Add(bars.Paint(kFrame));
}

// It faces -z, around the origin.
Prop Wall(int bays) {
    const Prop bay = WindowBay();
    const float half = bays * kBay / 2;
    Prop wall;
    // With 8 bays the centres run from -227.5 to 227.5, so the wall is even about the origin and
    // can be turned in place.
    for (int i = 0; i < bays; ++i) wall.Put(bay, {(i + 0.5f) * kBay - half, 0, 0});
    wall.Add(Row(Shape::Rod({-half, 33, -3}, {half, 33, -3}, 1.4f).Paint(kOrangePaint), 2, {0, 4.5f, 0}));
    // The box spans the window openings as well, and goes up to the ridge so that it also covers
    // the triangle that GableWall adds above the eaves.
    return wall.Block({{-half, 0, 0}, {half, kRidge, 30}}, Surface::Masonry);
}

Prop GableWall() {
    Prop wall = Wall(4);
    wall.Add(WithDetail(Shape::Extrude({{-kHalfWidth, kEaves}, {kHalfWidth, kEaves}, {0, kRidge}}, 4)
                            .Paint(kBrick)
                            .Move({0, 0, 2}),
                        Detail::Brick));
    // Eight slats, 4.6 high and 5 apart, end at 39.6, just under the head of the frame at 40. They
    // come out to z = -6 and so hide the rods that Wall runs across at z = -3.
    Shape door = Row(Slab({-30, 0, -6}, {30, 4.6f, 0}, Rgb(0x9fb0bf)), 8, {0, 5, 0});
    door.Add(Pillar({32, 0, -4}, {5, 40, 8}, kFrame).Mirror()).Add(Slab({-35, 40, -8}, {35, 46, 0}, kFrame));
    return wall.Solid(door.Add(HazardStripes({-35, 41}, {35, 45}, -8.3f)), Surface::Metal);
}

// Each half is tilted so that its z axis points from the eaves to the ridge. Along x the two
// halves then run opposite ways, which does not show as long as each is symmetrical about x = 0.
Prop Roof() {
    Prop roof;
    for (const float side : kSides) {
        const Vec3 eaves(side * kHalfWidth, kEaves, kBack), ridge(0, kRidge, kBack);
        const float length = kFront - kBack, slope = glm::distance(eaves, ridge);
        // Laid out flat, with z up the slope; the gap near the ridge is a skylight.
        Prop half;
        half.Add(
            WithDetail(Slab({-length / 2, 0, 0}, {length / 2, 2, slope * 0.62f}, kSheeting), Detail::Metal),
            Coat::Backdrop);
        half.Add(WithDetail(Slab({-length / 2, 0, slope * 0.86f}, {length / 2, 2, slope}, kSheeting),
                            Detail::Metal),
                 Coat::Backdrop);
        half.Add(Row(Strut({-length / 2, -1, 0}, {length / 2, -1, 0}, 2).Paint(kFrame), 9, {0, 0, slope / 8}),
                 Coat::Backdrop);
        // Unlike the sheeting, which is open from 0.62 to 0.86 of the slope (about 33 of 137
        // units), this box has no gap at the skylight.
        half.Block({{-length / 2, 0, 0}, {length / 2, 12, slope}}, Surface::Metal);
        // The half reaches 260 to either side of its origin, so it is placed at the middle of the
        // hall, z = 155.
        roof.PutTurned(half, eaves + kForward * (length / 2), LookRotation(ridge - eaves));
    }
    return roof;
}

// A roof truss on its two columns.
Prop Portal() {
    constexpr int kPanels = 5;
    // Four units below the roof line, which keeps the truss under the sheeting. AddLamps ends its
    // cords at this same height.
    const Vec3 eaves(kHalfWidth, kEaves - 4, 0), ridge(0, kRidge - 4, 0), middle(0, eaves.y, 0);
    Shape truss = Strut(eaves, ridge, 3.4f).Add(Strut(eaves, middle, 3.4f));
    // Each step adds an upright and a diagonal to the next point of the rafter. At t = 0.2 the
    // upright stands at x = 104, from 148 to 156.8, and the diagonal climbs to the rafter at t =
    // 0.4. The last upright is the middle post, from which a diagonal would overshoot the ridge.
    for (int i = 1; i <= kPanels; ++i) {
        const float t = static_cast<float>(i) / kPanels;
        truss.Add(Strut(Lerp(eaves, middle, t), Lerp(eaves, ridge, t), 1.8f));
        if (i < kPanels)
            truss.Add(Strut(Lerp(eaves, middle, t), Lerp(eaves, ridge, t + 1.f / kPanels), 1.8f));
    }
    Prop portal;
    portal.Add(truss.Mirror().Paint(kFrame), Coat::Backdrop);
    for (const float side : kSides)
        portal.Solid(Pillar({side * (kHalfWidth - 4), 0, 0}, {7, kEaves, 6}, kFrame), Surface::Metal);
    return portal;
}

Prop Gantry() {
    Shape bridge =
        Girder(2 * kHalfWidth, 12, kYellowPaint).Add(HazardStripes({-34, -3.5f}, {34, 3.5f}, -4.4f));
    bridge.Add(Slab({38, -10, -6}, {56, 8, 6}, kRedPaint));
    // The hook hangs from the red slab: 47 is the middle of 38 to 56, and -10 is its underside.
    // Move them together.
    return Prop().Solid(bridge, Surface::Metal).Add(CraneHook(12).Move({47, -10, 0}));
}

Shape Gear(float radius, Color color) {
    constexpr int kCorners = 40;
    Shape::Outline outline;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = 2 * kPi * i / kCorners;
        // Two corners out and two in make a tooth, so 40 corners give ten. kCorners must stay a
        // multiple of four, or the pattern breaks where the outline closes.
        outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * radius * (i % 4 < 2 ? 1 : 0.82f));
    }
    return Shape::Extrude(outline, 2.5f).Paint(color).Add(Wheel(radius * 0.3f, 4, 8).Paint(kIron));
}

Prop Press() {
    Shape press = Pillar({}, {34, 12, 22}, kMachine).Add(Pillar({13, 12, 0}, {7, 26, 16}, kMachine).Mirror());
    press.Add(Shape::RoundedBox({38, 17, 22}, 2.5f).Paint(kMachine), {0, 45, 0});
    press.Add(Shape::Cylinder(3.4f, 12, 8).Paint(kChalk), {0, 26, 0})
        .Add(Pillar({0, 22, 0}, {16, 5, 14}, kIron));
    press.Add(HazardStripes({-17, 7}, {17, 11}, -11.2f)).Add(Gear(10, kOrangePaint), {-9, 48, -12.5f});
    // The centres of the gears are about 14.6 apart, less than 10 + 6, so their teeth reach into
    // each other.
    press.Add(Gear(6, kYellowPaint), {5, 44, -12.5f});
    return Prop()
        .Solid(press, Surface::Metal)
        .Add(Wheel(1.4f, 1, 6).Paint(Rgb(0x9dff7a)).Move({14, 49, -11.5f}), Coat::Glow);
}

Prop Boiler(Color paint) {
    Shape tank = Shape::Lathe({{0, 5}, {11, 7}, {15, 13}, {15, 50}, {11, 57}, {0, 60}}, 12)
                     .Paint(paint.Shaded(0.8f), paint);
    tank.Smooth().Add(Row(Shape::Lathe({{15.4f, 18}, {15.4f, 20}}, 12).Paint(kIron), 2, {0, 25, 0}));
    // Mirrored in x and then in z, one leg becomes four. They stand about 12.7 from the axis,
    // where the underside of the tank is some 9.6 high, so with a height of 11 they end inside it.
    tank.Add(Pillar({9, 0, 9}, {2.4f, 11, 2.4f}, kIron).Mirror().Mirror(2));
    // Rim, face and hand of the gauge come forward in small steps, to z = -16, -16.2 and beyond;
    // in one plane they would fight for the same pixels.
    tank.Add(Wheel(4.2f, 2).Paint(kIron).Add(Wheel(3.4f, 2.4f).Paint(kChalk)), {0, 34, -15});
    tank.Add(Strut({0, 34, -16.4f}, {2, 36, -16.4f}, 0.6f).Paint(kRedPaint));
    const Shape flue = Shape::Tube({{0, 58, 0}, {0, 68, 0}, {0, 73, 4}, {0, 74, 10}, {0, 74, 26}}, {2.8f});
    return Prop().Solid(tank, Surface::Metal).Add(Shape(flue).Paint(kSteel).Smooth());
}

// It runs along x, with crates on its belt.
Prop Conveyor() {
    Shape belt =
        Slab({-32, 9, -7}, {32, 12, 7}, kBluePaint).Add(Slab({-33, 10, -5.6f}, {33, 12.4f, 5.6f}, kIron));
    belt.Add(Row(Pillar({-28, 0, 5}, {1.6f, 9, 1.6f}, kSteel).Mirror(2), 4, {18.6f, 0, 0}));
    Prop conveyor = Prop().Solid(belt, Surface::Metal);
    // x doubles as the turn in degrees, so the crates lie askew by -22, -2 and 21.
    for (const float x : {-22.f, -2.f, 21.f}) conveyor.Put(Crate(9), {x, 12.4f, 0}, x);
    return conveyor;
}

void AddStock(Prop& set) {
    const Prop crate = Crate(14);
    for (const float side : kSides) {
        const auto at = [=](float z, float gap) { return BesideLane(side, z, gap); };
        // Shifts the sides against each other, so that the drum piles stand at z = 106 and 134 and
        // not face to face.
        const float stagger = 14 * side;
        set.Put(DrumPile(side < 0 ? kRedPaint : kBluePaint, kYellowPaint), at(120 + stagger, 12), side * 20);
        set.Put(Drum(kTealPaint), at(62, 8))
            .Put(LoadedPallet(kChalk), at(20, 28), 20)
            .Put(TrafficCone(), at(88, 5));
        set.Put(crate, at(170 + stagger, 13), 12).Put(crate, at(170 + stagger, 29), -8);
        // Lifted by 14, the size given to Crate above, and with a gap of 20, between 13 and 29, so
        // that it rests on both lower crates.
        set.Put(crate, at(172 + stagger, 20) + kUp * 14.f, 30);
        set.Put(DrumPile(kOrangePaint, kBluePaint), {side * 48, 0, 388}, side * 30);
    }
    set.Put(Press(), BesideLane(kLeftSide, 270, 26), -45)
        .Put(Conveyor(), BesideLane(kRightSide, 255, 15), 100);
    set.Put(Boiler(kRedPaint), {108, 0, 388}).Put(Boiler(Rgb(0xd9dde2)), {76, 0, 392});
    set.Put(Press(), {-86, 0, 394}, -10).Put(PipeStack(3.5f, 50, kSteel), {-105, 0, 170});
    set.Put(Press(), {105, 0, 170}, 70).Put(CableReel(), {-75, 0, 60}, 50).Put(Conveyor(), {95, 0, 50}, 90);
}

void AddLamps(Prop& set) {
    constexpr float kScale = 0.8f;
    for (int bay = 3; bay < kBays - 1; ++bay) {
        const float z = kBack + bay * kBay, y = LaneHeight(z) + 10;
        // The cord is divided by the scale because Put shrinks it again. With y = 28 it is 120 /
        // 0.8 = 150 long, and scaled it ends at 28 + 120 = 148, the lower edge of the trusses.
        for (const float side : kSides)
            set.Put(PendantLamp((kEaves - 4 - y) / kScale, kMachine), {side * 30, y, z}, 0, kScale);
    }
}

// The dust shows the light that falls in through the left wall.
void AddSunbeams(Prop& set) {
    const Vec3 ray = FromEuler(kSunAngles) * kForward;
    // Strongest at the window and gone at a height of 25, so a beam has no hard end above the
    // floor.
    const auto fading = [](Vec3 p) { return Rgb(0xffc070, 0.17f * Clamp01((p.y - 25) / kLintel)); };
    for (int bay = 4; bay < kBays; ++bay) {
        const Vec3 top(-kHalfWidth, kLintel, kBack + (bay + 0.5f) * kBay), bottom = top - kUp * 40.f;
        // The ray drops about 0.454 for each unit. From 136 over 245 units, and from 96 over 160,
        // both edges end near y = 25, where the fading reaches zero. Other sun angles or window
        // heights need other lengths.
        const Shape beam = Shape::Polygon({bottom, top, top + ray * 245.f, bottom + ray * 160.f});
        set.Add(Shape(beam).Paint(fading), Coat::Veil);
    }
}

// What the windows show: chimneys and sheds against the sunset.
void AddOutside(Prop& set) {
    const Color far = Rgb(0xa8628e);
    const Shape sheds =
        Row(Shape::Extrude({{0, 0}, {60, 0}, {60, 125}, {0, 100}}, 80).Paint(far), 3, {60, 0, 0});
    const Shape chimney = Shape::Taper(13, 8, 240, 6).Paint(far);
    // Eleven groups, at bearings from -102 to 108. The sheds are nearer, at 900, and overlap the
    // feet of the chimneys at 950.
    for (float bearing = -102; bearing < 120; bearing += 21) {
        set.Add(Shape().Add(sheds, AtBearing(bearing - 6, 900), bearing), Coat::Glow);
        set.Add(Shape().Add(chimney, AtBearing(bearing + 7, 950), 0, 1 + 0.2f * Scatter(Vec3(bearing))),
                Coat::Glow);
    }
    set.Put(SettingSun(-5, 10)).Add(Clouds(kEveningClouds, 2.2f, 5), Coat::Glow);
}

}  // namespace

Location Factory() {
    Location factory{.atmosphere = EveningAir(), .sunAngles = kSunAngles};
    // Wide enough to hold the side walls, which are 4 thick outside x = 130, but only as high as
    // the eaves, so the roof lies above it.
    factory.atmosphere.shadowBox = {{-140, 0, kBack}, {140, kEaves, kFront}};
    // The lamps are on.
    factory.atmosphere.skyLight = {0.78f, 0.75f, 0.9f};
    factory.atmosphere.groundLight = {0.9f, 0.72f, 0.64f};
    factory.atmosphere.fill = {0.2f, 0.22f, 0.16f};
    factory.atmosphere.sun = {0.8f, 0.48f, 0.04f};
    Prop& set = factory.set;
    AddStock(set);
    AddLamps(set);
    set.Put(Gantry(), {0, 134, 250});
    const Prop portal = Portal(), side = Wall(kBays), gable = GableWall();
    // Portals stand between the windows, from z = -40 to 350. The first and last line are left
    // out, since the gables stand there.
    for (int bay = 1; bay < kBays; ++bay) set.Put(portal, {0, 0, kBack + bay * kBay});
    // Wall runs along x and faces -z. The quarter turn lays it along z, and the sign turns both
    // faces into the hall.
    for (const float sign : kSides) set.Put(side, {sign * kHalfWidth, 0, (kFront + kBack) / 2}, sign * 90);
    set.Put(gable, {0, 0, kFront}).Put(gable, {0, 0, kBack}, 180).Put(Roof());
    AddOutside(set);
    AddSunbeams(set);
    set.Put(Floor());
    return factory;
}

}  // namespace content::scenery
