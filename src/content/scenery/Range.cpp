// An archery range on a summer's day: a mown field between fences and trees, a pavilion, hills.

#include "content/scenery/Furniture.h"
#include "content/scenery/Locations.h"
#include "content/scenery/Nature.h"
#include "engine/core/Random.h"

namespace content::scenery {
namespace {

constexpr Tones kGrass{Rgb(0x5fae3c), Rgb(0x8fcb48)};
constexpr float kButtHeight = 30;
constexpr Color kStraw = Rgb(0xeec65c);
constexpr Color kPath = Rgb(0xdcbd84);

constexpr Color kDryGrass = Rgb(0xc2bd68);
constexpr Color kClover = Rgb(0x3f9440);

// The mown green, finer where the camera comes down to it: a stripe is cut into columns there, and its
// colour wanders in small mottles as well as in large blotches.
Shape MownSheet(float left, float right, const std::vector<float>& zs, bool lighter) {
    constexpr float kColumn = 3, kFineReach = 66;
    const bool fine = std::max(std::abs(left), std::abs(right)) <= kFineReach;
    const std::vector<float> xs = fine ? Cuts(left, right, kColumn) : std::vector{left, right};
    return Sheet(xs, zs).Paint(OncePerPoint([=](Vec3 p) {
        const Color grass = Lerp(kGrass.dark, kGrass.light, Blotches(p, 42));
        const Color parched = Lerp(grass, kDryGrass, 0.6f * std::max(0.f, Blotches(p, 23) - 0.6f));
        return parched.Shaded((lighter ? 1.02f : 0.92f) * (0.92f + 0.16f * Blotches(p, 3.5f)));
    }));
}

// Flat spots scattered over the lane from `nearest` to `farthest`, each with a rim of the outer colour
// around a heart of the inner one, so that it fades into the grass.
constexpr float kFineSpots = 110;
Shape Spots(Color outer, Color inner, Vec2 radii, int count, float nearest, float farthest, int seed) {
    RandomStream random(seed);
    Shape spots;
    for (int i = 0; i < count; ++i) {
        const float z = nearest * std::pow(farthest / nearest, random.Value());
        const Vec3 at(random.Float(-1, 1) * LaneHalfWidth(z), 0, z);
        const Vec2 size = radii * random.Float(0.6f, 1.3f);
        // Far off, a spot is a smudge a few pixels high, and its outline needs fewer corners.
        const int sides = z < kFineSpots ? 22 : 12;
        spots.Add(Blot(at, size, 1, seed + i, sides).Paint(outer));
        spots.Add(Blot(at, size * 0.55f, 2, seed + i + 7, sides).Paint(inner));
    }
    return spots;
}

// Where a leaf's rim runs, from the stalk round its far end: a rounded wedge along +z, nicked at the tip.
constexpr int kLeafRim = 5;
Vec3 LeafRim(int k) {
    const float turn = Radians(-135 + 270.f * k / (kLeafRim - 1));
    const float reach = k == kLeafRim / 2 ? 0.3f : 0.38f;
    return Vec3(std::sin(turn) * reach, 0, 0.36f + std::cos(turn) * reach);
}

// A sprig of clover: three round leaves about a stalk. Each is cupped up from the stalk at a tilt of its
// own and folded along its middle, so that the sun lights its halves apart; it is dark at the heart and
// pale at the rim, and casts a soft shadow of its own shape on the grass, away from the sun.
Shape CloverSprig(int seed) {
    const Color heart = kClover.Shaded(0.62f), rim = kClover.Shaded(1.3f);
    const Color shade = Lerp(kGrass.dark, kBlack, 0.3f);
    // The sun stands high in the south-west.
    const Vec3 shadowShift(0.3f, 0, 0.24f);
    const float height = 0.28f + 0.08f * Scatter(Vec3(seed), 1);
    Shape leaves, shadow;
    for (int i = 0; i < 3; ++i) {
        const Vec3 jitter(Scatter(Vec3(seed, i, 0)), Scatter(Vec3(seed, i, 1)), Scatter(Vec3(seed, i, 2)));
        const Vec3 stalk(0, 0, 0.04f);
        Shape leaf, lobe;
        for (int k = 1; k < kLeafRim; ++k) {
            // The sides rise above the middle: a shallow V.
            const auto folded = [](int n) { return LeafRim(n) + kUp * (0.16f * std::abs(LeafRim(n).x)); };
            leaf.Add(Shape::Polygon({stalk, folded(k - 1), folded(k)}));
        }
        lobe.Add(Shape::Polygon({stalk, LeafRim(0), LeafRim(kLeafRim / 2)}))
            .Add(Shape::Polygon({stalk, LeafRim(kLeafRim / 2), LeafRim(kLeafRim - 1)}));
        const float yaw = 120.f * i + 14 * jitter.x;
        leaves.Add(leaf.Turn({-14 - 9 * jitter.y, 0, 0}).Scale(1 + 0.12f * jitter.z).Turn({0, yaw, 0}));
        shadow.Add(lobe.Scale(1.1f).Turn({0, yaw, 0}));
    }
    // Canted a little towards the bow, so that it shows from the shooting line as well as from above.
    leaves.Turn({-10 - 6 * Scatter(Vec3(seed), 2), 0, 0}).Move({0, height, 0}).Paint([=](Vec3 p) {
        return Lerp(heart, rim, std::min(1.f, glm::length(Vec2(p.x, p.z)) / 0.55f));
    });
    return leaves.Add(shadow.Move(shadowShift + kUp * 0.14f).Paint(shade));
}

// A few short blades, which stand thick where shots come down, so that the grass looks cut up close.
Shape Stubble(int seed) {
    const Tones blades{Rgb(0x4f9c35), Rgb(0xa6dc55)};
    Shape stubble;
    for (int i = -1; i <= 1; ++i) {
        const float height = 0.55f + 0.25f * Scatter(Vec3(i), seed);
        stubble.Add(
            Shape::Polygon({{0.2f * i - 0.12f, 0, 0}, {0.35f * i, height, 0.15f}, {0.2f * i + 0.12f, 0, 0}}));
    }
    return stubble.Paint(blades.dark, blades.light);
}

Prop Lawn() {
    constexpr float kStripe = 9;
    const Vec2 min(-16.5f * kStripe, -90), max(16.5f * kStripe, 430);
    const std::vector<float> xs = Cuts(min.x, max.x, kStripe), zs = Cuts(min.y, max.y, 3, 0.025f);
    Prop lawn;
    for (std::size_t i = 1; i < xs.size(); ++i)
        lawn.Add(MownSheet(xs[i - 1], xs[i], zs, i % 2), Coat::Ground);
    lawn.Add(Outskirts(min, max, Lerp(kGrass.dark, kGrass.light, 0.4f)), Coat::Ground);

    for (const float z : {80.f, 150.f, 230.f, 320.f}) {
        const float half = LaneHalfWidth(z) + 4;
        lawn.Add(Patch({-half, z}, {half, z + 0.7f + z / 110}, 3).Paint(Rgb(0xe9f5d2)), Coat::Marking);
    }
    const Color dryRim = Lerp(kGrass.light, kDryGrass, 0.22f), dryHeart = Lerp(kGrass.light, kDryGrass, 0.6f);
    lawn.Add(Spots(dryRim, dryHeart, {2.8f, 1.9f}, 48, 40, 300, 11), Coat::Marking);
    lawn.Add(Spots(kClover.Shaded(1.08f), kClover, {2.6f, 1.8f}, 44, 36, 280, 29), Coat::Marking);
    const Tones blades{Rgb(0x62b53c), Rgb(0xb9ea62)};
    const std::vector tufts{Tuft(blades, 1), Tuft(blades, 2), Tuft(blades, 3)};
    lawn.Add(Strewn(tufts, 230, 32, 210, 1), Coat::Marking);
    // These are for the camera that rides the arrow.
    lawn.Add(Strewn(tufts, 320, 120, 380, 4), Coat::Marking);
    // The stubble thins out where its blades would be specks from the bow. The clover stays: the cameras
    // that look at a hit see it beside the targets.
    constexpr float kSpecksFrom = 90;
    lawn.Add(Strewn({Stubble(1), Stubble(2), Stubble(3)}, 1500, 30, 260, 6, kSpecksFrom), Coat::Marking);
    lawn.Add(Strewn({CloverSprig(1), CloverSprig(2), CloverSprig(3)}, 300, 40, 300, 5), Coat::Marking);
    return lawn.Add(Strewn({Daisy(kWhite), Daisy(kWhite), Daisy(Rgb(0xffe14d))}, 70, 33, 130, 2),
                    Coat::Marking);
}

// The trodden strip on which the archers stand, with the line that they keep behind.
Prop FiringLine() {
    const auto ragged = [](Vec3 p) { return p + kForward * (p.z > 28 ? 2.5f * Noise(p / 7.f) : 0); };
    Prop line;
    line.Add(
        Sheet(Cuts(-70, 70, 3.5f), {-30, 10, 24, 31}).Deform(ragged).Move({0, 0.05f, 0}).Paint([](Vec3 p) {
            return kPath.Shaded(0.88f + 0.14f * Blotches(p, 9));
        }),
        Coat::Marking);
    line.Add(Patch({-60, 26}, {60, 26.5f}, 3).Paint(kChalk), Coat::Marking);
    line.Add(Strewn({Pebble(kConcrete, 1), Pebble(kPath, 2)}, 14, 21, 30, 3), Coat::Marking);
    for (const float side : kSides) {
        line.Put(ArrowRack(), {side * 42, 0, 14}, side * 30);
        line.Put(Bench(kTimber), {side * 56, 0, -8}, side * 90);
        line.Put(Barrel(), {side * 54, 0, 24});
    }
    return line;
}

// It runs along x from the origin.
Prop Fence(float length) {
    const int bays = static_cast<int>(length / 17);
    Shape fence = Row(Shape::Lathe({{1.2f, 0}, {1.2f, 12}, {0, 13.5f}}, 4), bays + 1, {length / bays, 0, 0});
    fence.Add(Row(Strut({0, 4.5f, 0}, {length, 4.5f, 0}, 1.3f), 2, {0, 5, 0}));
    return Prop().Solid(fence.Paint(kChalk), Surface::Soft);
}

// Courses of bales, each one shorter than the one below.
Prop HayStack(int width, int courses) {
    Shape bale = Pillar({}, {13.4f, 7.6f, 9}, kStraw).Paint(kStraw.Shaded(0.76f), kStraw);
    WithDetail(bale, Detail::Straw);
    bale.Add(Panel({3, 0}, {3.6f, 7.6f}, -4.6f, kTimber).Mirror());
    Prop stack;
    for (int course = 0; course < courses; ++course) {
        const int count = width - course;
        stack.Solid(Row(bale, count, {14, 0, 0}).Move({-7.f * (count - 1), 7.6f * course, 0}).Mottle(0.05f),
                    Surface::Soft);
    }
    return stack;
}

Prop Tent(Color stripe) {
    constexpr int kGores = 12;
    const auto gores = [=](Vec3 p) {
        const float turn = std::atan2(p.z, p.x) / (2 * kPi) + 1;
        return static_cast<int>(turn * kGores) % 2 ? stripe : kChalk;
    };
    const Shape canvas = WithDetail(
        Shape::Lathe({{19, 0}, {18, 19}, {21, 18}, {21, 21}, {8, 31}, {0, 42}}, kGores).PaintFaces(gores),
        Detail::Cloth);
    return Prop()
        .Add(canvas)
        .Add(Shape::Polygon({{-6, 0, -19.3f}, {0, 17, -18.6f}, {6, 0, -19.3f}}).Paint(Rgb(0x4a3a40)))
        .Block({{-15, 0, -15}, {15, 27, 15}}, Surface::Soft)
        .Put(FlagPole(22, stripe), {0, 40, 0}, 0, 0.55f);
}

// The club house: a veranda under a red roof, with the club's arms on its gable.
Prop Pavilion() {
    const Color wall = Rgb(0xf6e7c6), roof = Rgb(0xcf5a41), glass = Rgb(0x4f86ad);
    Prop house;
    house.Solid(WithDetail(Slab({-56, 0, 0}, {56, 38, 40}, wall), Detail::Plaster), Surface::Soft);
    house.Add(GableRoof({128, 27, 64}, roof).Move({0, 37, 16}))
        .Block({{-60, 37, 0}, {60, 54, 32}}, Surface::Soft);
    house.Add(Row(Pillar({-58, 0, -13}, {2.4f, 37, 2.4f}, kChalk), 3, {19, 0, 0}).Mirror());
    house.Add(Row(Strut({-58, 6, -13}, {-20, 6, -13}, 1.3f), 2, {0, 5, 0}).Paint(kChalk).Mirror());
    Shape window = Panel({-7, 14}, {7, 31}, -0.3f, kChalk);
    window.Add(Row(Panel({-5.8f, 15.2f}, {-0.5f, 29.8f}, -0.6f, glass), 2, {6.3f, 0, 0}));
    house.Add(Row(window, 2, {19, 0, 0}).Move({28, 0, 0}).Mirror());

    house.Solid(WithDetail(Slab({-19, 0, -17}, {19, 58, 20}, wall), Detail::Plaster), Surface::Soft);
    house.Add(WithDetail(GableRoof({40, 19, 38}, wall), Detail::Plaster).Turn({0, 90, 0}).Move({0, 58, 3}));
    house.Add(WithDetail(
        Shape::Extrude({{0, 76}, {24, 52}, {24, 57}, {0, 81}}, 46).Paint(roof).Mirror().Move({0, 0, 2}),
        Detail::Tiles));
    house.Add(Stripes({-8, 0}, {8, 26}, -17.3f, 4, kDarkTimber, kDarkTimber.Shaded(1.15f)));
    house.Add(Stripes({-14, 26}, {14, 31}, -18, 7, kRedPaint, kChalk));
    house.Add(Wheel(11, 1, 16)
                  .Paint(Rgb(0x2c6a57))
                  .Add(CrossedArrows(kYellowPaint), {0, 0, -0.8f}, 0, 9)
                  .Move({0, 50, -17.5f}));
    return house.Put(FlagPole(24, kYellowPaint), {0, 79, -10});
}

// The bank that stops arrows. Its plain face is what most targets are seen against.
Prop Butt() {
    constexpr float kHalf = 72;
    Prop butt;
    const Shape sleeper = Slab({-kHalf, 0, -0.6f}, {kHalf, 5, 0}, Rgb(0xd9bd8c));
    butt.Add(Row(sleeper, 6, {0, 5, 0}).Mottle(0.05f));
    butt.Add(Row(Pillar({-kHalf, 0, -2}, {3, kButtHeight + 2, 3}, Rgb(0xbb9763)), 7, {kHalf / 3, 0, 0}));
    return butt.Solid(WithDetail(Slab({-kHalf, 0, 0}, {kHalf, kButtHeight, 90}, kGrass.dark), Detail::Leaves),
                      Surface::Soft);
}

Prop Windmill() {
    Prop mill;
    mill.Add(Shape::Taper(17, 11, 58, 8).Paint(kConcrete, kChalk));
    mill.Add(Shape::Lathe({{14, 57}, {10, 68}, {0, 76}}, 8).Paint(kRedPaint));
    const Shape sail =
        Strut({}, {0, 48, 0}, 1.6f).Paint(kDarkTimber).Add(Panel({0.8f, 11}, {11, 48}, 0, kChalk));
    for (int i = 0; i < 4; ++i) mill.Add(Shape(sail).Turn({0, 0, 28 + 90.f * i}).Move({0, 60, -17}));
    return mill;
}

void AddSidelines(Prop& set) {
    constexpr std::array kFlags{kRedPaint, kYellowPaint, kBluePaint};
    for (const float side : kSides) {
        const Vec3 start = BesideLane(side, 36, 4), end = BesideLane(side, 384, 4);
        set.Put(Fence(glm::distance(start, end)), start, -90 + side * Degrees(std::atan(0.2f)));
        for (int i = 0; i < 3; ++i) {
            set.Put(FlagPole(46, kFlags[i]), BesideLane(side, 215 + 65.f * i, 7), side < 0 ? 180 : 0);
            set.Put(Bush(kSummerLeaves, i), BesideLane(side, 95 + 85.f * i + 14 * side, 19), 70.f * i);
        }
        set.Put(HayStack(2, 2), BesideLane(side, 150 - 25 * side, 22), side * 35);
        set.Put(Boulder(kConcrete, 2), BesideLane(side, 62, 16), side * 40);
    }
    for (const float z : {72.f, 135.f}) {
        const float sag = 9, pennant = 2.2f + z / 70;
        const Vec3 top = kUp * (LaneHeight(z) + sag + 1.4f * pennant + 1);
        const Vec3 left = BesideLane(kLeftSide, z, 7), right = BesideLane(kRightSide, z, 7);
        set.Add(Bunting(left + top, right + top, sag, pennant));
        for (const Vec3 foot : {left, right})
            set.Solid(Shape::Taper(1.3f, 0.8f, top.y + 2, 6).Move(foot).Paint(kTimber), Surface::Soft);
    }
}

void AddFarEnd(Prop& set) {
    set.Put(Butt(), {0, 0, 425}).Put(Pavilion(), {0, kButtHeight, 462});
    set.Put(Tent(kRedPaint), {-98, 0, 424}).Put(Tent(kBluePaint), {98, 0, 424});
    set.Put(Tent(kOrangePaint), BesideLane(kRightSide, 300, 36), 50);
    for (const float side : kSides) set.Put(HayStack(3, 3), {side * 76, 0, 388}, side * 12);
}

void AddWoods(Prop& set) {
    const std::array trees{LeafyTree(kSummerLeaves, 1), Pine(kNeedles, 2), LeafyTree(kLimeLeaves, 3),
                           Pine(kNeedles, 4)};
    RandomStream random(5);
    int planted = 0;
    const auto plant = [&](Vec3 spot, float scale) {
        const float yaw = random.Float(0, 360);
        set.Put(trees[planted++ % trees.size()], spot, yaw, scale * random.Float(0.9f, 1.15f));
    };
    for (const float side : kSides) {
        for (const float z : {90.f, 175.f, 250.f, 345.f}) plant(BesideLane(side, z + 12 * side, 52), 1.2f);
        for (const float z : {-60.f, 30.f, 110.f, 190.f, 260.f, 330.f, 410.f})
            plant(BesideLane(side, z, 115), 1.4f);
    }
    for (float x = -215; x < 220; x += 43) {
        if (std::abs(x) > 80) plant({x, 0, random.Float(478, 520)}, 0.85f + std::abs(x) / 330);
    }
}

void AddCountryside(Prop& set) {
    const Tones slopes{Rgb(0x4f9f48), Rgb(0x9ed257)};
    const Prop pine = Pine(kNeedles, 7);
    set.Add(Hill({330, 150, 230}, slopes, 1).Move({160, 0, 860}), Coat::Backdrop);
    set.PutFar(Windmill(), {135, 142, 835}, 15, 1.25f);
    set.Add(Hill({380, 190, 260}, slopes, 2).Move({-270, 0, 1020}), Coat::Backdrop);
    for (const Vec3 spot : {Vec3(-150, 150, 950), {-200, 165, 940}, {-105, 125, 960}, {270, 118, 800}})
        set.PutFar(pine, spot, 0, 0.7f);
    for (float bearing = 42; bearing < 330; bearing += 34.5f)
        set.Add(Hill({340, 150 + 50 * Scatter(Vec3(bearing)), 340}, slopes, 3).Move(AtBearing(bearing, 900)),
                Coat::Backdrop);
    set.Add(MountainRing(1600, 600, 3), Coat::Backdrop);
    set.Add(Clouds(kFairClouds, 1, 4), Coat::Glow);
}

}  // namespace

Location Range() {
    Location range{.atmosphere = NoonAir(), .sunAngles = {46, 52, 0}};
    range.set.Put(FiringLine()).Put(Lawn());
    AddSidelines(range.set);
    AddFarEnd(range.set);
    AddWoods(range.set);
    AddCountryside(range.set);
    return range;
}

}  // namespace content::scenery
