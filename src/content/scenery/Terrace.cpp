// From a covered terrace into a walled garden at sunset: lanterns, blossom, a gate house, long shadows.

#include "content/scenery/Flooring.h"
#include "content/scenery/Furniture.h"
#include "content/scenery/Locations.h"
#include "content/scenery/Nature.h"

namespace content::scenery {
namespace {

// Lays out the deck, the canopy above it and the garden beyond as one Location. Helpers that
// return a Prop or Shape model things around an origin, while the Add... functions place them in
// the shared set, mostly once per side of the lane. The deck runs from z = -85 to 52 and the
// garden on to 415, between walls at x = -150 and 150. LaneHeight() and BesideLane() decide where
// things may hang or stand near the lane, so the lane itself is not repeated here.
constexpr float kDeckEnd = 52;
constexpr float kDeckBack = -85;
constexpr float kCeiling = 62;
constexpr float kYardHalfWidth = 150;
constexpr float kYardEnd = 415;

constexpr Color kLacquer = Rgb(0xc8402f);
constexpr Color kTiles = Rgb(0x4b5583);
constexpr Color kWhitewash = Rgb(0xf7e8d8);
constexpr Color kStone = Rgb(0xc9bcb4);
constexpr Tones kBlossom{Rgb(0xe06f9c), Rgb(0xffd0dc)};
constexpr Tones kMaple{Rgb(0xc2452d), Rgb(0xffac45)};

Prop Yard() {
    // The boards lighten from z = -15 under the canopy to the garden edge at 52; z = 18.5 is
    // halfway.
    const auto wood = [](Vec3 p) { return Lerp(Rgb(0x6b4a38), Rgb(0xb98a62), (p.z + 15) / (kDeckEnd + 15)); };
    const auto paving = [](Vec3 p) { return Lerp(Rgb(0xc2b5a2), Rgb(0xe2d8b8), Blotches(p, 40)); };
    const auto grass = [](Vec3 p) { return Lerp(Rgb(0x6a9c45), Rgb(0xa5c457), Blotches(p, 35)); };
    constexpr float kPath = 27;
    Prop yard;
    yard.Add(Patch({-90, kDeckEnd}, {90, kDeckEnd + 3}, 3).Paint(kDarkTimber), Coat::Marking);
    yard.Add(Patch({kPath, kDeckEnd}, {kPath + 2.5f, kYardEnd}, 2).Paint(Rgb(0x9d918f)).Mirror(),
             Coat::Marking);
    // One petal serves both colours; it is copied before painting, since Paint changes the shape
    // it is called on.
    const Shape petal = LaidFlat(Shape::Ring(0, 0.5f, 5).Scale({0.7f, 1.2f, 1}), {}, 4);
    yard.Add(Strewn({Shape(petal).Paint(kBlossom.light), Shape(petal).Paint(Rgb(0xff9fbd))}, 170, 30, 170, 1),
             Coat::Marking);
    // The ground pieces meet without overlapping: deck to x = 90, then path to 27, inner lawn from
    // 27 to 90, outer lawn from 90 to 150, and the outskirts around them. Move a shared edge in
    // both neighbours, or a gap opens.
    yard.Add(Lay({{-90, kDeckBack}, {90, kDeckEnd}, {3.6f, 46}, 0.2f, 0.41f, 0.07f}, wood), Coat::Ground);
    yard.Add(Lay({{-kPath, kDeckEnd}, {kPath, kYardEnd}, {9, 13}, 0.4f, 0.5f, 0.06f}, paving), Coat::Ground);
    yard.Add(
        Sheet(Cuts(kPath, 90, 16), Cuts(kDeckEnd, kYardEnd, 8, 0.12f)).Mirror().Paint(OncePerPoint(grass)),
        Coat::Ground);
    // Just one cell across, so its colours vary more coarsely than those of the lawn beside the
    // path.
    yard.Add(Sheet({90, kYardHalfWidth}, Cuts(kDeckBack, kYardEnd, 40)).Mirror().Paint(grass), Coat::Ground);
    return yard.Add(Outskirts({-kYardHalfWidth, kDeckBack}, {kYardHalfWidth, kYardEnd}, Rgb(0x6a9c45)),
                    Coat::Ground);
}

// It hangs from the origin, and is 9 long.
Prop PaperLantern(Color paper) {
    // The glow is strongest on the side facing -z at y = -4, the widest ring: the share there is
    // about 0.79. It falls off towards the flanks and both ends.
    const auto lit = [=](Vec3 p) {
        return Lerp(paper, Rgb(0xffe9a0), -p.z / 3.6f - std::abs(p.y + 4) / 4 - 0.1f);
    };
    const Shape body =
        Shape::Lathe({{1.3f, -6.6f}, {2.7f, -5.6f}, {3.2f, -4}, {2.7f, -2.4f}, {1.3f, -1.4f}}, 8);
    Shape fittings = Shape::Lathe({{0, -7.1f}, {1.4f, -7.1f}, {1.4f, -6.5f}}, 6);
    // This paints base and cap together. The tassel is painted on its own and added afterwards, so
    // it keeps its yellow.
    fittings.Add(Shape::Lathe({{1.4f, -1.5f}, {1.4f, -0.9f}, {0, 0}}, 6)).Paint(kDarkTimber);
    fittings.Add(Strut({0, -7, 0}, {0, -9, 0}, 0.5f).Paint(kYellowPaint));
    return Prop()
        .Add(Shape(body).Paint(lit), Coat::Glow)
        .Add(fittings, Coat::Backdrop)
        .Add(Halo(8, Rgb(0xffc46a, 0.6f)).Move({0, -4, 0}), Coat::Veil);
}

Prop StoneLantern() {
    Shape stone = Shape::Lathe({{5, 0}, {4.4f, 2}, {2, 3}, {1.8f, 10}, {4.6f, 12}, {4.6f, 13}, {0, 13}}, 6);
    stone.Add(Shape::Lathe({{0, 18}, {7, 18}, {3, 20.5f}, {1, 22.5f}, {1.6f, 23.6f}, {0, 25}}, 6));
    for (int post = 0; post < 6; ++post)
        stone.Add(Strut({3.2f, 13, 0}, {3.2f, 18, 0}, 0.9f), {}, 60.f * post);
    // The lit core has a radius of 3 and sits just inside the six posts at 3.2, so it shows
    // through the gaps. The halo is centred on the opening, halfway between y = 13 and 18.
    return Prop()
        .Solid(stone.Paint(kStone.Shaded(0.8f), kStone), Surface::Masonry)
        .Add(Shape::Lathe({{3, 13}, {3, 18}}, 6).Paint(kLamplight, Rgb(0xffb347)), Coat::Glow)
        .Add(Halo(11, Rgb(0xffc46a, 0.7f)).Move({0, 15.5f, -4}), Coat::Veil);
}

// A hipped roof of ribbed tiles whose corners sweep up; `size` is taken at its eaves.
Shape SweptRoof(Vec3 size) {
    const auto sweep = [=](Vec3 p) {
        // On the unit grid `out` runs from 0 in the centre to 1 at the rim, and `corner` is 1 at
        // the four corners. The height is therefore size.y in the centre, 0 halfway along an edge
        // and 0.3 * size.y at a corner. Points beyond 0.5 would make pow() return NaN.
        const float out = 2 * std::max(std::abs(p.x), std::abs(p.z)), corner = 4 * std::abs(p.x * p.z);
        const float ridge = (size.x - size.z) / 2 * p.x * 2;
        return Vec3(p.x * size.z + ridge,
                    size.y * (std::pow(1 - out, 1.5f) + 0.3f * corner * corner * corner), p.z * size.z);
    };
    // Painted before the deformation, while p.x still runs from -0.5 to 0.5 and p.x * 12 + 6
    // counts the twelve columns.
    const Shape slopes =
        Shape::Grid({1, 1}, {12, 6})
            .PaintFaces([](Vec3 p) { return kTiles.Shaded(static_cast<int>(p.x * 12 + 6) % 2 ? 1 : 1.16f); })
            .Deform(sweep);
    // The grid has one visible side, so a reversed copy slightly lower forms the underside of the
    // eaves.
    return WithDetail(Shape(slopes), Detail::Tiles)
        .Add(Shape(slopes).InsideOut().Move({0, -0.6f, 0}).Paint(kLacquer.Shaded(0.75f)));
}

// One floor of a timber building, with lit paper screens between its posts.
Prop Storey(Vec3 size, int bays, float roofHeight) {
    const float half = size.x / 2, pitch = size.x / bays, front = -size.z / 2;
    Prop storey;
    storey.Solid(WithDetail(Pillar({}, size, kWhitewash), Detail::Plaster), Surface::Soft);
    storey.Add(Row(Pillar({-half, 0, front}, {3, size.y, 3}, kLacquer), bays + 1, {pitch, 0, 0}));
    storey.Add(Slab({-half - 3, size.y - 4, front - 2}, {half + 3, size.y, 2 - front}, kLacquer));
    // A quarter of one bay's screen, repeated 2 by 2. With a pitch of 16.8 the panes cover 3.5 to
    // 8 and 8.8 to 13.3 from the post, which leaves equal margins at both posts. The pitch must
    // exceed 7.8, or a pane has no width.
    const Shape pane = Panel({3.5f - half, size.y * 0.3f}, {pitch / 2 - 0.4f - half, size.y * 0.52f},
                             front - 0.4f, Rgb(0xffcd78));
    storey.Add(
        Row(Row(Row(pane, 2, {pitch / 2 - 3.1f, 0, 0}), 2, {0, size.y * 0.24f, 0}), bays, {pitch, 0, 0}),
        Coat::Glow);
    storey.Add(SweptRoof({size.x + 30, roofHeight, size.z + 30}).Move({0, size.y - 1, 0}));
    // The roof is blocked by a plain box of half its height over the body; the eaves reach 15
    // further out on each side.
    return storey.Block({{-half, size.y, front}, {half, size.y + roofHeight / 2, -front}}, Surface::Masonry);
}

Prop GateHouse() {
    Prop gate = Storey({84, 40, 30}, 5, 22);
    gate.Put(Storey({48, 24, 20}, 3, 22), {0, 50, 0});
    // Depths are stacked towards the viewer: wall at -15, panes at -15.4, door at -16, arrows at
    // -16.4. Keep that order, or one hides the next.
    gate.Add(Stripes({-8, 0}, {8, 35}, -16, 2, kLacquer.Shaded(0.7f), kLacquer.Shaded(0.62f)));
    gate.Add(CrossedArrows(kYellowPaint).Scale(6).Move({0, 21, -16.4f}));
    // Under the overhanging eaves, clear of the body, which ends at x = 42. At 1.5 times the size
    // they reach down to y = 26.5.
    for (const float side : kSides) gate.Put(PaperLantern(kRedPaint), {side * 48, 40, -26}, 0, 1.5f);
    return gate;
}

Prop Pagoda() {
    Prop pagoda;
    for (int floor = 0; floor < 4; ++floor) {
        const float width = 52 - 8.f * floor;
        pagoda.Put(Storey({width, 26, width}, 2, 24), {0, 34.f * floor, 0});
    }
    // The top roof peaks at 102 + 25 + 24 = 151, so the spire starts 5 inside it.
    return pagoda.Add(Shape::Cone(2.4f, 36, 5).Move({0, 146, 0}).Paint(kYellowPaint));
}

// It runs along x, around the origin.
Prop GardenWall(float length) {
    const float half = length / 2;
    Shape wall = WithDetail(Slab({-half, 6, -2}, {half, 27, 2}, kWhitewash), Detail::Plaster)
                     .Add(Slab({-half, 0, -3}, {half, 6, 3}, kStone.Shaded(0.8f)));
    // Rounded down, then the spacing is stretched to fit, so the last pillar lands on the far end:
    // a length of 500 gives 16 bays of 31.25. The length must be at least 30, or the spacing is
    // divided by zero.
    const int bays = static_cast<int>(length / 30);
    wall.Add(Row(Pillar({-half, 0, 0}, {2.6f, 27, 5.4f}, kLacquer), bays + 1, {length / bays, 0, 0}));
    return Prop().Solid(wall.Add(GableRoof({length, 6, 13}, kTiles), {0, 27, 0}), Surface::Masonry);
}

// The roof over the archers, on lacquered posts, with a fretwork frieze and lanterns along its edge.
Prop Canopy() {
    constexpr float kHalf = 90, kEdge = 72, kPost = 44;
    Prop canopy;
    canopy.Solid(Slab({-kHalf, kCeiling, kDeckBack}, {kHalf, kCeiling + 6, kEdge + 6}, kTimber),
                 Surface::Soft);
    canopy.Add(Row(Slab({-kHalf, kCeiling - 2, kDeckBack}, {2 - kHalf, kCeiling, kEdge + 8}, kLacquer), 20,
                   {9.4f, 0, 0}));
    canopy.Solid(Slab({-kHalf, kCeiling - 5.5f, kEdge - 2}, {kHalf, kCeiling - 2, kEdge + 2}, kLacquer),
                 Surface::Soft);
    // 33 bars with 32 gaps of 2.75 fill the 88 between the inner posts. Moved to kCeiling - 9.5,
    // their tops meet the underside of the beam.
    Shape frieze =
        Row(Strut({-kPost, 0, 0}, {-kPost, 4, 0}, 0.6f), 33, {kPost / 16, 0, 0}).Paint(kYellowPaint);
    frieze.Add(Strut({-kPost, 0, 0}, {kPost, 0, 0}, 1).Paint(kLacquer));
    canopy.Add(frieze.Move({0, kCeiling - 9.5f, kEdge}));
    for (const float side : kSides) {
        for (const Vec2 spot :
             {Vec2(kPost, kEdge), {kHalf - 4, kEdge}, {kHalf - 4, 0}, {kHalf - 4, kDeckBack + 4}}) {
            const Vec3 foot(side * spot.x, 0, spot.y);
            canopy.Solid(Shape::Cylinder(2.6f, kCeiling, 8).Paint(kLacquer).Smooth().Move(foot),
                         Surface::Soft);
            canopy.Add(Shape::Taper(4.4f, 3.4f, 3, 8).Paint(kStone).Move(foot));
        }
        canopy.Put(PaperLantern(kRedPaint), {side * 20, kCeiling - 8, kEdge - 1});
        canopy.Put(ArrowRack(), {side * 48, 0, 22}, side * 30)
            .Put(Bench(kLacquer), {side * 70, 0, -10}, side * 90);
    }
    // Screens are on the -z side of a storey; the half turn makes them face the deck, flush with
    // its back edge.
    return canopy.Put(Storey({2 * kHalf, kCeiling, 20}, 9, 20), {0, 0, kDeckBack - 10}, 180);
}

void AddLanternStrings(Prop& set) {
    constexpr float kSag = 8;
    const std::array lanterns{PaperLantern(kRedPaint), PaperLantern(kOrangePaint)};
    for (const float z : {150.f, 250.f}) {
        // The rope sags by kSag, so its lowest point is 10 above LaneHeight(z). A lantern is 9
        // long, which leaves 1 to spare; raise the 10 if lanterns get longer.
        const Vec3 top = kUp * (LaneHeight(z) + kSag + 10);
        const Vec3 left = BesideLane(kLeftSide, z, 6), right = BesideLane(kRightSide, z, 6);
        set.Add(Rope(left + top, right + top, kSag, 0.35f).Paint(kDarkTimber), Coat::Backdrop);
        // Half the span divided by 8, so lanterns hang about 16 apart. The loop skips both ends,
        // where the poles stand, and with fewer than two gaps hangs none.
        const int gaps = static_cast<int>(right.x / 8);
        for (int i = 1; i < gaps; ++i)
            set.Put(lanterns[i % 2], OnRope(left + top, right + top, kSag, static_cast<float>(i) / gaps));
        for (const Vec3 foot : {left, right})
            set.Solid(Shape::Taper(1.4f, 0.9f, top.y + 3, 6).Move(foot).Paint(kLacquer), Surface::Soft);
    }
}

void AddGarden(Prop& set) {
    const Prop lantern = StoneLantern(), cherry = LeafyTree(kBlossom, 2), maple = LeafyTree(kMaple, 3);
    const Prop pine = Pine(kNeedles, 1);
    for (const float side : kSides) {
        for (const float z : {110.f, 195.f, 285.f}) set.Put(lantern, BesideLane(side, z, 9));
        set.Put(lantern, {side * 58, 0, 384});
        for (const float z : {140.f, 225.f, 335.f}) {
            // Only the bush at z = 225 blossoms. The position doubles as the turn, so that copies
            // do not look alike.
            set.Put(Bush(z > 200 && z < 300 ? kBlossom : kSummerLeaves, 1), BesideLane(side, z, 17), z);
            set.Put(Boulder(kStone, 3), BesideLane(side, z + 26, 15), z);
        }
        set.Put(cherry, BesideLane(side, 215 - 45 * side, 42), 30 * side)
            .Put(maple, BesideLane(side, 290 + 30 * side, 40), 0, 0.9f);
        set.Put(cherry, {side * 104, 0, 402}, 80, 0.8f).Put(pine, {side * 128, 0, 100});
        // These three stand outside the walls, beyond x = 150 or z = 415, and show above them.
        set.Put(maple, {side * 165, 0, 470}, 50)
            .Put(pine, {side * 205, 0, 400}, 0, 1.3f)
            .Put(pine, {side * 70, 0, 480}, 0, 0.8f);
        // The wall is modelled along x, hence the quarter turn and the centre at z = 165.
        set.Put(GardenWall(kYardEnd - kDeckBack), {side * kYardHalfWidth, 0, (kYardEnd + kDeckBack) / 2}, 90);
    }
    set.Put(GateHouse(), {0, 0, kYardEnd}).Put(GardenWall(2 * kYardHalfWidth), {0, 0, kYardEnd});
}

void AddDistance(Prop& set) {
    set.Add(Hill({260, 95, 200}, {Rgb(0x50705f), Rgb(0x7f9060)}, 1).Move({190, 0, 860}), Coat::Backdrop);
    // It stands on the hill placed above; move the two together.
    set.PutFar(Pagoda(), {165, 85, 820}, 20, 1.05f);
    set.Add(MountainRing(1500, 270, 6).Paint(Rgb(0xf0a088), Rgb(0x9a5f9e)).Mottle(0.03f), Coat::Glow);
    set.Put(SettingSun(-9.5f, 11)).Add(Clouds(kEveningClouds, 1.7f, 2), Coat::Glow);
}

}  // namespace

Location Terrace() {
    // The light comes in at 23 degrees and travels mostly towards -z, so shadows fall towards the
    // deck, about 2.4 times as long as things are high.
    Location terrace{.atmosphere = EveningAir(), .sunAngles = {23, 152, 0}};
    terrace.set.Put(Canopy());
    AddLanternStrings(terrace.set);
    AddGarden(terrace.set);
    AddDistance(terrace.set);
    terrace.set.Put(Yard());
    return terrace;
}

}  // namespace content::scenery
