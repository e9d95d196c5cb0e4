/*
 * Builds the toy meshes as painted shapes that face -z: balloon, bomb, doll, villain, drum,
 * lantern, drone and crate. A model starts from one primitive, and further parts are added with
 * their own paint, so order matters: Paint, Turn and Mirror act on what the shape holds at that
 * moment. The marks, RotorHub() and FuseEnd() are shared points: Toys.cpp puts its scoring rings
 * on the same marks and its rotors on the same hubs, so paint and gameplay stay aligned. The
 * functions keep no state between calls and can be used in any order.
 */
#include "content/targets/Models.h"

namespace content::models {
namespace {

constexpr Color kInk = Rgb(0x252a38);
constexpr Color kCream = Rgb(0xfff4dc);
constexpr Color kSkin = Rgb(0xffcfa3);
constexpr Color kGold = Rgb(0xffb52e);
constexpr Color kRed = Rgb(0xe8503f);
constexpr Color kTwine = Rgb(0xd9bd8a);
// The balloon is lifted by this much and its string is made 0.3 longer, so the two meet only while
// both use it.
constexpr float kKnotHeight = 8;

// Two eyes that look along -z, the right one at that point.
Shape Eyes(Vec3 right, float size) {
    Shape eye = Ball(right, {size, size * 1.15f, size * 0.5f}, kWhite, 8);
    return eye
        .Add(Ball(right - kForward * size * 0.35f, Vec3(size * 0.55f, size * 0.6f, size * 0.3f), kInk, 8))
        .Mirror();
}

// Rings of two colours, facing -z. Sunk into a flat face, they need no backs.
enum class Back { Closed, Open };
// From the outside in: cream, the given colour, gold. The front of the gold disc lies exactly at
// `center`, which lets Toys.cpp lay its scoring ring 0.05 before it.
Shape Roundel(Vec3 center, float radius, Color color, int sides = 18, Back back = Back::Closed) {
    Shape rings;
    for (int i = 0; i < 3; ++i) {
        // With radius 6 the discs are 6, 4 and 2 wide at heights 0.84, 0.92 and 1. The steps keep
        // the inner faces in front of the outer ones.
        const float r = radius * (3 - i) / 3, height = 0.84f + 0.08f * i;
        // The open profile starts at the edge, not at the axis, and so leaves out the hidden back
        // disc.
        const Shape disc = back == Back::Open ? Shape::Lathe({{r, 0}, {r, height}, {0, height}}, sides)
                                              : Shape::Cylinder(r, height, sides);
        rings.Add(FacingPlayer(disc).Paint(i == 1 ? color : i == 0 ? kCream : kGold), center + kForward);
    }
    return rings;
}

Shape Skull() {
    Shape skull = Ball({0, 0.3f, 0}, {1.5f, 1.3f, 0.5f}, kCream);
    skull.Add(Shape::RoundedBox({1.6f, 1.2f, 0.7f}, 0.2f).Paint(kCream).Move({0, -0.9f, 0}));
    return skull.Add(Ball({0.6f, 0.2f, -0.35f}, {0.42f, 0.45f, 0.2f}, kInk, 8).Mirror());
}

// Added to a body that is already flattened to 0.8 in depth, so the depths here are final ones:
// the moustache starts at -2.6, just before a face of about 3.1 * 0.8 = 2.5.
Shape VillainTrim() {
    Shape hat = Shape::Cylinder(4.6f, 0.5f, 14).Add(Shape::Taper(2.9f, 2.4f, 2.8f, 14)).Paint(kInk);
    // As wide as the crown's foot, the band shows because the crown narrows: at its upper edge,
    // 1.2 up, the crown is down to about 2.7.
    hat.Add(Shape::Cylinder(2.9f, 1.2f, 14).Paint(kRed));
    // Tilted before it is lifted. Turned afterwards, it would swing about the feet and land some
    // 2.6 to the side.
    Shape trim = hat.Turn({0, 0, -8}).Move({0, 18.6f, 0});
    // A mask around the head, 0.1 wider than the face at its widest. It spans 16.1 to 17.8, which
    // puts the eyes at 16.95 in its middle.
    trim.Add(Shape::Cylinder(3.35f, 1.7f, 14).Smooth().Paint(kInk).Scale({1, 1, 0.8f}).Move({0, 16.1f, 0}));
    trim.Add(Eyes({1.2f, 16.95f, -2.5f}, 0.6f));
    // The moustache is thin beside the face: four sides round it are enough.
    Shape side =
        Shape::Tube(Spline({{0, 15.4f, -2.6f}, {1.2f, 15, -2.4f}, {2.3f, 15.6f, -2.1f}}), {0.45f, 0.1f}, 4)
            .Paint(kInk);
    side.Add(
        Shape::Tube({{3.4f, 12.2f, 0}, {6.2f, 9.6f, 0}, {4.6f, 7, -1}}, {1.25f, 0.95f}).Smooth().Paint(kInk));
    side.Add(Ball({4.4f, 6.7f, -1.2f}, Vec3(1.2f), kSkin, 8));
    side.Add(Ball({1.8f, 0.7f, -1.5f}, {1.5f, 0.9f, 2.4f}, Rgb(0x6b4423), 8));
    trim.Add(side.Mirror());
    // Goes on the trim and not on the mirrored side, so that one hand alone holds it. Its top at
    // 6.1 reaches into the hand, which ends at 5.5.
    trim.Add(Ball({-5.4f, 3.4f, -1.4f}, {2.5f, 2.7f, 2.2f}, kTwine));
    return trim.Add(Star(1.4f, 0.6f, kGold).Move({-5.4f, 3.4f, -3.45f}));
}

}  // namespace

Shape Balloon(Color rubber) {
    const Shape::Outline profile{{0, 0},       {0.8f, 0},    {0.3f, 0.8f},  {1.8f, 1.9f},  {3.5f, 4.1f},
                                 {4.5f, 6.6f}, {4.5f, 8.4f}, {3.7f, 10.3f}, {2.1f, 11.6f}, {0, 12}};
    Shape skin = Shape::Lathe(profile, 16).Smooth(60).Paint(rubber.Shaded(0.8f), Lerp(rubber, kWhite, 0.2f));
    // The highlight's centre lies about 0.2 inside the skin, so only a shallow cap shows. It is
    // added after the painting, which would otherwise colour it like the rubber.
    return skin.Add(Ball({-1.7f, 9.2f, -3.55f}, {0.6f, 0.95f, 0.35f}, Lerp(rubber, kWhite, 0.85f), 8))
        .Move({0, kKnotHeight, 0});
}

Shape BalloonString() {
    const std::vector<Vec3> path =
        Spline({{}, {0.4f, 2.7f, 0}, {-0.4f, 5.4f, 0}, {0, kKnotHeight + 0.3f, 0}});
    return Shape::Tube(path, {0.13f}, 4).Paint(kCream);
}

// The cord is measured down from the top: with a height of 6 the windings are at 5 and 4.5 and the
// loose end hangs to 3.2. A stake of 2.8 or less would push that end into the ground.
Shape BalloonStake(float height) {
    constexpr Color kWood = Rgb(0xa5703c), kHead = Rgb(0x7c5130), kEarth = Rgb(0x8a6440);
    // Square and thick enough to have been driven in, its head spread by the mallet.
    Shape stake = Shape::Taper(0.75f, 0.6f, height, 4).Turn({0, 45, 0}).Paint(kWood).Mottle(0.15f);
    stake.Add(Shape::Taper(0.7f, 0.55f, 0.4f, 6).Paint(kHead).Move({0, height, 0}));
    // The cord stays wound about it, with the end that the balloon tore from.
    for (const float turn : {1.f, 1.5f})
        stake.Add(Shape::Torus(0.62f, 0.14f, 6, 3).Paint(kCream).Move({0, height - turn, 0}));
    stake.Add(
        Shape::Tube(
            Spline({{0.6f, height - 1.2f, 0}, {1.1f, height - 1.9f, -0.2f}, {1.f, height - 2.8f, -0.5f}}, 2),
            {0.12f, 0.1f}, 4)
            .Paint(kCream));
    // Turned earth around the foot.
    return stake.Add(Ball({0, 0.1f, 0}, {2.3f, 0.8f, 2.3f}, kEarth, 7).Jitter(0.15f));
}

Shape Bomb() {
    // The bands sit 2.1 above and below the middle, where the ball's radius is sqrt(4.5² - 2.1²),
    // about 4; hence their kRadius - 0.5. Their heights are fixed numbers, so a new radius needs
    // new ones.
    constexpr float kRadius = 4.5f;
    Shape bomb = Shape::Sphere(kRadius, 18).Smooth().Paint(kInk, Rgb(0x4c5670)).Move({0, kRadius, 0});
    bomb.Add(Shape::Cylinder(1.5f, 1.6f).Paint(Rgb(0x9aa5b5)).Move({0, 8.4f, 0}));
    // The bands stand proud of the ball's facets with fewer sides than it has; the fuse is thin.
    bomb.Add(Shape::Torus(kRadius - 0.5f, 0.3f, 12, 4)
                 .Paint(kRed)
                 .Move({0, 6.6f, 0})
                 .Add(Shape::Torus(kRadius - 0.5f, 0.3f, 12, 4).Paint(kRed).Move({0, 2.4f, 0})));
    bomb.Add(Shape::Tube(Spline({{0, 9.8f, 0}, {0.3f, 11.2f, 0}, FuseEnd()}), {0.3f}, 4).Paint(kTwine));
    // The ball's front is at -4.5, so at -4.3 the back of the skull is sunk in it and the face
    // stands out.
    return bomb.Add(Skull().Move({0, 4.6f, -4.3f}));
}

// In the bomb's own space, with the foot of the ball at the origin. The fuse is drawn to this
// point, so anything placed here sits on its tip.
Vec3 FuseEnd() {
    return {1.9f, 12, 0};
}

Shape Doll(Color dress) {
    // The body's middle at 5.6 is also kDollPivot in Toys.cpp, about which the doll rocks. Change
    // the two together, or the round foot will no longer roll in place.
    Shape doll = Ball({0, 5.6f, 0}, Vec3(5.6f), dress, 18).Add(Ball({0, 13.6f, 0}, Vec3(3.8f), kSkin, 16));
    doll.Add(Roundel(kDollMark.center, kDollMark.radius, dress)).Add(Eyes({1.3f, 14.3f, -3.3f}, 0.75f));
    // Hides the seam of the two balls, which cut each other at a height of about 10.7 in a circle
    // of radius 2.4.
    doll.Add(Shape::Torus(2.9f, 0.85f, 14).Jitter(0.2f).Paint(kCream).Move({0, 10.5f, 0}));
    doll.Add(Ball({0, 13.2f, -3.8f}, Vec3(0.8f), kRed));
    const std::vector<Vec3> smile =
        Spline({{-1.4f, 12.5f, -3.35f}, {0, 11.8f, -3.35f}, {1.4f, 12.5f, -3.35f}});
    doll.Add(Shape::Tube(smile, {0.2f}, 5).Paint(kRed));
    Shape side =
        Ball({5.3f, 7.8f, -0.6f}, Vec3(1.6f), kCream).Add(Ball({3.5f, 15, 0}, Vec3(1.5f), Rgb(0xf5822a), 8));
    doll.Add(side.Mirror());
    // At 16.2 the head is still about 2.8 wide, just enough to close the foot of the cone.
    doll.Add(Shape::Cone(2.7f, 4.8f, 12).Smooth().Paint(dress).Move({0, 16.2f, 0}));
    return doll.Add(Ball({0, 21.1f, 0}, Vec3(0.9f), kGold, 8));
}

Breakable Villain() {
    // The outline has a ring at each change of colour, so that no face spans two. The six stripe
    // rings run from 6.25 to 12.5 and bulge to 4.2 at the third.
    Shape::Outline profile{{0, 0}, {3, 0}, {3.6f, 5}};
    for (int stripe = 1; stripe <= 6; ++stripe)
        profile.emplace_back(4.2f - 0.06f * (stripe - 3) * (stripe - 3), 5 + 1.25f * stripe);
    profile.insert(profile.end(), {{1.8f, 13.5f}, {3, 14.6f}, {3.25f, 16.5f}, {2.8f, 18.8f}, {0, 19}});
    // Tested from the top down, since a face above 13.5 is above 12.5 too. Legs must be caught
    // before the stripes: a little below 5 the division truncates to 0 and would give ink. At 6.9
    // it is 1.9 / 1.25, so stripe 1, cream.
    const auto clothes = [](Vec3 p) {
        if (p.y > 13.5f) return kSkin;
        if (p.y > 12.5f) return kRed;
        if (p.y < 5) return Rgb(0x3a4f86);
        return static_cast<int>((p.y - 5) / 1.25f) % 2 == 0 ? kInk : kCream;
    };
    return {Shape::Lathe(profile, 14).PaintFaces(clothes).Scale({1, 1, 0.8f}).Smooth(), VillainTrim(),
            kCream};
}

Shape Figure() {
    // The mark is added after the flattening, so it keeps its full depth and kFigureMark holds as
    // it stands.
    return Villain().Whole().Scale({1, 1, 0.25f}).Add(Roundel(kFigureMark.center, kFigureMark.radius, kRed));
}

Shape BassDrum(Color shell) {
    // This kSkin is the drumhead and hides the flesh colour of the same name above.
    constexpr Color kBrass = Rgb(0xf2bd3c), kSkin = Rgb(0xfff3d6);
    // The hoop's tube is 0.7 thick around kRim, which brings the outermost edge to kDrumRadius
    // exactly.
    constexpr float kHalfDepth = 3.4f, kRim = kDrumRadius - 0.7f;
    constexpr int kCords = 10;
    Shape half = Shape::Cylinder(kRim, kHalfDepth - 0.3f, 20).Paint(shell);
    half.Add(Shape::Cylinder(kRim - 0.3f, kHalfDepth, 20).Paint(kSkin))
        .Add(Shape::Torus(kRim, 0.7f, 20).Paint(kBrass), kUp * (kHalfDepth - 0.4f));
    // Built lying down, with its axis along y. The half begins at y = 0, so its mirror image joins
    // it there without a gap; FacingPlayer stands the result up later.
    Shape drum = half.Mirror(1);
    // One slanting cord and its mirror image across z make a V; ten of them, 36 degrees apart,
    // lace the shell.
    const Shape cord = Shape::Rod({kRim, -kHalfDepth, 0}, {kRim, kHalfDepth - 0.6f, 2.2f}, 0.25f).Mirror(2);
    for (int i = 0; i < kCords; ++i) drum.Add(Shape(cord).Paint(kSkin), {}, 360.f * i / kCords);
    Shape model = FacingPlayer(drum).Add(Roundel(kDrumMark.center, kDrumMark.radius, shell));
    const Shape star = Star(1, 0.1f, shell).Move({0, 4.9f, -kHalfDepth});
    // The star was moved off the axis first, so turning it carries it around the drumhead.
    for (int i = 0; i < 8; ++i) model.Add(Shape(star).Turn({0, 0, 45.f * i}));
    return model;
}

Shape Lantern(Color paper) {
    constexpr Color kGilt = Rgb(0xf2bd3c);
    constexpr int kRibs = 12;
    const Vec3 middle = kUp * kLanternHeight / 2.f;
    const Color glow = Lerp(paper, Rgb(0xffe9a0), 0.45f);
    // kRibs must stay even, or two panels of one colour would meet where the turn closes. A share
    // of 0.3 gives 3.6, so panel 3, which glows.
    const auto panel = [&](Vec3 at) { return static_cast<int>(ShareOfTurn(at) * kRibs) % 2 ? glow : paper; };
    // Mirrored about the origin first and only then placed at the middle. The foot of 3.2 fits the
    // ball, which is about 3.26 wide at 4.2 from its middle.
    const Shape cap = Shape::Taper(3.2f, 2.6f, 1.8f, kRibs).Move(kUp * 4.2f).Mirror(1).Paint(kGilt);
    const Shape handle = Shape::Torus(1.8f, 0.3f).Turn({90, 0, 0}).Paint(kGilt);
    return Ball(middle, {6, 5, 6}, paper, kRibs)
        .PaintFaces(panel)
        .Add(cap, middle)
        .Add(handle, kUp * kLanternHeight);
}

Shape Drone(Color shell) {
    Shape drone = Shape::RoundedBox({10, 5.4f, 8}, 2.2f, 3).Smooth().Paint(kCream);
    drone.Add(Ball({0, 2.2f, 0}, {3.8f, 1.9f, 3.2f}, shell, 12))
        .Add(Roundel(kDroneMark.center, kDroneMark.radius, shell));
    for (int i = 0; i < 4; ++i) {
        const Vec3 hub = RotorHub(i);
        drone.Add(Shape::Beam({}, hub - kUp * 1.8f, 1.1f).Paint(kInk));
        drone.Add(Shape::Taper(0.9f, 1.2f, 2.2f, 8).Paint(shell), hub - kUp * 2.5f);
        // The blades of Rotor() reach 3.6 from the hub and this ring begins at about 3.62, so
        // longer blades would cut into it.
        drone.Add(Shape::Torus(3.9f, 0.28f, 16, 4).Paint(shell), hub);
    }
    Shape skid = Shape::Rod({3, -2, 0}, {4.6f, -4.8f, 0}, 0.35f)
                     .Add(Shape::Rod({4.6f, -4.8f, -4}, {4.6f, -4.8f, 4}, 0.35f));
    return drone.Add(skid.Paint(kInk).Mirror());
}

// Takes 0 to 3: the front pair first, left before right, so 3 gives (8, 4.6, 5). The drone's arms
// and the separate rotors both rely on this order.
Vec3 RotorHub(int index) {
    // The back pair is higher, so that all four are seen from the front.
    return {index % 2 == 0 ? -8 : 8, index < 2 ? 2.6f : 4.6f, index < 2 ? -5 : 5};
}

// Lies in the xy plane and spins about z; AddRotors tips it by 90 degrees to lie flat.
Shape Rotor() {
    Shape blade = Ball({1.8f, 0, 0}, {1.8f, 0.65f, 0.14f}, kInk, 8).Turn({25, 0, 0});
    // Half a turn gives the second blade the opposite pitch, as a propeller needs. A mirror image
    // would pitch both the same way.
    return blade.Add(Shape(blade).Turn({0, 0, 180})).Add(Ball({}, Vec3(0.55f), kGold, 6));
}

Shape Crate() {
    // The planks are 1 smaller than the crate because the rails, 1 high and centred on their
    // edges, add 0.5 above and below.
    constexpr float kSize = kCrateSize - 1, kHalf = kSize / 2;
    Shape side = Shape::Beam({-kHalf, -kHalf, -kHalf}, {kHalf, kHalf, -kHalf}, 1);
    // One post a side is enough: the four quarter turns below bring one to each corner.
    side.Add(Shape::Box({1.5f, kCrateSize, 1.5f}).Move({kHalf, 0, -kHalf}));
    side.Add(Shape::Box({kSize, 1, 1.3f}).Move({0, kHalf, -kHalf}).Mirror(1)).Paint(Rgb(0x8a5a30));
    // A crate has four, each far smaller than a target's mark: a dozen sides round them are enough.
    constexpr int kRoundelSides = 12;
    // The discs start 0.3 inside the planks, which hides their open backs. Even the lowest face,
    // 0.54 out, clears the diagonal beam at 0.5.
    side.Add(Roundel({0, 0, -kHalf - 0.7f}, 2.9f, kRed, kRoundelSides, Back::Open));
    Shape crate = Shape::Box(Vec3(kSize)).Paint(kCratePine);
    for (int i = 0; i < 4; ++i) crate.Add(side, {}, 90.f * i);
    return crate.Move({0, kCrateSize / 2, 0});
}

Shape CrateSlat(Vec3 size) {
    constexpr Color kGrain = Rgb(0xb98040), kCleat = Rgb(0x8a5a30);
    constexpr float kCleatWidth = 1.1f;
    // The outer face is -z, as the slat lies on the crate.
    const float face = -size.z / 2 - 0.02f;
    // Mottled before the grain and cleats are added, which keep their even colours.
    Shape slat = Shape::RoundedBox(size, 0.12f).Paint(kCratePine).Mottle(0.18f);
    for (const float y : {-0.3f, 0.2f})
        slat.Add(Shape::Box({size.x * 0.6f, 0.12f, 0.04f})
                     .Move({y * size.x * 0.3f, y * size.y, face})
                     .Paint(kGrain));
    // A cleat stands proud of the outer face as well as behind it: sharing that plane, the two would
    // fight over its pixels in a hatched pattern.
    constexpr float kCleatProud = 0.05f, kCleatBehind = 0.3f;
    for (const float side : {-1.f, 1.f}) {
        // For a slat 10 long the centre is at 4.5 and the cleat ends at 5.05, just past the slat.
        // The shift in z splits the extra depth into 0.05 in front and 0.3 behind.
        const Vec3 end(side * (size.x - kCleatWidth + 0.1f) / 2, 0, (kCleatBehind - kCleatProud) / 2);
        slat.Add(Shape::Box({kCleatWidth, size.y + 0.12f, size.z + kCleatProud + kCleatBehind})
                     .Move(end)
                     .Paint(kCleat));
    }
    return slat;
}

}  // namespace content::models
