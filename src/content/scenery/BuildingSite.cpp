// A building site in the sun: rutted earth, containers and machines, a crane over a half-built block.

#include "content/scenery/Flooring.h"
#include "content/scenery/Industry.h"
#include "content/scenery/Locations.h"
#include "content/scenery/Nature.h"
#include "engine/core/Random.h"

namespace content::scenery {
namespace {

constexpr Tones kEarth{Rgb(0xc39a64), Rgb(0xe6c88f)};
constexpr Color kBrick = Rgb(0xcf6f4a);
constexpr Color kGlass = Rgb(0x7fc4e8);
// The height of a storey of the block and of a lift of the scaffold, which keeps the scaffold's
// boards level with the floors behind them.
constexpr float kStorey = 30;

Color EarthAt(Vec3 point) {
    // Broad patches count for about two thirds and small ones for the rest, and the weights add up
    // to 1. The colour depends on the point alone, so ruts and gravel can ask for it too and match
    // the ground they lie on.
    return Lerp(kEarth.dark, kEarth.light, 0.65f * Blotches(point, 60) + 0.35f * Blotches(point, 15));
}

// The two ruts of a lorry, with the print of its treads where they are near enough to show.
Shape TyreTracks(const std::vector<Vec3>& route, int level) {
    // Half of a tread, slanted by 24 degrees and mirrored into a chevron. It lies one level above
    // the rut, so that the two don't share a plane.
    const Shape tread = Patch({0.1f, 0}, {1.7f, 0.65f}, level + 1).Turn({0, 24, 0}).Mirror();
    const std::vector<Vec3> fine = Spline(route, 30);
    Shape ruts, treads;
    for (const float side : kSides) {
        // The ruts are 17 apart along x, not across the route. That holds up because the route
        // runs mostly along z.
        const Vec3 offset = kRight * (side * 8.5f);
        ruts.Add(Trail(Spline(route, 6), 4.4f, level), offset);
        // Starts at 1 because the heading comes from the point before, and ends at the first point
        // that is 150 away or more. A step straight along z gives an angle of 0, and one of equal
        // x and z gives 45 degrees.
        for (std::size_t i = 1; i < fine.size() && fine[i].z < 150; ++i) {
            const Vec3 along = fine[i] - fine[i - 1];
            treads.Add(tread, fine[i] + offset, Degrees(std::atan2(along.x, along.z)));
        }
    }
    // Painted only once both ruts are in place, as the colour is taken from where each point ends
    // up.
    ruts.Paint([](Vec3 p) { return EarthAt(p).Shaded(0.9f); });
    return ruts.Add(treads.PaintFaces([](Vec3 p) { return EarthAt(p).Shaded(0.77f); }));
}

Shape Puddle(Vec3 center, Vec2 radii, int seed) {
    // The water brightens with distance: for a centre at z 66 and a radius of 8, the blend is 0 at
    // 58, 0.5 at 66 and 1 at 74. The wet rim is a quarter larger and one level lower, and shares
    // the seed so that its outline follows the water's.
    return Blot(center, radii, 4, seed)
        .Paint(
            [=](Vec3 p) { return Lerp(Rgb(0x79b4dc), Rgb(0xcfe9f5), (p.z - center.z) / radii.y / 2 + 0.5f); })
        .Add(Blot(center, radii * 1.25f, 3, seed).Paint(kEarth.dark.Shaded(0.84f)));
}

// Boards and spilt gravel.
Shape Litter() {
    // The dark patch lies a level lower and sticks out by 0.4 on the left and at the near end,
    // which reads as the board's shadow.
    const Shape board = Patch({-1.3f, -9}, {1.3f, 9}, 4)
                            .Paint(Rgb(0xf0c583))
                            .Add(Patch({-1.7f, -9.4f}, {1.4f, 9}, 3).Paint(kDarkTimber));
    Shape litter =
        Shape().Add(board, {22, 0, 72}, 25).Add(board, {26, 0, 71}, 14).Add(board, {-30, 0, 118}, -60);
    for (const Vec3 spot : {Vec3(-34, 0, 160), {30, 0, 205}, {-58, 0, 270}, {45, 0, 310}}) {
        // Only points next to the centre take the colour of gravel. The outer ones take the
        // earth's, so the blot has no hard edge.
        const auto gravel = [=](Vec3 p) { return glm::distance(p, spot) < 1 ? Rgb(0xb5aea3) : EarthAt(p); };
        // The blots grow with distance so that far ones still show: at z 160 the radii are 16 and
        // 25.6, at 310 they are 31 and 49.6. The distance is the seed as well, which gives every
        // blot a different outline.
        litter.Add(Blot(spot, Vec2(0.1f, 0.16f) * spot.z, 2, static_cast<int>(spot.z)).Paint(gravel));
    }
    return litter;
}

Prop Earth() {
    const Vec2 min(-260, -110), max(260, 520);
    Prop earth;
    earth.Add(Puddle({-17, 0, 66}, {7, 8}, 1).Add(Puddle({34, 0, 125}, {12, 15}, 2)), Coat::Marking);
    const Flooring boardwalk{{-52, -22}, {52, 27.6f}, {3.25f, 30}, 0.2f, 0.37f, 0.08f, 4};
    earth.Add(Lay(boardwalk, [](Vec3) { return Rgb(0xbf9159); }), Coat::Marking);
    // Laid along the far edge of the boardwalk, so its z of 27.6 must follow the boardwalk's.
    earth.Add(LaidFlat(HazardStripes({-52, 0}, {52, 1.8f}, 0), {0, 0, 27.6f}, 4), Coat::Marking);
    earth.Add(TyreTracks({{-3, 0, 28}, {4, 0, 75}, {-2, 0, 135}, {-24, 0, 230}, {-10, 0, 390}}, 1),
              Coat::Marking);
    earth.Add(Litter(), Coat::Marking);
    earth.Add(Strewn({Pebble(kConcrete, 1), Pebble(kEarth.light, 2), Pebble(kBrick, 3), Pebble(kSteel, 4)},
                     110, 31, 190, 1),
              Coat::Marking);
    earth.Add(Strewn({Tuft({Rgb(0x7fa23c), Rgb(0xc3d862)}, 1)}, 36, 36, 220, 2), Coat::Marking);
    earth.Add(Sheet(Cuts(min.x, max.x, 7, 0.22f), Cuts(min.y, max.y, 6, 0.13f)).Paint(OncePerPoint(EarthAt)),
              Coat::Ground);
    return earth.Add(Outskirts(min, max, kEarth.dark), Coat::Ground);
}

// It runs along x from the origin.
Prop Scaffold(int bays, int lifts) {
    constexpr float kBay = 20;
    const float width = bays * kBay, height = lifts * kStorey;
    // One more upright than there are bays, each rising 9 above the top lift to carry its rail at
    // 8.
    Shape tubes = Row(Strut({}, {0, height + 9, 0}, 0.9f), bays + 1, {kBay, 0, 0});
    // Copied first, because the shape is being added to itself. The copy is the back row of
    // uprights.
    tubes.Add(Shape(tubes), {0, 0, 9});
    Prop scaffold;
    for (int lift = 1; lift <= lifts; ++lift) {
        // The diagonal brace moves on by a bay with every lift and wraps around: with 3 bays,
        // lifts 1 to 4 put it at x 20, 40, 0 and 20. The number of bays must not be 0.
        const float y = lift * kStorey, x = kBay * (lift % bays);
        tubes.Add(Strut({0, y + 8, 0}, {width, y + 8, 0}, 0.8f));
        tubes.Add(Strut({x, y - kStorey, 0}, {x + kBay, y, 0}, 0.8f));
        scaffold.Solid(Slab({-2, y - 1, -1}, {width + 2, y + 1.4f, 10}, Rgb(0xe3ad5f)), Surface::Soft);
    }
    return scaffold.Add(tubes.Paint(Rgb(0x4d7fb3)));
}

// A concrete frame that steps back as it rises, walled in at the bottom.
Prop UnfinishedBlock() {
    constexpr float kBay = 28;
    // Targets are seen against these, so they are plain.
    constexpr int kRenderedStoreys = 2;
    constexpr Color kRender = Rgb(0xb4bfc6);
    // From the ground up. The columns start at x 0 on every storey, so the block steps back at its
    // right end only: it is 168 wide for three storeys, then 112 and 84.
    constexpr std::array kBaysPerStorey{6, 6, 6, 4, 3};
    Prop block;
    for (int storey = 0; storey < std::ssize(kBaysPerStorey); ++storey) {
        const int bays = kBaysPerStorey[storey];
        const float y = storey * kStorey, width = bays * kBay;
        block.Solid(
            WithDetail(Slab({-4, y + kStorey - 3.5f, -3}, {width + 4, y + kStorey, 63}, kChalk.Shaded(0.9f)),
                       Detail::Concrete),
            Surface::Masonry);
        // The columns are 27 high and the slab above starts at 26.5, so they run into it and leave
        // no gap.
        const Shape columns = WithDetail(
            Row(Pillar({0, y, 1}, {4, kStorey - 3, 4}, kConcrete), bays + 1, {kBay, 0, 0}), Detail::Concrete);
        block.Add(Row(columns, 2, {0, 0, 58}));
        // A solid core behind the walls of the three full storeys. Above them one can see through
        // between the columns.
        if (storey < 3)
            block.Solid(
                WithDetail(Slab({0, y, 22}, {width, y + kStorey, 56}, Rgb(0x9aa3ad)), Detail::Concrete),
                Surface::Masonry);
        for (int bay = 0; bay < bays; ++bay) {
            // Leaves some bays open above the rendered storeys: the third and sixth on storey 2,
            // the second on storey 3 and the first on storey 4, counting storeys from 0.
            if (storey >= kRenderedStoreys && (bay + storey) % 3 == 1) continue;
            Shape wall =
                Panel({2, 0}, {kBay - 2, kStorey - 3}, 1, storey < kRenderedStoreys ? kRender : kBrick)
                    .Mottle(0.04f, bay + storey);
            WithDetail(wall, storey < kRenderedStoreys ? Detail::Plaster : Detail::Brick);
            // Two windows to a bay, except on the ground floor. They are added after the mottling
            // and the detail, which are meant for the wall alone.
            if (storey > 0) wall.Add(Row(Panel({8, 9}, {13.5f, 21}, 0.4f, Rgb(0x7f9fba)), 2, {6.5f, 0, 0}));
            block.Add(wall.Move({bay * kBay, y, 0}));
        }
    }
    const float top = kStorey * kBaysPerStorey.size();
    // The columns of a storey not yet built, with 9 units of bare reinforcement showing above
    // them. Four of them fit the 3 bays of the top storey.
    Shape stub = Pillar({0, top, 1}, {4, 11, 4}, kConcrete);
    stub.Add(Row(Strut({-1.2f, top, 0}, {-1.2f, top + 20, 0}, 0.6f), 2, {2.4f, 0, 0}).Paint(kDarkTimber));
    // A single box stands for the rendered front: 168 wide, two storeys high, and deep enough to
    // meet the core at z 22.
    block.Add(Row(stub, 4, {kBay, 0, 0})).Block({{0, 0, 0}, {6 * kBay, 2 * kStorey, 22}}, Surface::Masonry);
    // Sheeting on the fourth lift of the scaffold. It is as wide as the scaffold's 3 bays of 20
    // and hangs between its two rows of tubes.
    block.Add(Stripes({0, 3 * kStorey + 2}, {60, 4 * kStorey - 2}, -11, 6, Rgb(0x3fae7a), Rgb(0x379e6e)));
    return block.Put(Scaffold(3, 4), {0, 0, -13});
}

// Its jib points along -x.
Prop TowerCrane(float height, float reach, Color paint) {
    // One side of the mast, in sections about 12 high to match its width of 12. A height of 228
    // gives 19 of them.
    const Shape face = Truss({-6, 0, -6}, {-6, height, -6}, {12, 0, 0}, static_cast<int>(height / 12), 1.7f);
    Shape mast;
    // Quarter turns about the mast's axis make the other sides out of the first.
    for (int quarter = 0; quarter < 4; ++quarter) mast.Add(face, {}, 90.f * quarter);
    const Vec3 apex(0, height + 42, 0);
    Shape jib =
        Truss({55, height + 4, 0}, {-reach, height + 4, 0}, {0, 10, 0}, static_cast<int>(reach / 8), 2.f);
    Shape top = Strut({-5, height, 0}, apex, 2).Mirror().Paint(paint);
    // The stays end at height + 14, the top edge of the jib, which starts at height + 4 and is 10
    // deep.
    top.Add(Strut(apex, {-reach * 0.68f, height + 14, 0}, 0.7f)
                .Add(Strut(apex, {52, height + 14, 0}, 0.7f))
                .Paint(kIron));
    // Three counterweights, 6.6 apart, which fill the short arm out to its end at about 55.
    top.Add(Row(Slab({36, height - 8, -5}, {42, height + 10, 5}, kConcrete), 3, {6.6f, 0, 0}));
    top.Add(Slab({-19, height - 12, -12}, {-4, height + 2, 0}, kChalk));
    top.Add(Panel({-18, height - 7}, {-8, height + 0.5f}, -12.3f, Rgb(0x3d79a8)));

    // The load hangs from the trolley: with a height of 228 and a reach of 210, the trolley is at
    // x -126 and y 230, and the girder at y 168. The slings are placed from the load, so they move
    // with it.
    const Vec3 trolley(-reach * 0.6f, height + 2, 0), load = trolley - kUp * 62.f;
    top.Add(Shape::Box({11, 3, 6}).Paint(kIron), trolley).Add(CraneHook(36), trolley);
    top.Add(Strut({0, 16, 0}, {16, 2, 0}, 0.6f).Mirror().Paint(kIron), load);
    return Prop()
        .Solid(mast.Paint(paint), Surface::Metal)
        .Solid(jib.Paint(paint), Surface::Metal)
        .Solid(Girder(56, 6, kRedPaint).Move(load), Surface::Metal)
        .Add(top);
}

// It digs towards -x.
Prop Excavator() {
    Shape body = Shape::Extrude({{-17, 0}, {17, 0}, {21, 4}, {17, 8}, {-17, 8}, {-21, 4}}, 6).Paint(kIron);
    // Moving and mirroring act on all that the body holds so far, which is one track with its
    // wheels, and give the second track. The hull and cab must come after this, or they would be
    // doubled too.
    body.Add(Row(Wheel(2.6f, 6.6f, 8).Paint(kSteel).Move({-15, 4, 0}), 5, {7.5f, 0, 0}))
        .Move({0, 0, 9})
        .Mirror(2);
    body.Add(Shape::RoundedBox({36, 12, 22}, 1.6f).Paint(kYellowPaint), {3, 15, 0});
    body.Add(Shape::RoundedBox({16, 16, 13}, 1.4f).Paint(kYellowPaint), {-6, 26, -5});
    body.Add(Slab({-14.2f, 23, -10}, {-1, 32, 0}, kGlass)).Add(Slab({-12, 23, -11.7f}, {0, 32, 1}, kGlass));
    body.Add(Row(Panel({7, 13}, {18, 14}, -11.2f, kIron), 3, {0, 2, 0}));
    body.Add(Shape::Cylinder(1, 9, 5).Paint(kIron), {14, 20, 3});

    // Drawn in the plane z 0 and moved to z 5 at the end, beside the cab. The box below covers
    // just the raised boom, at the same depth of 3 to 7.
    Shape arm = Shape::Extrude({{-8, 16}, {-4, 20}, {-20, 50}, {-44, 58}, {-45, 54}, {-25, 44}}, 4);
    arm.Add(Shape::Extrude({{-39, 62}, {-45, 60}, {-56, 25}, {-53, 24}}, 3.4f)).Paint(kYellowPaint);
    arm.Add(
        Strut({-14, 18, 0}, {-27, 45, 0}, 1.4f).Add(Strut({-20, 52, 0}, {-40, 62, 0}, 1.4f)).Paint(kChalk));
    arm.Add(Shape::Extrude({{-52, 27}, {-59, 25}, {-60, 17}, {-54, 12}, {-44, 15}}, 10).Paint(kIron));
    return Prop()
        .Solid(body, Surface::Metal)
        .Add(arm.Move({0, 0, 5}))
        .Block({{-45, 44, 3}, {-20, 58, 7}}, Surface::Metal);
}

Prop SiteCabin() {
    Shape cabin = Slab({-26, 2, -12}, {26, 26, 12}, kChalk);
    // The same slab serves as base and roof. The roof ends at 27.5, the height at which
    // AddRightSide stacks a second cabin.
    cabin.Add(Row(Slab({-27, 0, -13}, {27, 2.5f, 13}, kBluePaint), 2, {0, 25, 0}));
    cabin.Add(Panel({-21, 2.5f}, {-12, 22}, -12.2f, kBluePaint));
    Shape window =
        Panel({-6, 11}, {6, 21}, -12.2f, kIron).Add(Panel({-5.2f, 11.8f}, {5.2f, 20.2f}, -12.4f, kGlass));
    return Prop().Solid(cabin.Add(Row(window, 2, {16, 0, 0})), Surface::Metal);
}

Prop SandHeap(Color color) {
    // The profile starts below the ground, which hides the rim. The box is 11 high, and its half
    // width of 11 is the heap's radius at that height.
    return Prop()
        .Add(Shape::Lathe({{24, -1}, {14, 8}, {5, 17}, {0, 19}}, 9)
                 .Jitter(1.4f)
                 .Paint(color.Shaded(0.9f), color))
        .Block({{-11, 0, -11}, {11, 11, 11}}, Surface::Soft);
}

// The sheet fence around the site; it runs along x, around the origin.
Prop Hoarding(float length) {
    const float half = length / 2;
    // The striped face looks towards -z, so a fence has to be turned until that side faces the
    // site.
    Shape sheets = Stripes({-half, 0}, {half, 22}, 0.f, static_cast<int>(length / 9), kBluePaint,
                           kBluePaint.Shaded(0.9f));
    sheets.Add(Panel({-half, 16}, {half, 18.5f}, -0.3f, kChalk));
    return Prop().Solid(sheets.Add(Slab({-half, 0, 0.3f}, {half, 23, 2}, kSteel)), Surface::Metal);
}

Prop Tower(Vec3 size, Color wall, bool hasBands) {
    Shape front;
    const int columns = hasBands ? 1 : 4;
    // A banded tower has one window across each floor, others have four. For a width of 110 the
    // pitch is 100 or 25, and each window is 4 narrower than that. Windows are put on the -z side
    // only.
    const float pitch = (size.x - 10) / columns;
    front.Add(Row(Panel({7 - size.x / 2, 14}, {3 - size.x / 2 + pitch, 25}, -size.z / 2 - 1, Rgb(0x5a93c4)),
                  columns, {pitch, 0, 0}));
    Shape tower = Pillar({}, size, wall).Add(Pillar({0, size.y, 0}, size * Vec3(0.55f, 0.07f, 0.55f), wall));
    // Floors are 23 apart, and one is left out to keep the top of the wall plain: a tower 170 high
    // gets 6 rows, the last of which ends at 140.
    return Prop().Add(tower.Add(Row(front, static_cast<int>(size.y / 23) - 1, {0, 23, 0}).Mottle(0.12f)));
}

void AddSkyline(Prop& set) {
    constexpr std::array kWalls{Rgb(0xf3e3c8), Rgb(0xa9c8e6), Rgb(0xeab9a0), Rgb(0xdfe8ee), Rgb(0x8fb4d6)};
    // A fixed seed gives the same skyline every time. The draws are taken in turn, so one more or
    // less changes all the towers after it.
    RandomStream random(8);
    int built = 0;
    for (float bearing = -178; bearing < 175; ++built) {
        // Ahead, the towers are narrow and 4.6 degrees apart. Elsewhere they are 1.8 times as wide
        // and 12 degrees apart, which fills the rest of the circle with fewer of them.
        const bool isAhead = std::abs(bearing) < 42;
        const float width = random.Float(75, 110) * (isAhead ? 1 : 1.8f);
        // Every second tower is 90 taller and stands in the farther ring, so that it can show
        // above the nearer ones.
        const Vec3 size(width, random.Float(170, 330) + (built % 2) * 90, 80);
        const Prop tower = Tower(size, kWalls[built % kWalls.size()], !isAhead || built % 3 == 0);
        set.PutFar(tower, AtBearing(bearing, built % 2 ? 1350 : 1050), bearing + random.Float(-25, 25));
        bearing += isAhead ? 4.6f : 12;
    }
    set.PutFar(TowerCrane(250, 150, kRedPaint), {-260, 0, 760}, 160);
    set.Add(Clouds(kFairClouds, 1, 9), Coat::Glow);
}

void AddLeftSide(Prop& set) {
    const auto at = [](float z, float gap) { return BesideLane(kLeftSide, z, gap); };
    set.Put(LoadedPallet(kBrick), at(70, 14), 20).Put(LoadedPallet(kChalk), at(88, 22), -10);
    set.Put(PipeStack(5.5f, 30, kConcrete), at(140, 26), -20);
    set.Put(DrumPile(kBluePaint, kRedPaint), at(185, 12));
    // The second container rests on the first, lifted by 26 and turned a little so that the stack
    // looks uneven.
    set.Put(Container(kRedPaint), at(245, 29), -68).Put(Container(kTealPaint), at(248, 32) + kUp * 26.f, -60);
    set.Put(Container(kOrangePaint), at(325, 29), -70).Put(Container(kBluePaint), at(200, 70), -80);
    set.Put(SandHeap(Rgb(0xf0d38a)), {-88, 0, 396}).Put(CableReel(), {-118, 0, 380}, 30);
    set.Put(SiteCabin(), at(10, 50), -80).Put(Scaffold(3, 3), at(75, 62), -85);
}

void AddRightSide(Prop& set) {
    const auto at = [](float z, float gap) { return BesideLane(kRightSide, z, gap); };
    set.Put(DrumPile(kOrangePaint, kTealPaint), at(66, 14), 30).Put(CableReel(), at(110, 18), 50);
    set.Put(LoadedPallet(kBrick), at(170, 13), 10).Put(SandHeap(kConcrete), at(150, 50));
    set.Put(PipeStack(3.5f, 44, kOrangePaint), at(215, 20), 25);
    set.Put(SiteCabin(), at(290, 32), 50).Put(SiteCabin(), at(290, 32) + kUp * 27.5f, 50);
    set.Put(Excavator(), {92, 0, 392}, -8).Put(Container(kTealPaint), at(20, 55), 80);
    set.Put(Container(kRedPaint), at(220, 80), 70);
}

void AddBounds(Prop& set) {
    // Made once and placed many times below.
    const Prop cone = TrafficCone(), barrier = RoadBarrier(), tree = LeafyTree(kSummerLeaves, 2);
    for (const float side : kSides) {
        for (const float z : {45.f, 90.f, 128.f, 155.f, 200.f, 270.f, 345.f})
            set.Put(cone, BesideLane(side, z, 4));
        set.Put(barrier, {side * 48 - 14, 0, 380}, side * 8)
            .Put(barrier, BesideLane(side, 28, 18), side * 50);
        // The side fences stand at x -215 and 215 and run from z -110 to 490. The two end fences
        // are 430 long, which is just the distance between them, so the site is closed all round.
        set.Put(Hoarding(600), {side * 215, 0, 190}, side * 90);
        for (const Vec2 spot : {Vec2(150, 520), {205, 515}, {250, 400}, {250, 250}})
            set.Put(tree, {side * spot.x, 0, spot.y}, spot.y, 1.1f);
    }
    set.Put(Hoarding(430), {0, 0, 488}).Put(Hoarding(430), {0, 0, -108}, 180);
}

}  // namespace

Location BuildingSite() {
    Location site{.atmosphere = NoonAir(), .sunAngles = {44, -48, 0}};
    AddLeftSide(site.set);
    AddRightSide(site.set);
    // The block's origin is its left end, so its 168 units of width reach from x -112 to 56, and
    // the crane at 84 stands clear of it.
    site.set.Put(UnfinishedBlock(), {-112, 0, 432})
        .Put(TowerCrane(228, 210, kYellowPaint), {84, 0, 450}, -24);
    AddBounds(site.set);
    AddSkyline(site.set);
    site.set.Put(Earth());
    return site;
}

}  // namespace content::scenery
